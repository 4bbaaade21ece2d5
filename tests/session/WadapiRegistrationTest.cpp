// The session over the real chat library in its file room: the host is read
// from a transcript file and the registration lands in the outbox with the
// exact bytes the host's software expects.

#include "chat/WadapiLibrary.h"
#include "platform/RandomSource.h"
#include "session/BingoSession.h"
#include "support/FakeEventPump.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QtGlobal>

#include <memory>

namespace {

const char* const kWadapiSettings[] = {"WADAPI_ROOM", "WADAPI_TRANSCRIPT", "WADAPI_OUTBOX", "WADAPI_PACE",
                                       "WADAPI_ECHO", "WADAPI_INIT_RESULT", "WADAPI_STATUS_SCRIPT"};

// The library reads its settings at InitDDE; none of them outlives the test.
class FileRoomSettings {
public:
    explicit FileRoomSettings(const TempFolder& room) {
        clear();
        qputenv("WADAPI_ROOM", "file");
        qputenv("WADAPI_TRANSCRIPT", room.file("transcript.txt").toLocal8Bit());
        qputenv("WADAPI_OUTBOX", room.file("outbox.txt").toLocal8Bit());
    }
    ~FileRoomSettings() { clear(); }
    FileRoomSettings(const FileRoomSettings&) = delete;
    FileRoomSettings& operator=(const FileRoomSettings&) = delete;

private:
    static void clear() {
        for (const char* name : kWadapiSettings) qunsetenv(name);
    }
};

TEST(SessionOverWadapi, RegistrationReachesTheOutboxAsWindows1252) {
    TempFolder room;
    TempFolder programFolder;
    FileRoomSettings settings(room);
    room.writeBytes("transcript.txt", "Host: *** Starting New Game ***\r\nHost:  B - 7 \r\n");
    FakeEventPump pump;
    SeededRandom random(7u);
    BingoSession session(std::make_unique<WadapiLibrary>(QUORVANE_RUNTIME_DIR), pump, random,
                         programFolder.path());
    ASSERT_TRUE(session.StartUp());

    session.GetHost();
    ASSERT_EQ(session.state().values().host, "Host");
    session.RegisterCard();

    const QByteArray outbox = room.readBytes("outbox.txt");
    ASSERT_TRUE(outbox.startsWith("Host\t")) << outbox.toStdString();
    ASSERT_TRUE(outbox.endsWith("\r\n"));
    const QByteArray message = outbox.mid(5, outbox.size() - 7);
    EXPECT_EQ(message.size(), 56);
    EXPECT_TRUE(message.startsWith("B\xA1ngo "));
    QByteArray columnB;
    for (CellIndex k = 0; k < 5; ++k) columnB += session.card().CellNumber(k).toLatin1();
    EXPECT_EQ(message.mid(6, 10), columnB);
    EXPECT_EQ(message.mid(30, 2), "99");  // characters 31 and 32
    EXPECT_EQ(QString::fromLatin1(message), session.state().values().registrationMessage);
}

}  // namespace
