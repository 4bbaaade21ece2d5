// Writes the recovery set, the Bingo store or a card file over and over
// until it is killed, for the crash test. Before each writing it prints
// "start n", after it "done n", straight to its output so that nothing is
// lost in a buffer when the kill comes.
//   quorvane_crash_writer recovery|store|card <folder> <first n>

#include "../CrashSets.h"
#include "games/GameStore.h"
#include "storage/CardFile.h"
#include "storage/RecoveryFiles.h"

#include <QString>

#include <cstdio>
#include <cstring>
#include <string>

#include <unistd.h>

namespace {

void say(const char* what, int n) {
    const std::string line = std::string(what) + ' ' + std::to_string(n) + '\n';
    if (::write(STDOUT_FILENO, line.data(), line.size()) < 0) std::_Exit(3);
}

bool writeRecovery(const QString& folder, int n) {
    Card card;
    crash::fillCard(n, card);
    return WriteRecoveryFiles(folder, crash::poolsOf(n), crash::countOf(n), card).ok;
}

bool writeStore(const QString& folder, int n) { return SaveBingoStore(folder, crash::gamesOf(n)).ok; }

bool writeCard(const QString& folder, int n) {
    Card card;
    crash::fillCard(n, card);
    return SaveCardFile(crash::cardFilePath(folder), card).ok;
}

bool write(const char* kind, const QString& folder, int n) {
    if (std::strcmp(kind, "recovery") == 0) return writeRecovery(folder, n);
    if (std::strcmp(kind, "card") == 0) return writeCard(folder, n);
    return writeStore(folder, n);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s recovery|store|card <folder> <first n>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[2]);
    for (int n = std::atoi(argv[3]);; ++n) {
        say("start", n);
        if (!write(argv[1], folder, n)) {
            std::fprintf(stderr, "writing %d failed\n", n);
            return 1;
        }
        say("done", n);
    }
}
