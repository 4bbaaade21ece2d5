// Writes the files the measurement scripts run the program on, with the same
// generators as the benchmarks:
//
//   quorvane_bench_files store <folder> <games>
//       a Bingo store "Quorvane.bak" of <games> games in <folder>
//   quorvane_bench_files transcript <file> <lines> [--announce]
//       <lines> lines of chat (CR LF), after a new-game line with --announce

#include "BenchFixtures.h"

#include "games/GameStore.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

int fail(const QString& message) {
    std::fprintf(stderr, "quorvane_bench_files: %s\n", qPrintable(message));
    return 1;
}

int positive(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value > 0 ? value : 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString usage = QStringLiteral(
        "usage: store <folder> <games> | transcript <file> <lines> [--announce]");
    if (args.size() < 4) return fail(usage);
    const int count = positive(args[3]);
    if (count == 0) return fail(QStringLiteral("the count must be a positive number"));

    if (args[1] == QLatin1String("store") && args.size() == 4) {
        const textfile::WriteResult written = SaveBingoStore(args[2], ManyBingoGames(count));
        return written.ok ? 0 : fail(written.error);
    }
    if (args[1] == QLatin1String("transcript") && args.size() <= 5) {
        const bool announce = args.size() == 5;
        if (announce && args[4] != QLatin1String("--announce")) return fail(usage);
        ChatWriter chat;
        const QByteArray text = (announce ? ChatWriter::announcement() : QByteArray()) + chat.lines(count);
        return WriteBytes(args[2], text) ? 0 : fail(QStringLiteral("cannot write ") + args[2]);
    }
    return fail(usage);
}
