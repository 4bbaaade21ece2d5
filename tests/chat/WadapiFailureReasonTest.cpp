// The chat library's own reason for a failed InitDDE: read when the library
// offers WadapiLastError, and nothing (not a crash) when it does not.

#include "chat/WadapiLibrary.h"

#include <gtest/gtest.h>

namespace {

struct ReasonCase {
    const char* name;
    const char* folder;
    const char* before;  // the reason before InitDDE
    const char* after;   // and after its failure
};

void PrintTo(const ReasonCase& c, std::ostream* os) { *os << c.name; }

class WadapiFailureReason : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(WadapiFailureReason, IsTheLibrarysOwnWordsWhenOffered) {
    WadapiLibrary library(QString::fromUtf8(GetParam().folder));
    ASSERT_TRUE(library.isLoaded()) << library.errorString().toStdString();
    EXPECT_EQ(library.lastFailureReason(), QString::fromUtf8(GetParam().before));
    EXPECT_EQ(library.InitDDE("Quorvane", nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(library.lastFailureReason(), QString::fromUtf8(GetParam().after));
}

INSTANTIATE_TEST_SUITE_P(
    Libraries, WadapiFailureReason,
    ::testing::Values(ReasonCase{"Offered", FAKE_WADAPI_DIR "/with-reason", "", "salle inconnue «mars»"},
                      ReasonCase{"NotOffered", FAKE_WADAPI_DIR "/without-reason", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
