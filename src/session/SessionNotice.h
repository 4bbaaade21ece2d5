#pragma once
// What happened in a game that the player should hear of, beyond the values
// the window mirrors: a claim or registration that went out, the host's
// answer (a send that failed is told through the session's send report).
// The window words each kind; `text` carries what the kind needs.

#include <QString>

struct SessionNotice {
    enum class Kind {
        BingoClaimed,    // "*** BINGO ***" sent to the host
        JackPotClaimed,  // "*** JACKPOT ***" sent to the host
        CardRegistered,  // the card's numbers sent to the host
        HostReplied,     // text: the host's private answer
        AnswerUnseen,    // text: the host; our message left the chat before an answer showed
    };
    Kind kind;
    QString text;
};
