/*
 * Wraps the chat library, loaded at run time, behind the ChatLibrary interface. The constructor
 * loads it once and stores a function pointer for each export. isLoaded() is true only while
 * errorString_ is empty, and each link call checks it first. A call to an optional export also
 * checks that export's pointer and answers a fixed fallback when either check fails. After a
 * failed load or a missing required export, the required operations do nothing, and InitDDE
 * answers NotLoaded.
 */
#include "chat/WadapiLibrary.h"

#include <QDir>
#include <QCoreApplication>

namespace {

// The texts' context in the translations: lupdate reads it from the class of tr().
struct WadapiLibraryTexts {
    // Gives the struct a static tr() with the context "WadapiLibrary", so these texts share that
    // class's translations even though the struct sits in an anonymous namespace.
    Q_DECLARE_TR_FUNCTIONS(WadapiLibrary)
};

}  // namespace

// Only the bare name "wadapi" is joined to the folder; QLibrary adds the platform's file suffix
// when it loads.
WadapiLibrary::WadapiLibrary(const QString& folder) : library_(QDir(folder).filePath("wadapi")) {
    // The result is not kept: the outcome lives in errorString_, which isLoaded() reads.
    load();
}

// The library stays loaded for the life of the process: its callbacks into
// the program and its state must not vanish under a second instance.
bool WadapiLibrary::load() {
    if (!library_.load()) {
        errorString_ = WadapiLibraryTexts::tr("Cannot load the chat library from %1: %2")
                           .arg(QDir::toNativeSeparators(library_.fileName()), library_.errorString());
        return false;
    }
    // Optional exports are resolved without touching errorString_, so a null pointer here never
    // stops the link from starting.
    lastError_ = reinterpret_cast<TextFunction>(library_.resolve("WadapiLastError"));
    roomState_ = reinterpret_cast<TextFunction>(library_.resolve("WadapiRoomState"));
    textSince_ = reinterpret_cast<TextSinceFunction>(library_.resolve("DapiGetTextSince"));
    lastMessage_ = reinterpret_cast<LastMessageFunction>(library_.resolve("WadapiLastMessage"));
    messageState_ = reinterpret_cast<MessageStateFunction>(library_.resolve("WadapiMessageState"));
    setPassword_ = reinterpret_cast<SetPasswordFunction>(library_.resolve("WadapiSetPassword"));
    // The && chain stops at the first missing required export, so errorString_ names only that one
    // and the later pointers stay null.
    return resolve("InitDDE", init_) && resolve("KillDDE", kill_) &&
           resolve("DapiRegister", register_) && resolve("DapiCommunicate", communicate_) &&
           resolve("DapiGetAllText", getAllText_);
}

// Records a message only on a null result; a found name never clears an earlier error.
template <typename Function>
bool WadapiLibrary::resolve(const char* name, Function& function) {
    function = reinterpret_cast<Function>(library_.resolve(name));
    if (!function)
        errorString_ = WadapiLibraryTexts::tr("The chat library %1 has no operation %2")
                           .arg(QDir::toNativeSeparators(library_.fileName()), QLatin1String(name));
    return function != nullptr;
}

std::int16_t WadapiLibrary::InitDDE(const QByteArray& appName, DapiStatusCallback status,
                                    DapiMessageCallback message, DapiTextCallback text) {
    // NotLoaded is -1, a non-zero answer, so the start counts as failed.
    return isLoaded() ? init_(appName.constData(), status, message, text) : NotLoaded;
}

void WadapiLibrary::KillDDE() {
    if (isLoaded()) kill_();
}

void WadapiLibrary::DapiRegister(const QByteArray& appName) {
    if (isLoaded()) register_(appName.constData());
}

void WadapiLibrary::DapiCommunicate(const QByteArray& appName, std::int16_t command,
                                    const QByteArray& target, const QByteArray& text) {
    if (isLoaded()) communicate_(appName.constData(), command, target.constData(), text.constData());
}

void WadapiLibrary::DapiGetAllText(const QByteArray& appName) {
    if (isLoaded()) getAllText_(appName.constData());
}

std::int16_t WadapiLibrary::DapiGetTextSince(const QByteArray& appName, std::int64_t from) {
    if (!isLoaded() || !textSince_) return TextSinceNotOffered;
    return textSince_(appName.constData(), from);
}

std::optional<QByteArray> WadapiLibrary::WadapiRoomState() {
    const char* state = isLoaded() && roomState_ ? roomState_() : nullptr;
    if (!state) return std::nullopt;
    return QByteArray(state);
}

std::optional<std::int64_t> WadapiLibrary::WadapiLastMessage() {
    if (!isLoaded() || !lastMessage_) return std::nullopt;
    return lastMessage_();
}

std::int16_t WadapiLibrary::WadapiMessageState(std::int64_t id) {
    // Without the optional export, the base class's own answer stands.
    if (!isLoaded() || !messageState_) return ChatLibrary::WadapiMessageState(id);
    return messageState_(id);
}

bool WadapiLibrary::WadapiSetPassword(std::int16_t kind, const QByteArray& utf8) {
    if (!isLoaded() || !setPassword_) return false;
    // The export returns nothing, so true only says that the call was made.
    setPassword_(kind, utf8.constData());
    return true;
}

QString WadapiLibrary::lastFailureReason() const {
    // Not gated by isLoaded(): lastError_ is resolved before the required exports, so it can still
    // answer when one of them is missing. A null pointer or a null answer gives an empty string.
    const char* reason = lastError_ ? lastError_() : nullptr;
    return reason ? QString::fromUtf8(reason) : QString();
}
