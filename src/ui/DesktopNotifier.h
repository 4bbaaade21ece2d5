#pragma once
// Tells the player of a claim sent when the window may be out of sight: a
// notification through the desktop's notification service (the freedesktop
// Notifications interface on the session bus, which GNOME has without a
// tray), with a sound; where no service answers, the tray's balloon. The
// call is sent without waiting for the answer.

#include <QObject>

class QSystemTrayIcon;

class DesktopNotifier : public QObject {
    Q_OBJECT
public:
    explicit DesktopNotifier(QObject* parent = nullptr);

    void notify(const QString& summary, const QString& body);

private:
    void notifyInTray(const QString& summary, const QString& body);

    QSystemTrayIcon* tray_ = nullptr;  // made for the first balloon, where a tray exists
};
