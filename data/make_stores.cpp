// Build tool: turns the readable game tables of this folder into the two game
// store files installed beside the program.
//
//   quorvane_make_stores <bingo table> <jackpot table> <output folder>

#include "card/CellIndex.h"
#include "card/Colour.h"
#include "games/GameStore.h"
#include "games/Orientations.h"
#include "games/PatternGrids.h"
#include "textio/TextFile.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace {

// One block of a table as written: a name, the twisted flag, the picture.
struct DrawnGame {
    QString name;
    bool twisted = false;
    Grid<Colour> pattern{};
};

// Reads a game table line by line. A "name:" line opens a block, "twisted:" and picture rows fill
// it, and the block is closed at the next name or at the end of the file; the first error ends the
// read and stays in error_.
class TableReader {
public:
    TableReader(QString path, bool twistAllowed) : path_(std::move(path)), twistAllowed_(twistAllowed) {}

    std::optional<QList<DrawnGame>> read() {
        const std::optional<QStringList> lines = textfile::readLines(path_);
        if (!lines) {
            fail(0, QStringLiteral("cannot be read"));
            return std::nullopt;
        }
        for (int i = 0; i < lines->size(); ++i) {
            if (!readLine(lines->at(i).trimmed(), i + 1)) return std::nullopt;
        }
        // Closes the last block, so a missing or short picture at the end is reported against the
        // file's last line number.
        if (!finishGame(lines->size())) return std::nullopt;
        return games_;
    }

    QString error() const { return error_; }

private:
    bool readLine(const QString& line, int number) {
        // Blank and ';' lines are skipped anywhere, even between the rows of one picture.
        if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) return true;
        if (line.startsWith(QLatin1String("name:"))) {
            // The block before must be complete before a new name can open one. A new block starts
            // all white and untwisted.
            if (!finishGame(number)) return false;
            current_ = DrawnGame{line.mid(5).trimmed(), false, FilledGrid(colours::White)};
            rows_ = 0;
            return true;
        }
        // Rows or a "twisted:" line before the first name fail here.
        if (!current_) return fail(number, QStringLiteral("expected \"name:\" first"));
        // A "twisted:" line may come before, between or after the rows; a later one overwrites an
        // earlier one.
        if (line.startsWith(QLatin1String("twisted:"))) return readTwisted(line.mid(8).trimmed(), number);
        return readRow(line, number);
    }

    bool readTwisted(const QString& value, int number) {
        if (!twistAllowed_) return fail(number, QStringLiteral("this kind of game cannot be twisted"));
        if (value != QLatin1String("yes") && value != QLatin1String("no"))
            return fail(number, QStringLiteral("twisted is \"yes\" or \"no\""));
        current_->twisted = value == QLatin1String("yes");
        return true;
    }

    bool readRow(const QString& row, int number) {
        // A sixth row fails here, so rows_ stays within 0..5.
        if (rows_ == 5) return fail(number, QStringLiteral("a picture has five rows"));
        if (row.size() != 5) return fail(number, QStringLiteral("a row has five cells"));
        for (int column = 0; column < 5; ++column) {
            const QChar cell = row[column];
            if (cell != QLatin1Char('#') && cell != QLatin1Char('.'))
                return fail(number, QStringLiteral("a cell is '#' or '.'"));
            // The row index is rows_, the count of rows read so far, so rows are placed in the
            // order they are written; '.' leaves the cell white.
            if (cell == QLatin1Char('#')) current_->pattern[cellAt(column, rows_)] = colours::Red;
        }
        ++rows_;
        return true;
    }

    bool finishGame(int number) {
        if (!current_) return true;
        if (current_->name.isEmpty()) return fail(number, QStringLiteral("a game needs a name"));
        if (rows_ != 5) return fail(number, QStringLiteral("the picture above has fewer than five rows"));
        // This cell is set red whatever the picture shows; a third row of "....." still yields a
        // red cell at kCentreCell.
        current_->pattern[kCentreCell] = colours::Red;
        games_.append(*current_);
        current_.reset();
        return true;
    }

    // Always returns false, so callers can return its result directly.
    bool fail(int number, const QString& message) {
        error_ = QStringLiteral("%1:%2: %3").arg(path_).arg(number).arg(message);
        return false;
    }

    QString path_;
    // False for the JackPot table: any "twisted:" line there fails, even "twisted: no".
    bool twistAllowed_;
    QList<DrawnGame> games_;
    std::optional<DrawnGame> current_;
    int rows_ = 0;
    QString error_;
};

BingoGameRecord bingoRecord(const DrawnGame& game) {
    // Stored as the editor would store it: a twisted game with its pattern
    // turned for orientations 2 to 4, any other game with the cleared grids.
    const OrientationGrids grids = ComputeOrientations(game.pattern, game.twisted);
    return {game.pattern, grids[1], grids[2], grids[3], game.twisted, game.name};
}

int report(const QString& message) {
    std::fprintf(stderr, "quorvane_make_stores: %s\n", qPrintable(message));
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) return report(QStringLiteral("usage: <bingo table> <jackpot table> <output folder>"));

    // The JackPot table is only read once the Bingo table has read cleanly, so at most one error
    // is reported.
    TableReader bingoTable(args[1], true);
    const auto bingoGames = bingoTable.read();
    if (!bingoGames) return report(bingoTable.error());
    TableReader jackPotTable(args[2], false);
    const auto jackPotGames = jackPotTable.read();
    if (!jackPotGames) return report(jackPotTable.error());

    QList<BingoGameRecord> bingo;
    for (const DrawnGame& game : *bingoGames) bingo.append(bingoRecord(game));
    QList<JackPotGameRecord> jackPot;
    // No twisted flag is stored here; the JackPot reader refuses every "twisted:" line anyway.
    for (const DrawnGame& game : *jackPotGames) jackPot.append({game.name, game.pattern});

    // Both stores go to the same folder. If the JackPot write fails, the Bingo store written just
    // before stays in place.
    const textfile::WriteResult bingoWritten = SaveBingoStore(args[3], bingo);
    if (!bingoWritten.ok) return report(bingoWritten.error);
    const textfile::WriteResult jackPotWritten = SaveJackPotStore(args[3], jackPot);
    if (!jackPotWritten.ok) return report(jackPotWritten.error);
    return 0;
}
