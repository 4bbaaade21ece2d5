#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QByteArray kShow = QByteArrayLiteral("show\n");
// Callers waiting at once before more are turned away by the system.
constexpr int kBacklog = 8;

// One socket per folder in the user's runtime folder, which the session
// clears; without one, per user and folder in the system's temporary folder.
QByteArray SocketPath(const QString& playerFolder) {
    const QByteArray folder = QDir(playerFolder).canonicalPath().toUtf8();
    const QString digest = QString::fromLatin1(
        QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(16));
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty()) return QFile::encodeName(QDir(runtime).filePath(QStringLiteral("quorvane-") + digest));
    return QFile::encodeName(
        QDir(QDir::tempPath()).filePath(QStringLiteral("quorvane-%1-%2").arg(getuid()).arg(digest)));
}

// The socket's address; false when the path does not fit one.
bool AddressOf(const QByteArray& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || std::size_t(path.size()) >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    return true;
}

int UnixSocket() { return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0); }

}  // namespace

SingleInstance::SingleInstance(const QString& playerFolder, QObject* parent)
    : QObject(parent), path_(SocketPath(playerFolder)) {}

SingleInstance::~SingleInstance() {
    for (auto& [client, caller] : callers_) ::close(client);
    if (listener_ < 0) return;
    listening_.reset();
    ::close(listener_);
    ::unlink(path_.constData());
}

bool SingleInstance::handedToRunningProgram() {
    if (askRunningProgram()) return true;
    if (listen()) return false;
    // Taken by a program that started at the same moment, or left behind by
    // one that crashed: ask once more, then take the name over.
    if (askRunningProgram()) return true;
    ::unlink(path_.constData());
    listen();
    return false;
}

// A local connection is made or refused at once, and the word fits the
// socket's buffer, so a program that is hung costs no wait.
bool SingleInstance::askRunningProgram() const {
    sockaddr_un address;
    if (!AddressOf(path_, address)) return false;
    const int socket = UnixSocket();
    if (socket < 0) return false;
    bool said = false;
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        said = ::send(socket, kShow.constData(), std::size_t(kShow.size()), MSG_NOSIGNAL) == kShow.size();
    ::close(socket);
    return said;
}

bool SingleInstance::listen() {
    sockaddr_un address;
    if (!AddressOf(path_, address)) return false;
    const int socket = UnixSocket();
    if (socket < 0) return false;
    // Only this user may ask: the socket is made without rights for others.
    const mode_t before = ::umask(0077);
    const bool bound = ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::umask(before);
    if (!bound || ::listen(socket, kBacklog) != 0) {
        ::close(socket);
        return false;
    }
    listener_ = socket;
    listening_ = std::make_unique<QSocketNotifier>(listener_, QSocketNotifier::Read);
    connect(listening_.get(), &QSocketNotifier::activated, this, &SingleInstance::accept);
    return true;
}

void SingleInstance::accept() {
    for (;;) {
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (client < 0) return;
        if (callers_.size() >= std::size_t(kBacklog)) {
            ::close(client);
            continue;
        }
        Caller& caller = callers_[client];
        caller.readable = std::make_unique<QSocketNotifier>(client, QSocketNotifier::Read);
        connect(caller.readable.get(), &QSocketNotifier::activated, this, [this, client] { readFrom(client); });
    }
}

// Only the one word is understood; a caller is let go once it has said as
// many bytes, or closed, or failed.
void SingleInstance::readFrom(int client) {
    Caller& caller = callers_.at(client);
    char buffer[8];
    const qsizetype wanted = kShow.size() - caller.said.size();
    const ssize_t got = ::read(client, buffer, std::size_t(wanted));
    if (got < 0 && (errno == EAGAIN || errno == EINTR)) return;
    if (got > 0) caller.said.append(buffer, got);
    if (got > 0 && caller.said.size() < kShow.size()) return;
    const bool asked = caller.said == kShow;
    closeClient(client);
    if (asked) emit showRequested();
}

void SingleInstance::closeClient(int client) {
    const auto found = callers_.find(client);
    if (found == callers_.end()) return;
    // The notifier goes before its descriptor is closed; it is deleted
    // later, as it may be the one whose signal is being answered.
    found->second.readable->setEnabled(false);
    found->second.readable.release()->deleteLater();
    ::close(client);
    callers_.erase(found);
}
