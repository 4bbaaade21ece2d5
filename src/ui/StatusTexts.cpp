/*
 * Builds the translatable words of the status line from calls, to-go results and session notices.
 * Every text goes through StatusLine::tr, so all of them share one translation context. CallName
 * and CellName both put a column letter from kLetters before a number. ToGoText chooses its
 * wording from the ToGo state and names the missing cells only while few are left.
 */
#include "ui/StatusTexts.h"

#include "card/Card.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The texts' context in the translations: lupdate reads it from the class of tr().
struct StatusLine {
    Q_DECLARE_TR_FUNCTIONS(StatusLine)
};

const QString kLetters = QStringLiteral("BINGO");

// A cell by its column letter and number, as the caller says it: "O 68".
QString CellName(CellIndex cell, const Card& card) {
    if (cell == kCentreCell) return StatusLine::tr("free space");
    bool ok = false;
    // A cell text that reads as an integer is shown without leading zeros ("07" becomes "7"). Any
    // other text is shown as it stands. The letter comes from the cell's column, not from the
    // number.
    const int number = card.CellNumber(cell).toInt(&ok);
    const QString shown = ok ? QString::number(number) : card.CellNumber(cell);
    return kLetters[columnOf(cell)] + QLatin1Char(' ') + shown;
}

}  // namespace

QString CallName(int number) {
    // Fifteen numbers per letter, clamped to the five letters: 52 gives 51/15 = 3, which is "G
    // 52". 80 would give 5, clamped to 4, which is "O 80".
    const int column = qBound(0, (number - 1) / 15, 4);
    return kLetters[column] + QLatin1Char(' ') + QString::number(number);
}

QString LastCallText(int number) {
    // Zero or a negative number means nothing has been called yet, so the text is empty.
    return number > 0 ? StatusLine::tr("Last: %1").arg(CallName(number)) : QString();
}

QString ToGoText(const QString& game, const ToGo& toGo, const Card& card) {
    switch (toGo.state) {
    case ToGo::State::None: return {};
    case ToGo::State::CannotWin: return StatusLine::tr("%1: count passed, can no longer be won").arg(game);
    case ToGo::State::Missing: break;
    }
    // A count of zero is reported as complete before any to-go wording.
    if (toGo.missing == 0) return StatusLine::tr("%1: complete").arg(game);
    // The third argument picks the plural form for %n, and arg() then fills %1 with the game.
    QString text = StatusLine::tr("%1: %n to go", nullptr, toGo.missing).arg(game);
    // An empty cell list means any unmarked cells will do, as in a count of marks, so there are no
    // places to name.
    if (toGo.cells.isEmpty()) return text + StatusLine::tr(" (any numbers)");
    // More than kFewToGo (3) missing shows only the count: 4 missing reads "4 to go" with no
    // names.
    if (toGo.missing > kFewToGo) return text;
    QStringList names;
    for (CellIndex cell : toGo.cells) names.append(CellName(cell, card));
    return text + QStringLiteral(": ") + names.join(QStringLiteral(", "));
}

QString NoticeText(const SessionNotice& notice, const QString& host) {
    switch (notice.kind) {
    case SessionNotice::Kind::BingoClaimed:
    case SessionNotice::Kind::JackPotClaimed:
        return StatusLine::tr("Claim sent to %1: %2").arg(host, notice.text);
    case SessionNotice::Kind::CardRegistered: return StatusLine::tr("Card registered with %1").arg(host);
    case SessionNotice::Kind::HostReplied: return StatusLine::tr("%1 answers: %2").arg(host, notice.text);
    case SessionNotice::Kind::ImpostorAnnounced:
        // Here notice.text is the announcer, and it fills both %1 places.
        return StatusLine::tr("%1 announced a game; your host is %2 (Get Host to follow %1)").arg(notice.text, host);
    case SessionNotice::Kind::NewGameStarted:
        return StatusLine::tr("%1 started a new game: your card starts afresh with the same numbers").arg(host);
    case SessionNotice::Kind::HostSearchBusy:
        return StatusLine::tr("Get Host: the chat library stayed busy (it kept answering \"%1\"); trying again")
            .arg(notice.text);
    case SessionNotice::Kind::HostSearchEnded:
        if (notice.text.isEmpty()) return StatusLine::tr("Get Host: no game has been announced in the chat yet");
        return StatusLine::tr("Get Host: your host is %1").arg(notice.text);
    case SessionNotice::Kind::AnswerUnseen:
        return StatusLine::tr("No answer from %1 seen: our message has left the chat").arg(notice.text);
    }
    // Reached only for a kind value outside the listed cases.
    return {};
}
