/*
 * Reads the library's tab-separated room state: the first field names the state, and the number of
 * fields must match that name exactly, or the whole text is refused. "untrusted" comes in two
 * forms: three fields, or eleven that also carry the certificate.
 */
#include "chat/ChatRoomState.h"

#include <QList>

namespace {

// "untrusted", reason, seconds, then the certificate: server, port, subject,
// issuer, valid from, valid until, fingerprint, pinned fingerprint.
constexpr qsizetype CertificateFields = 11;

bool isFingerprint(const QString& text) {
    // Exactly 64 characters, each a digit or an upper-case A to F; lower-case hex is refused.
    if (text.size() != 64) return false;
    for (const QChar c : text)
        if (!c.isDigit() && (c < u'A' || c > u'F')) return false;
    return true;
}

template <typename Field>
std::optional<ServerCertificate> readCertificate(const Field& field) {
    ServerCertificate certificate;
    bool portRead = false;
    certificate.server = field(3);
    certificate.port = field(4).toInt(&portRead);
    certificate.subject = field(5);
    certificate.issuer = field(6);
    certificate.validFrom = field(7);
    certificate.validUntil = field(8);
    certificate.sha256 = field(9);
    certificate.pinnedSha256 = field(10);
    // An empty pinned fingerprint is allowed and means the server had none pinned.
    const bool pinnedRead = certificate.pinnedSha256.isEmpty() || isFingerprint(certificate.pinnedSha256);
    // A bad port, an empty server or a malformed fingerprint refuses the whole state, through the
    // nullopt check at the caller.
    if (!portRead || certificate.port <= 0 || certificate.port > 65535 || certificate.server.isEmpty() ||
        !isFingerprint(certificate.sha256) || !pinnedRead)
        return std::nullopt;
    return certificate;
}

}  // namespace

std::optional<ChatRoomState> ReadChatRoomState(QByteArrayView text) {
    // Split always returns at least one element, so front() has a field even for an empty text.
    const QList<QByteArray> fields = text.toByteArray().split('\t');
    const auto field = [&](qsizetype i) { return i < fields.size() ? QString::fromUtf8(fields[i]) : QString(); };
    const QByteArray& name = fields.front();
    ChatRoomState state;
    bool secondsRead = true;
    if (name == "demo" && fields.size() == 1) {
        state.kind = ChatRoomState::Kind::Demo;
    } else if (name == "file" && fields.size() == 1) {
        state.kind = ChatRoomState::Kind::File;
    } else if (name == "connecting" && fields.size() == 2) {
        state.kind = ChatRoomState::Kind::Connecting;
        state.server = field(1);
    } else if (name == "joined" && fields.size() == 3) {
        state.kind = ChatRoomState::Kind::InChannel;
        state.channel = field(1);
        state.nick = field(2);
    } else if (name == "untrusted" && fields.size() == CertificateFields) {
        state.kind = ChatRoomState::Kind::Untrusted;
        state.reason = field(1);
        // Example: "lost\tping timeout\t30" gives Lost with 30 seconds; "x" or "-5" fails the
        // check below.
        state.retrySeconds = fields[2].toInt(&secondsRead);
        state.certificate = readCertificate(field);
        if (!state.certificate) return std::nullopt;
    } else if ((name == "lost" || name == "untrusted") && fields.size() == 3) {
        state.kind = name == "lost" ? ChatRoomState::Kind::Lost : ChatRoomState::Kind::Untrusted;
        state.reason = field(1);
        state.retrySeconds = fields[2].toInt(&secondsRead);
    } else if (name == "stopped" && fields.size() == 2) {
        state.kind = ChatRoomState::Kind::Stopped;
        state.reason = field(1);
    } else {
        return std::nullopt;
    }
    if (!secondsRead || state.retrySeconds < 0) return std::nullopt;
    return state;
}
