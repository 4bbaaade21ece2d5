#include "ui/StatusTexts.h"

#include "card/Card.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QString tr(const char* text) { return QCoreApplication::translate("StatusLine", text); }

const QString kLetters = QStringLiteral("BINGO");

// A cell by its column letter and number, as the caller says it: "O 68".
QString CellName(CellIndex cell, const Card& card) {
    if (cell == kCentreCell) return tr("free space");
    bool ok = false;
    const int number = card.CellNumber(cell).toInt(&ok);
    const QString shown = ok ? QString::number(number) : card.CellNumber(cell);
    return kLetters[columnOf(cell)] + QLatin1Char(' ') + shown;
}

}  // namespace

QString CallName(int number) {
    const int column = qBound(0, (number - 1) / 15, 4);
    return kLetters[column] + QLatin1Char(' ') + QString::number(number);
}

QString LastCallText(int number) {
    return number > 0 ? tr("Last: %1").arg(CallName(number)) : QString();
}

QString ToGoText(const QString& game, const ToGo& toGo, const Card& card) {
    switch (toGo.state) {
    case ToGo::State::None: return {};
    case ToGo::State::CannotWin: return tr("%1: count passed, can no longer be won").arg(game);
    case ToGo::State::Missing: break;
    }
    if (toGo.missing == 0) return tr("%1: complete").arg(game);
    QString text = tr("%1: %2 to go").arg(game).arg(toGo.missing);
    if (toGo.cells.isEmpty()) return text + tr(" (any numbers)");
    if (toGo.missing > kFewToGo) return text;
    QStringList names;
    for (CellIndex cell : toGo.cells) names.append(CellName(cell, card));
    return text + QStringLiteral(": ") + names.join(QStringLiteral(", "));
}

QString NoticeText(const SessionNotice& notice, const QString& host) {
    switch (notice.kind) {
    case SessionNotice::Kind::BingoClaimed:
    case SessionNotice::Kind::JackPotClaimed:
        return tr("Claim sent to %1: %2").arg(host, notice.text);
    case SessionNotice::Kind::CardRegistered: return tr("Card registered with %1").arg(host);
    case SessionNotice::Kind::HostReplied: return tr("%1 answers: %2").arg(host, notice.text);
    case SessionNotice::Kind::AnswerUnseen:
        return tr("No answer from %1 seen: our message has left the chat").arg(notice.text);
    }
    return {};
}
