// The irc room against a TLS server whose certificate the system does not
// trust (ngircd with a self-signed certificate made on the spot): pinned
// for that server it is taken; otherwise the room stays out and says what
// the certificate is, and a changed one is named beside the pinned one. A
// certificate the system trusts (given as the CA file) must still carry the
// server's name, pinned or not.

#include "IrcRoomUnderTest.h"
#include "LoopbackSocket.h"
#include "Ngircd.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

#include <chrono>
#include <functional>
#include <thread>

namespace {

using Kind = ChatRoomState::Kind;

// The SHA-256 fingerprint of a PEM certificate, as the openssl command
// computes it: 64 upper-case hex digits.
QString fingerprintOf(const QString& pemFile) {
    QProcess openssl;
    openssl.start("openssl", {"x509", "-noout", "-fingerprint", "-sha256", "-in", pemFile});
    openssl.waitForFinished(30000);
    const QString out = QString::fromLatin1(openssl.readAllStandardOutput()).trimmed();
    return out.mid(out.indexOf('=') + 1).remove(':').toUpper();
}

// The room's state once it is no longer connecting (or as it is when the
// patience runs out).
std::optional<ChatRoomState> settledState(IrcRoomUnderTest& room) {
    const auto deadline = loopback::Clock::now() + loopback::Patience;
    std::optional<ChatRoomState> state = room.link().roomState();
    while ((!state || state->kind == Kind::Connecting) && loopback::Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        state = room.link().roomState();
    }
    return state;
}

const QString ZeroPin(64, '0');

struct TrustCase {
    const char* name;
    // The setting for a server on port with a certificate of that fingerprint.
    std::function<QString(int port, const QString& sha256)> pin;
    bool joins;
    const char* reason;  // when refused: the reason, or nullptr for whatever the system said
    bool showsPin;       // the pinned fingerprint is given beside the certificate's
    const char* certificateName;  // the one name the certificate carries; "": localhost and 127.0.0.1
    bool trustedBySystem;
};

void PrintTo(const TrustCase& c, std::ostream* out) { *out << c.name; }

class CertificateTrust : public ::testing::TestWithParam<TrustCase> {};

TEST_P(CertificateTrust, PinnedCertificateIsTakenForItsServerOnly) {
    const std::string name = GetParam().certificateName;
    Ngircd server({.tls = true, .password = {}, .certificateName = name});
    ASSERT_TRUE(server.start()) << server.error().toStdString();
    const QString sha256 = fingerprintOf(server.certificateFile());
    ASSERT_EQ(sha256.size(), 64) << sha256.toStdString();
    IrcRoomUnderTest room("ircs://127.0.0.1:" + QByteArray::number(server.tlsPort()) + "/%23bingo", "player");
    room.settings.set("WADAPI_IRC_PINNED_CERT", GetParam().pin(server.tlsPort(), sha256).toLatin1());
    if (GetParam().trustedBySystem) room.settings.set("WADAPI_IRC_CA_FILE", server.certificateFile().toLocal8Bit());
    ASSERT_TRUE(room.start());

    const std::optional<ChatRoomState> state = settledState(room);

    ASSERT_TRUE(state);
    if (GetParam().joins) {
        EXPECT_EQ(state->kind, Kind::InChannel) << state->reason.toStdString();
        return;
    }
    ASSERT_EQ(state->kind, Kind::Untrusted);
    if (GetParam().reason) EXPECT_EQ(state->reason, GetParam().reason);
    else EXPECT_NE(state->reason, "certificate changed");
    ASSERT_TRUE(state->certificate);
    const ServerCertificate& certificate = *state->certificate;
    EXPECT_EQ(certificate.server, "127.0.0.1");
    EXPECT_EQ(certificate.port, server.tlsPort());
    const QString subject = "CN=" + QString::fromStdString(name.empty() ? "localhost" : name);
    EXPECT_EQ(certificate.subject, subject);
    EXPECT_EQ(certificate.issuer, subject);
    const QRegularExpression isoUtc("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$");
    EXPECT_TRUE(isoUtc.match(certificate.validFrom).hasMatch()) << certificate.validFrom.toStdString();
    EXPECT_TRUE(isoUtc.match(certificate.validUntil).hasMatch()) << certificate.validUntil.toStdString();
    EXPECT_LT(certificate.validFrom, certificate.validUntil);
    EXPECT_EQ(certificate.sha256, sha256);
    EXPECT_EQ(certificate.pinnedSha256, GetParam().showsPin ? ZeroPin : QString());
}

QString pinFor(int port, const QString& sha256) { return "127.0.0.1:" + QString::number(port) + "=" + sha256; }

// "AB:CD:…" in lower case, as some tools print it.
QString withColons(const QString& sha256) {
    QStringList pairs;
    for (int i = 0; i < sha256.size(); i += 2) pairs << sha256.mid(i, 2).toLower();
    return pairs.join(':');
}

INSTANTIATE_TEST_SUITE_P(
    Tls, CertificateTrust,
    ::testing::Values(
        TrustCase{"Pinned", [](int port, const QString& sha) { return pinFor(port, sha); }, true, nullptr, false, "", false},
        TrustCase{"PinnedAmongOthersWithColons",
                  [](int port, const QString& sha) {
                      return "irc.example.net:6697=" + ZeroPin + ", " + pinFor(port, withColons(sha));
                  },
                  true, nullptr, false, "", false},
        TrustCase{"Unpinned", [](int, const QString&) { return QString(); }, false, nullptr, false, "", false},
        TrustCase{"PinnedForAnotherPort", [](int port, const QString& sha) { return pinFor(port + 1, sha); }, false,
                  nullptr, false, "", false},
        TrustCase{"Changed", [](int port, const QString&) { return pinFor(port, ZeroPin); }, false,
                  "certificate changed", true, "", false},
        TrustCase{"TrustedButForAnotherName", [](int, const QString&) { return QString(); }, false,
                  "hostname mismatch", false, "irc.elsewhere.test", true},
        TrustCase{"TrustedButForAnotherNameWhileAnotherIsPinned",
                  [](int port, const QString&) { return pinFor(port, ZeroPin); }, false, "hostname mismatch", false,
                  "irc.elsewhere.test", true}),
    [](const ::testing::TestParamInfo<TrustCase>& info) { return info.param.name; });

}  // namespace
