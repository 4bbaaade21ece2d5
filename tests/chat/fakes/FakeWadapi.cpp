// A chat library whose InitDDE always fails, built twice: once offering the
// optional WadapiLastError (with a UTF-8 reason), once without it.

#include <cstdint>

#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
const char* reason = nullptr;
}

FAKE_EXPORT std::int16_t InitDDE(const char*, void*, void*, void*) {
    reason = "salle inconnue \xC2\xAB" "mars" "\xC2\xBB";
    return 1;
}
FAKE_EXPORT void KillDDE() {}
FAKE_EXPORT void DapiRegister(const char*) {}
FAKE_EXPORT void DapiCommunicate(const char*, std::int16_t, const char*, const char*) {}
FAKE_EXPORT void DapiGetAllText(const char*) {}

#ifdef FAKE_OFFERS_REASON
FAKE_EXPORT const char* WadapiLastError() { return reason; }
#endif
