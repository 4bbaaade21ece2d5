// A claim sent reaches the desktop's notification service, with a sound
// named for it: a stand-in service on the test's own D-Bus session (CTest
// runs this under dbus-run-session as ui.notifications) records the call.

#include "MainWindowHarness.h"

#include <QDBusConnection>
#include <QVariantMap>

#include <vector>

namespace uitest {
namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");

struct Notification {
    QString appName;
    QString summary;
    QString body;
    QVariantMap hints;
};

// Answers Notify on a bus connection of its own, so each call goes through
// the bus daemon as a real service's would.
class FakeNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    std::vector<Notification> received;

public slots:
    uint Notify(const QString& appName, uint, const QString&, const QString& summary, const QString& body,
                const QStringList&, const QVariantMap& hints, int) {
        received.push_back({appName, summary, body, hints});
        return static_cast<uint>(received.size());
    }
};

class Notifications : public MainWindowTest {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QUORVANE_OWN_SESSION_BUS"))
            GTEST_SKIP() << "needs a D-Bus session of its own; CTest runs it as ui.notifications";
        MainWindowTest::SetUp();
        bus_ = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-notifications")));
        ASSERT_TRUE(bus_->isConnected());
        ASSERT_TRUE(bus_->registerObject(QStringLiteral("/org/freedesktop/Notifications"), &service,
                                         QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(bus_->registerService(kService));
    }
    void TearDown() override {
        if (bus_) {
            bus_->unregisterService(kService);
            QDBusConnection::disconnectFromBus(QStringLiteral("fake-notifications"));
        }
    }

    FakeNotifications service;

private:
    std::unique_ptr<QDBusConnection> bus_;
};

TEST_F(Notifications, AClaimSentIsNotifiedWithASound) {
    typeHost(QStringLiteral("Host"));
    click(QStringLiteral("Command1"));  // Bingo
    ASSERT_TRUE(QTest::qWaitFor([this] { return !service.received.empty(); }, 10000));
    ASSERT_EQ(service.received.size(), 1u);
    const Notification& shown = service.received.front();
    EXPECT_EQ(shown.body, "Claim sent to Host: *** BINGO ***");
    EXPECT_EQ(shown.summary, QCoreApplication::applicationName());
    EXPECT_EQ(shown.hints.value("sound-name").toString(), "message-new-instant");
    EXPECT_EQ(shown.hints.value("desktop-entry").toString(), "org.quorvane.Quorvane");
}

}  // namespace
}  // namespace uitest

#include "NotificationsTest.moc"
