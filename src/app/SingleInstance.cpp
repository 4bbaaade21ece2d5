#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

#include <unistd.h>

namespace {

const QByteArray kShow = QByteArrayLiteral("show\n");
constexpr int kWaitMs = 2000;  // a running program answers at once; a hung one is not waited for

// One socket per folder in the user's runtime folder, which the session
// clears; without one, per user and folder in the system's temporary folder.
QString SocketName(const QString& playerFolder) {
    const QByteArray folder = QDir(playerFolder).canonicalPath().toUtf8();
    const QString digest = QString::fromLatin1(
        QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(16));
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty()) return QDir(runtime).filePath(QStringLiteral("quorvane-") + digest);
    return QStringLiteral("quorvane-%1-%2").arg(getuid()).arg(digest);
}

}  // namespace

SingleInstance::SingleInstance(const QString& playerFolder, QObject* parent)
    : QObject(parent), name_(SocketName(playerFolder)) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::answer);
}

bool SingleInstance::handedToRunningProgram() {
    if (askRunningProgram()) return true;
    if (server_.listen(name_)) return false;
    // Taken by a program that started at the same moment, or left behind by
    // one that crashed: ask once more, then take the name over.
    if (askRunningProgram()) return true;
    QLocalServer::removeServer(name_);
    server_.listen(name_);
    return false;
}

bool SingleInstance::askRunningProgram() {
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(kWaitMs)) return false;
    socket.write(kShow);
    const bool sent = socket.waitForBytesWritten(kWaitMs);
    socket.disconnectFromServer();
    return sent;
}

// Only the one word is understood; anything else on the socket is dropped
// after a few bytes.
void SingleInstance::answer() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->bytesAvailable() < kShow.size()) return;
            const QByteArray said = socket->read(kShow.size());
            socket->disconnectFromServer();
            if (said == kShow) emit showRequested();
        });
    }
}
