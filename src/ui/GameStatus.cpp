#include "ui/GameStatus.h"

#include "ui/DesktopNotifier.h"
#include "ui/ElidedLabel.h"
#include "ui/StatusLine.h"
#include "ui/StatusTexts.h"

#include <QApplication>

// Each value is named by its own text ("1 Line: 2 to go"), as it reads.
GameStatus::GameStatus(BingoSession& session, StatusLine& line)
    : QObject(&line), session_(session), line_(line) {
    lastCall_ = line.addValue("lblLastCall");
    bingoToGo_ = line.addValue("lblBingoToGo");
    jackPotToGo_ = line.addValue("lblJackPotToGo");
    notifier_ = new DesktopNotifier(this);
    showValues();
    connect(&session_.state(), &MainWindowState::changed, this, &GameStatus::showValues);
    connect(&session_, &BingoSession::notice, this, &GameStatus::showNotice);
}

void GameStatus::showValues() {
    const MainWindowValues& v = session_.state().values();
    lastCall_->showText(LastCallText(v.lastCall));
    bingoToGo_->showText(ToGoText(v.bingoGameText, v.bingoToGo, session_.card()));
    jackPotToGo_->showText(ToGoText(tr("JackPot"), v.jackPotToGo, session_.card()));
}

// A notice stays until the next one: the host may answer much later.
void GameStatus::showNotice(const SessionNotice& notice) {
    const QString text = NoticeText(notice, session_.state().values().host);
    line_.showMessage(text);
    if (notice.kind == SessionNotice::Kind::BingoClaimed ||
        notice.kind == SessionNotice::Kind::JackPotClaimed)
        alert(text);
}

// Neither waits: the notification and the bell are handed to the desktop.
void GameStatus::alert(const QString& text) {
    QApplication::beep();
    notifier_->notify(QApplication::applicationDisplayName(), text);
}
