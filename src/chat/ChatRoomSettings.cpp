/*
 * Keeps the settings file as a list of lines, each paired with its key as keyOf reads it. Because
 * the lines themselves are kept, load and save round-trip comments, blank lines and unknown keys,
 * while value, setValue and removePassword touch only lines whose key matches. The constructor
 * reads nothing, so without load the list starts empty and a save would write only the edits made
 * since. The IRC address helpers turn the dialog's fields into the WADAPI_IRC_URL text and back.
 */
#include "chat/ChatRoomSettings.h"

#include "IrcUrl.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

const QString FileName = QStringLiteral("wadapi.conf");
constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The library trims blanks around a value and takes off one pair of double
// quotes; a value that would lose something that way is written quoted.
QString quotedIfNeeded(const QString& value) {
    // An empty value needs no quotes; " spaced" gains them for its leading blank, and "a" wrapped
    // in quotes becomes ""a"", which the library's one-pair removal turns back into "a".
    const bool blankAtEnd = !value.isEmpty() && (value.front().isSpace() || value.back().isSpace());
    const bool looksQuoted = value.size() >= 2 && value.front() == u'"' && value.back() == u'"';
    return blankAtEnd || looksQuoted ? u'"' + value + u'"' : value;
}

QString unquoted(const QString& value) {
    // Takes off exactly one pair, the same rule quotedIfNeeded writes for; a lone double quote has
    // size 1 and is kept.
    if (value.size() >= 2 && value.front() == u'"' && value.back() == u'"') return value.mid(1, value.size() - 2);
    return value;
}

// The key of a "KEY = value" line; empty for a blank or comment line.
QString keyOf(const QString& line) {
    const QString text = line.trimmed();
    if (text.isEmpty() || text.startsWith(u'#')) return {};
    const qsizetype equals = text.indexOf(u'=');
    // A line without '=' gets an empty key, so it is kept on save but no lookup ever matches it.
    return equals < 0 ? QString() : text.left(equals).trimmed();
}

QString valueOf(const QString& line) {
    const QString text = line.trimmed();
    return unquoted(text.mid(text.indexOf(u'=') + 1).trimmed());
}

bool isIPv6(const QString& host) { return host.contains(u':'); }

// One "host:port" of the pinned certificates' list, written as the library
// named the server; host names are compared without regard to case.
QString serverKey(const QString& host, int port) { return host + u':' + QString::number(port); }

}  // namespace

QString BuildIrcUrl(const IrcAddress& address) {
    QString channel = address.channel.trimmed();
    // "room" becomes "#room", while "&room" and "#room" stay as they are.
    if (!channel.startsWith(u'#') && !channel.startsWith(u'&')) channel.prepend(u'#');
    // Example: "#50%" becomes "#50%25", which the library's %-decoding turns back into "#50%".
    channel.replace(u'%', QStringLiteral("%25"));
    const QString host = isIPv6(address.host) ? u'[' + address.host + u']' : address.host;
    return QStringLiteral("%1://%2:%3/%4")
        .arg(address.tls ? QStringLiteral("ircs") : QStringLiteral("irc"), host)
        .arg(address.port)
        .arg(channel);
}

std::optional<IrcAddress> ReadIrcUrl(const QString& url) {
    const QByteArray bytes = url.toUtf8();
    // The parser reads UTF-8 bytes, and a result without a server is one the library would refuse.
    const wadapi::IrcUrlResult read = wadapi::parseIrcUrl(std::string_view(bytes.constData(), bytes.size()));
    if (!read.server) return std::nullopt;
    return IrcAddress{QString::fromStdString(read.server->host), read.server->port, read.server->tls,
                      QString::fromStdString(read.server->channel)};
}

QString ChatRoomSettings::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/quorvane");
}

ChatRoomSettings::ChatRoomSettings(QString folder) : folder_(std::move(folder)) {}

QString ChatRoomSettings::filePath() const { return QDir(folder_).filePath(FileName); }

bool ChatRoomSettings::load() {
    lines_.clear();
    error_.clear();
    QFile file(filePath());
    if (!file.exists()) return true;
    if (!file.open(QIODevice::ReadOnly)) {
        error_ = QStringLiteral("%1: %2").arg(filePath(), file.errorString());
        return false;
    }
    const QString text = QString::fromUtf8(file.readAll());
    QStringList texts = text.split(u'\n');
    // The line end after the last line is no line of its own.
    if (!texts.isEmpty() && texts.constLast().isEmpty()) texts.removeLast();
    for (QString& line : texts) {
        // CR LF line ends lose their CR here, so save writes them back with LF alone.
        if (line.endsWith(u'\r')) line.chop(1);
        lines_.append({line, keyOf(line)});
    }
    return true;
}

