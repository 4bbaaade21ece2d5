/*
 * Checks the code page and the line-based text file helpers against real bytes in a fresh
 * temporary folder. It covers an encoding round trip, a CRLF written after every line including
 * the last, a missing file read back as no value, and a failed write that leaves no file behind.
 */
#include "support/TempFolder.h"
#include "textio/TextFile.h"
#include "textio/Windows1252.h"

#include <gtest/gtest.h>

#include <QFileInfo>

namespace {

TEST(Windows1252, RoundTripsInvertedExclamationAndEuro) {
    const QString text = QString::fromUtf8("B¡ngo €");
    const QByteArray bytes = windows1252::encode(text);
    EXPECT_EQ(bytes, QByteArray("B\xA1ngo \x80"));
    EXPECT_EQ(windows1252::decode(bytes), text);
}

TEST(TextFile, WritesCrLfAfterEveryLineAndReadsThemBack) {
    TempFolder folder;
    const QString path = folder.file("lines.txt");
    ASSERT_TRUE(textfile::writeLines(path, {"List1", "", "  spaced, \"quoted\""}).ok);
    EXPECT_EQ(folder.readBytes("lines.txt"), QByteArray("List1\r\n\r\n  spaced, \"quoted\"\r\n"));
    EXPECT_EQ(textfile::readLines(path), QStringList({"List1", "", "  spaced, \"quoted\""}));
}

TEST(TextFile, MissingFileReadsAsNothing) {
    TempFolder folder;
    EXPECT_FALSE(textfile::readLines(folder.file("absent.txt")).has_value());
}

TEST(TextFile, WriteIntoAMissingFolderFailsWithoutCreatingTheFile) {
    TempFolder folder;
    // The subfolder is never created, so the write has nowhere to go; the check below makes sure
    // the failed write leaves no partial file.
    const QString path = folder.file("missing-folder/store.bak");
    EXPECT_FALSE(textfile::writeLines(path, {"x"}).ok);
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(TextFile, PathInUsesThePlatformSeparator) {
    EXPECT_EQ(textfile::pathIn("/opt/q", "Quorvane.bak"), "/opt/q/Quorvane.bak");
}

}  // namespace
