#include "ui/GameStatus.h"

#include "ui/StatusTexts.h"

#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <QSystemTrayIcon>

namespace {

QLabel* AddPermanentLabel(QStatusBar& line, const char* name, const QString& accessibleName) {
    auto* label = new QLabel(&line);
    label->setObjectName(QString::fromLatin1(name));
    label->setAccessibleName(accessibleName);
    // Room between neighbours, a character wide, so two values never run together.
    const int gap = label->fontMetrics().horizontalAdvance(QLatin1Char('M'));
    label->setContentsMargins(gap / 2, 0, gap / 2, 0);
    line.addPermanentWidget(label);
    return label;
}

void SetText(QLabel* label, const QString& text) {
    if (label->text() == text) return;
    label->setText(text);
    label->setVisible(!text.isEmpty());
}

}  // namespace

GameStatus::GameStatus(BingoSession& session, QStatusBar& line)
    : QObject(&line), session_(session), line_(line) {
    lastCall_ = AddPermanentLabel(line, "lblLastCall", tr("Last call"));
    bingoToGo_ = AddPermanentLabel(line, "lblBingoToGo", tr("Bingo game to go"));
    jackPotToGo_ = AddPermanentLabel(line, "lblJackPotToGo", tr("JackPot to go"));
    for (QLabel* label : {lastCall_, bingoToGo_, jackPotToGo_}) label->hide();
    showValues();
    connect(&session_.state(), &MainWindowState::changed, this, &GameStatus::showValues);
    connect(&session_, &BingoSession::notice, this, &GameStatus::showNotice);
}

void GameStatus::showValues() {
    const MainWindowValues& v = session_.state().values();
    SetText(lastCall_, LastCallText(v.lastCall));
    SetText(bingoToGo_, ToGoText(v.bingoGameText, v.bingoToGo, session_.card()));
    SetText(jackPotToGo_, ToGoText(tr("JackPot"), v.jackPotToGo, session_.card()));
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
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
    if (!tray_) {
        tray_ = new QSystemTrayIcon(QApplication::windowIcon(), this);
        tray_->setToolTip(QApplication::applicationDisplayName());
    }
    tray_->show();
    tray_->showMessage(QApplication::applicationDisplayName(), text);
}
