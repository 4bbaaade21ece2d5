// The session over the real chat library in its file room: the host is read
// from a transcript file and the registration lands in the outbox with the
// exact bytes the host's software expects.

#include "chat/WadapiLibrary.h"
#include "platform/RandomSource.h"
#include "session/BingoSession.h"
#include "support/FakeTimers.h"
#include "support/TempFolder.h"
#include "support/WadapiTestRoom.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(SessionOverWadapi, RegistrationReachesTheOutboxAsWindows1252) {
    WadapiFileRoom room;
    TempFolder programFolder;
    room.writeTranscript("Host: *** Starting New Game ***\r\nHost:  B - 7 \r\n");
    FakeTimerSource timers;
    SeededRandom random(7u);
    BingoSession session(std::make_unique<WadapiLibrary>(QUORVANE_RUNTIME_DIR), timers, random,
                         programFolder.path());
    ASSERT_TRUE(session.startUp());

    session.lookForHost();
    ASSERT_EQ(session.state().values().host, "Host");
    session.RegisterCard();

    const QByteArray outbox = room.outbox();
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
