#pragma once
// The chat room's settings as the chat library keeps them in its settings
// file wadapi.conf ("KEY = value" lines) in the player's configuration
// folder, read and written for the Chat Room dialog. Lines, comments and keys
// this program does not know are kept as they stand; a password is never
// written (passwords belong in the desktop's secret store); the file is
// written whole or not at all, readable by its owner alone. A setting the
// environment gives (a WADAPI_* variable that is set) wins over the file in
// the library, so the dialog is told which ones are taken out of its hands.

#include <QList>
#include <QString>

#include <optional>

namespace roomkey {
inline constexpr const char* Room = "WADAPI_ROOM";
inline constexpr const char* IrcUrl = "WADAPI_IRC_URL";
inline constexpr const char* Nick = "WADAPI_IRC_NICK";
inline constexpr const char* AlternativeNick = "WADAPI_IRC_ALT_NICK";
inline constexpr const char* ServerPassword = "WADAPI_IRC_PASSWORD";
inline constexpr const char* AccountPassword = "WADAPI_IRC_SASL_PASSWORD";
inline constexpr const char* AllowPlainPassword = "WADAPI_IRC_ALLOW_PLAIN_PASSWORD";
inline constexpr const char* PinnedCertificates = "WADAPI_IRC_PINNED_CERT";
}  // namespace roomkey

// Where an IRC room is, as the dialog edits it; the library reads it from one
// address, WADAPI_IRC_URL.
struct IrcAddress {
    QString host;
    int port = 6697;
    bool tls = true;
    QString channel;  // with or without its '#'

    friend bool operator==(const IrcAddress&, const IrcAddress&) = default;
};

// "ircs://host:port/#channel": an IPv6 host in brackets, '#' put before a
// channel written without one, '%' escaped (the library decodes %-escapes).
QString BuildIrcUrl(const IrcAddress& address);
// The address read the way the chat library reads it; nullopt for one it
// would refuse.
std::optional<IrcAddress> ReadIrcUrl(const QString& url);

class ChatRoomSettings {
public:
    static constexpr int DefaultTlsPort = 6697;
    static constexpr int DefaultPlainPort = 6667;

    // The player's configuration folder the library looks in first.
    static QString defaultFolder();
    explicit ChatRoomSettings(QString folder = defaultFolder());

    QString filePath() const;
    // Reads the file; a missing file is an empty one. False (with error())
    // when it exists but cannot be read.
    bool load();
    // Writes the file through a temporary one with permissions 0600 and
    // renames it into place; the old file stays whole when this fails.
    bool save();
    const QString& error() const { return error_; }

    // The value the file gives, empty when it gives none.
    QString value(const char* key) const;
    // Sets (or, with an empty value, removes) a key. Password keys are never
    // written: false, and nothing changes.
    bool setValue(const char* key, const QString& value);
    // Whether the file holds a server or account password.
    bool holdsPassword() const;
    // Takes the lines of one password key out, once that password is in the
    // secret store.
    void removePassword(const char* key);

    // The environment variable of that name when it is set (not empty), so
    // that it wins over the file; nullopt otherwise.
    static std::optional<QString> environmentOverride(const char* key);
    // What the library will use: the environment's value, else the file's.
    QString effectiveValue(const char* key) const;

    // Trusts the certificate with this SHA-256 fingerprint for host:port,
    // replacing any fingerprint that server had.
    void pinCertificate(const QString& host, int port, const QString& sha256);

private:
    struct Line {
        QString text;
        QString key;  // empty for blank, comment and unreadable lines
    };

    static bool isPasswordKey(const QString& key);
    static Line makeLine(const QString& key, const QString& value);

    QString folder_;
    QList<Line> lines_;
    QString error_;
};
