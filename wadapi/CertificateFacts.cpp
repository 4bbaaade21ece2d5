/*
 * Reads the facts a player needs to judge a server's certificate: subject and issuer names, the
 * validity window as UTC timestamps, and an upper-case hex SHA-256 fingerprint. Each helper
 * returns an empty string when OpenSSL cannot produce its piece, so a partly unreadable
 * certificate still yields the remaining facts.
 */
#include "CertificateFacts.h"

#include <openssl/bio.h>
#include <openssl/evp.h>

#include <algorithm>
#include <ctime>
#include <memory>

namespace wadapi {
namespace {

// A name a hostile server chose may be long; the player reads one line.
constexpr int MaxNameBytes = 1024;

// RFC 2253, with every byte outside printable ASCII escaped, so no control
// character or broken UTF-8 comes through.
std::string nameText(const X509_NAME* name) {
    // The unique_ptr with BIO_free releases the memory BIO on every return path.
    const std::unique_ptr<BIO, int (*)(BIO*)> out(BIO_new(BIO_s_mem()), &BIO_free);
    if (!out || X509_NAME_print_ex(out.get(), name, 0, XN_FLAG_RFC2253) < 0) return {};
    char* bytes = nullptr;
    const long length = BIO_get_mem_data(out.get(), &bytes);
    // The length is capped at MaxNameBytes, so a 5000-byte name keeps only its first 1024 bytes;
    // an empty print gives "".
    return length > 0 ? std::string(bytes, static_cast<std::size_t>(std::min<long>(length, MaxNameBytes))) : std::string();
}

std::string isoTime(const ASN1_TIME* time) {
    std::tm parts{};
    if (!time || ASN1_TIME_to_tm(time, &parts) != 1) return {};
    char text[32];
    // The format yields 20 characters, such as YYYY-MM-DDTHH:MM:SSZ, which fit in 32. strftime
    // returns 0 when the text does not fit, and that gives "".
    return std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts) > 0 ? text : std::string();
}

std::string sha256(X509* certificate) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (X509_digest(certificate, EVP_sha256(), digest, &length) != 1) return {};
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        // Writes the high nibble then the low one, so byte 0x3C becomes "3C" and a 32-byte digest
        // gives 64 characters.
        text += Hex[digest[i] >> 4];
        text += Hex[digest[i] & 0x0F];
    }
    return text;
}

}  // namespace

// The certificate is only read here; server and port are stored as given.
ServerCertificate certificateFacts(X509* certificate, std::string server, std::uint16_t port) {
    ServerCertificate facts;
    facts.server = std::move(server);
    facts.port = port;
    facts.subject = nameText(X509_get_subject_name(certificate));
    facts.issuer = nameText(X509_get_issuer_name(certificate));
    facts.validFrom = isoTime(X509_get0_notBefore(certificate));
    facts.validUntil = isoTime(X509_get0_notAfter(certificate));
    facts.sha256 = sha256(certificate);
    return facts;
}

}  // namespace wadapi
