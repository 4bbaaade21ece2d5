/*
 * Builds the host's reply texts as plain strings, with no state and no sending; callers decide
 * where each text goes. Counts read as singular or plural through one local helper. The longer
 * replies are assembled from a line tally, a registered card or the list of calls, and some reuse
 * others, as back() wraps calls(). The runner recognises a winner line by the text winner() gives
 * for an empty nick, so that prefix carries meaning outside this file.
 */
#include "host/HostReplies.h"

#include "host/RegistrationCheck.h"

#include "calling/BingoCall.h"
#include "calling/CardRegistration.h"
#include "calling/HostPhrases.h"

namespace replies {
namespace {

// Only exactly one takes the singular word, so zero takes the plural: count(0, "call", "calls")
// gives "0 calls" and count(1, ...) gives "1 call".
QString count(int n, const char* one, const char* many) {
    return QString("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

}  // namespace

QString gameName(const QString& game) { return "This game: " + game; }

// The runner calls this with an empty nick and matches the result as a prefix to pick out winner
// lines, so everything before the nick must stay the same for every nick.
QString winner(const QString& nick) { return "We have a winner: " + nick; }

QString cardRegistered() { return "Card registered. Good luck!"; }

QString noCard() { return "You have no card registered with me; register your card, then claim again."; }

// The multi-argument arg fills %1 to %6 in one pass; each later single arg replaces the lowest
// marker left, first %7 with the hard-line count and then %8 with the marked cells.
QString notComplete(const QString& game, const LineTally& tally, qsizetype calls) {
    return QString("No Bingo yet for %1 after %2: your card has %3 (%4, %5, %6, %7 hard) and %8.")
        .arg(game, count(static_cast<int>(calls), "call", "calls"),
             count(tally.LineCount, "complete line", "complete lines"),
             count(tally.HorizontalCount, "row", "rows"),
             count(tally.VerticalCount, "column", "columns"),
             count(tally.DiagonalCount, "diagonal", "diagonals"))
        .arg(tally.HardLineCount)
        .arg(count(tally.MarkedCount, "marked cell", "marked cells"));
}

QString alreadyWon() { return "You have won this game already."; }

QString noGameYet() { return "No game is under way yet; the first one starts shortly."; }

QString noJackpot(const QString& game) {
    return QString("There is no JackPot in this game, only %1; a Bingo claim still counts.").arg(game);
}

QString hostFull() { return "I hold as many cards as I can; your card is not registered."; }

// An empty list makes this "Back. No number called yet in this game."
QString back(const QStringList& called) { return "Back. " + calls(called); }

QString completeBeforeRegistration(qsizetype callsBefore) {
    return QString("No Bingo: your card was registered after %1 of this game, and only a later call can "
                   "complete it.")
        .arg(count(static_cast<int>(callsBefore), "call", "calls"));
}

QString noGameNow() { return "No game is under way; the host is stopped until an operator starts a game."; }

QString noJackpotYet(const QString& jackpot, qsizetype calls) {
    return QString("No JackPot yet for %1 after %2.").arg(jackpot, count(static_cast<int>(calls), "call", "calls"));
}

QString gameUnderWay() { return "A game is under way; !stop it first, or use !game NAME for the next one."; }

QString stopped() { return "Games stopped; an operator starts the next with !start."; }

QString alreadyStopped() { return "Games are stopped already; !start starts one."; }

QString paused() { return "Game paused; no calls until !resume."; }

QString alreadyPaused() { return "The game is paused already; !resume goes on."; }

QString resumed() { return "Game resumed."; }

QString notPaused() { return "The game is not paused."; }

QString paceSet(double seconds) { return QString("From now on a call every %1 s.").arg(seconds); }

// The seconds are echoed as the operator typed them, so text that did not parse as a number
// appears here unchanged.
QString paceRefused(const QString& seconds, double shortest, double longest) {
    return QString("!pace %1 refused: give seconds from %2 (the fastest the link lets calls out) to %3.")
        .arg(seconds)
        .arg(shortest)
        .arg(longest);
}

QString nextGame(const QString& game) { return "Next game: " + game; }

QString unknownGame(const QString& name, const QStringList& games) {
    // One chat line holds about 400 characters; a long store is cut short.
    constexpr qsizetype kLongestList = 300;
    // An empty list of games leaves nothing after the colon.
    QString list = games.join(", ");
    // A 450-character list becomes its first 300 characters plus an ellipsis, and the cut may fall
    // in the middle of a name.
    if (list.size() > kLongestList) list = list.first(kLongestList) + u'\u2026';
    return QString("No game is called \"%1\"; choose one of: %2").arg(name, list);
}

QString noWinnerBook() { return "No winners are kept by this host."; }

QString jackpotWinner(const QString& nick) { return "JackPot won by " + nick; }

QStringList help() {
    // Each cell of the example gets column * 15 + row + 1 from its column and row; column index 2
    // and row index 3, for instance, give 2 * 15 + 3 + 1 = 34.
    CardNumbers example;
    for (CellIndex cell = 0; cell < kCellCount; ++cell)
        example[cell] = QString::fromStdString(calling::numberText(columnOf(cell) * 15 + rowOf(cell) + 1));
    // The centre is then overwritten with 99, the free-centre marker that the first help line asks
    // for.
    example[kCentreCell] = "99";
    return {
        "To register a card, send me " + QString::fromLatin1(calling::kRegistrationPrefix).trimmed() + " and its 25 numbers, two digits each with nothing between "
        "them, column by column (B top to bottom, then I, N, G, O), the free centre as 99.",
        "Example: " + RegistrationText(example),
        QString("To claim, send me %1 (or %2); ask me card or calls to see your card or this game's "
                "calls.")
            .arg(QLatin1String(calling::kBingoClaim), QLatin1String(calling::kJackpotClaim)),
    };
}

QString yourCard(const CardNumbers* card) {
    if (!card) return "You have no card registered with me; send help to learn how.";
    QStringList rows;
    // Cells are read row by row through cellAt(column, row). The centre shows "FS" whatever the
    // card holds there, cells in a row are joined by spaces, and rows are joined by " / ".
    for (int row = 0; row < 5; ++row) {
        QStringList cells;
        for (int column = 0; column < 5; ++column) {
            const CellIndex cell = cellAt(column, row);
            cells.append(cell == kCentreCell ? QString("FS") : (*card)[cell]);
        }
        rows.append(cells.join(u' '));
    }
    return "Your card, row by row (B I N G O): " + rows.join(" / ");
}

QString calls(const QStringList& called) {
    // The empty case gets its own sentence instead of "0 numbers called so far:" followed by
    // nothing.
    if (called.isEmpty()) return "No number called yet in this game.";
    return QString("%1 so far: %2")
        .arg(count(static_cast<int>(called.size()), "number called", "numbers called"), called.join(u' '));
}

QString claimHint() {
    return QString("To claim a Bingo, send exactly %1").arg(QLatin1String(calling::kBingoClaim));
}

QString jackpotHint() {
    return QString("To claim the JackPot, send exactly %1").arg(QLatin1String(calling::kJackpotClaim));
}

QString registrationHint(const QString& meant) {
    return "To register that card, send exactly: " + meant;
}

}  // namespace replies
