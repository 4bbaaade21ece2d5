#include "host/HostReplies.h"

namespace replies {
namespace {

QString count(int n, const char* one, const char* many) {
    return QString("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

}  // namespace

QString gameName(const QString& game) { return "This game: " + game; }

QString winner(const QString& nick) { return "We have a winner: " + nick; }

QString cardRegistered() { return "Card registered. Good luck!"; }

QString cardUnreadable() {
    return "I could not read that card: a registration needs 25 two-digit numbers.";
}

QString noCard() { return "You have no card registered with me; register your card, then claim again."; }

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

QString back(const QStringList& called) {
    if (called.isEmpty()) return "Back. No number called yet in this game.";
    return QString("Back. %1 so far: %2")
        .arg(count(static_cast<int>(called.size()), "number called", "numbers called"), called.join(u' '));
}

}  // namespace replies