bool ChatRoomSettings::save() {
    error_.clear();
    // QSaveFile does not create missing folders, so the folder is made first.
    if (!QDir().mkpath(folder_)) {
        error_ = QStringLiteral("%1: cannot create the folder").arg(folder_);
        return false;
    }
    QSaveFile file(filePath());
    QString text;
    for (const Line& line : lines_) text += line.text + u'\n';
    // Other users must never see the file, not even for a moment, and the
    // library refuses a file holding a password that others can read.
    const bool written = file.open(QIODevice::WriteOnly) && file.setPermissions(OwnerOnly) &&
                         file.write(text.toUtf8()) >= 0 && file.commit();
    if (!written) error_ = QStringLiteral("%1: %2").arg(filePath(), file.errorString());
    return written;
}

QString ChatRoomSettings::value(const char* key) const {
    const QString name = QString::fromLatin1(key);
    // The library lets the last line of a key win.
    for (auto line = lines_.crbegin(); line != lines_.crend(); ++line)
        if (line->key == name) return valueOf(line->text);
    return {};
}

bool ChatRoomSettings::setValue(const char* key, const QString& value) {
    const QString name = QString::fromLatin1(key);
    // A line break would split the value over two lines of the file, so such a value is refused
    // outright.
    if (isPasswordKey(name) || value.contains(u'\n') || value.contains(u'\r')) return false;
    qsizetype first = -1;
    // Example: lines A=1, B=2, A=3 with setValue(A, "9") give "A = 9" and B=2. After a removal i
    // stays put, because the next line has moved into place i.
    for (qsizetype i = 0; i < lines_.size();) {
        if (lines_[i].key != name) {
            ++i;
        } else if (first < 0 && !value.isEmpty()) {
            first = i;
            lines_[i] = makeLine(name, value);
            ++i;
        } else {
            lines_.removeAt(i);
        }
    }
    // A key with no line yet is added at the end of the file.
    if (first < 0 && !value.isEmpty()) lines_.append(makeLine(name, value));
    return true;
}

bool ChatRoomSettings::holdsPassword() const {
    for (const Line& line : lines_)
        if (isPasswordKey(line.key) && !valueOf(line.text).isEmpty()) return true;
    return false;
}

void ChatRoomSettings::removePassword(const char* key) {
    const QString name = QString::fromLatin1(key);
    // Only the two password keys can be removed this way; any other key is ignored.
    if (!isPasswordKey(name)) return;
    lines_.removeIf([&name](const Line& line) { return line.key == name; });
}

std::optional<QString> ChatRoomSettings::environmentOverride(const char* key) {
    // A variable that is set but empty counts as not set, so the file's value applies.
    const QString value = qEnvironmentVariable(key);
    if (value.isEmpty()) return std::nullopt;
    return value;
}

QString ChatRoomSettings::effectiveValue(const char* key) const {
    return environmentOverride(key).value_or(value(key));
}

void ChatRoomSettings::pinCertificate(const QString& host, int port, const QString& sha256) {
    const QString server = serverKey(host, port);
    QStringList entries;
    for (const QString& entry : value(roomkey::PinnedCertificates).split(u',', Qt::SkipEmptyParts)) {
        const QString trimmed = entry.trimmed();
        const qsizetype equals = trimmed.lastIndexOf(u'=');
        // Example: with "H:6697=AA,k:1=BB" and a pin for h:6697, the first entry is dropped, case
        // aside, and k:1=BB is kept; an entry without '=' is kept too.
        if (equals >= 0 && trimmed.left(equals).trimmed().compare(server, Qt::CaseInsensitive) == 0) continue;
        entries.append(trimmed);
    }
    // The new fingerprint goes last, in upper case.
    entries.append(server + u'=' + sha256.toUpper());
    setValue(roomkey::PinnedCertificates, entries.join(u','));
}

bool ChatRoomSettings::isPasswordKey(const QString& key) {
    return key == QLatin1StringView(roomkey::ServerPassword) || key == QLatin1StringView(roomkey::AccountPassword);
}

ChatRoomSettings::Line ChatRoomSettings::makeLine(const QString& key, const QString& value) {
    return {key + QStringLiteral(" = ") + quotedIfNeeded(value), key};
}
