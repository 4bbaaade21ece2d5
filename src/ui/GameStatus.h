#pragma once
// The main window's status line during a game: the last call and how far
// the card is from the Bingo game and the JackPot (kept at the right), and
// the session's notices (a claim sent, the host's answer) as its message. A
// claim sent also pops a desktop notification, with a sound, and sounds the
// bell.

#include "session/BingoSession.h"

#include <QObject>

class DesktopNotifier;
class ElidedLabel;
class StatusLine;

class GameStatus : public QObject {
    Q_OBJECT
public:
    GameStatus(BingoSession& session, StatusLine& line);

private:
    void showValues();
    void showNotice(const SessionNotice& notice);
    void alert(const QString& text);

    BingoSession& session_;
    StatusLine& line_;
    ElidedLabel* lastCall_;
    ElidedLabel* bingoToGo_;
    ElidedLabel* jackPotToGo_;
    DesktopNotifier* notifier_;
};
