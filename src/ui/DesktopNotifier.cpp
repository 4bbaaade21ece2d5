/*
 * Shows a claim as a desktop notification over the session bus, falling back to a tray balloon.
 * notify() sends an asynchronous Notify call and a watcher reads the reply. If the bus is down or
 * the reply is an error, notifyInTray shows the same summary and body, making the tray icon once
 * and keeping it.
 */
#include "ui/DesktopNotifier.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QSystemTrayIcon>
#include <QVariantMap>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
constexpr int kServerDecides = -1;  // expire_timeout: the server's own default

}  // namespace

DesktopNotifier::DesktopNotifier(QObject* parent) : QObject(parent) {}

void DesktopNotifier::notify(const QString& summary, const QString& body) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        notifyInTray(summary, body);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
    const QVariantMap hints{
        {QStringLiteral("desktop-entry"), QStringLiteral("org.quorvane.Quorvane")},
        {QStringLiteral("sound-name"), QStringLiteral("message-new-instant")},
        {QStringLiteral("category"), QStringLiteral("im.received")},
    };
    // Arguments in Notify's order: application name, replaces id 0 for a new notification, icon
    // name, summary, body, no actions, hints, timeout.
    call << QApplication::applicationDisplayName() << 0u << QStringLiteral("org.quorvane.Quorvane") << summary
         << body << QStringList() << hints << kServerDecides;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    // No service on the bus, or one that fails the call: the tray tells.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, summary, body] {
        // The watcher is freed once the reply is in; summary and body are captured by value
        // because notify() has long returned by then.
        watcher->deleteLater();
        if (QDBusPendingReply<uint>(*watcher).isError()) notifyInTray(summary, body);
    });
}

void DesktopNotifier::notifyInTray(const QString& summary, const QString& body) {
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
    if (!tray_) {
        tray_ = new QSystemTrayIcon(QApplication::windowIcon(), this);
        tray_->setToolTip(QApplication::applicationDisplayName());
    }
    tray_->show();
    tray_->showMessage(summary, body);
}
