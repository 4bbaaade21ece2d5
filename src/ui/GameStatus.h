#pragma once
// The main window's status line during a game: the last call and how far
// the card is from the Bingo game and the JackPot (kept at the right), and
// the session's notices (a claim sent, the host's answer) as its message. A
// claim sent also pops a desktop notification, where the desktop has a tray,
// and sounds the bell.

#include "session/BingoSession.h"

#include <QObject>

class QLabel;
class QStatusBar;
class QSystemTrayIcon;

class GameStatus : public QObject {
    Q_OBJECT
public:
    GameStatus(BingoSession& session, QStatusBar& line);

private:
    void showValues();
    void showNotice(const SessionNotice& notice);
    void alert(const QString& text);

    BingoSession& session_;
    QStatusBar& line_;
    QLabel* lastCall_;
    QLabel* bingoToGo_;
    QLabel* jackPotToGo_;
    QSystemTrayIcon* tray_ = nullptr;  // made for the first claim, where a tray exists
};
