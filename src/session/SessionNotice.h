#pragma once
// What happened in a game that the player should hear of, beyond the values
// the window mirrors: a claim or registration that went out, the host's
// answer, a game announced by someone else, a new game, a host search the
// chat library kept busy (a send that failed is told through the session's
// send report).
// The window words each kind; `text` carries what the kind needs.

#include <QString>

struct SessionNotice {
    enum class Kind {
        BingoClaimed,    // "*** BINGO ***" sent to the host
        JackPotClaimed,  // "*** JACKPOT ***" sent to the host
        CardRegistered,  // the card's numbers sent to the host
        HostReplied,     // text: the host's private answer
        // text: who announced a game while the player has another host;
        // the host stays and the game goes on.
        ImpostorAnnounced,
        // The host announced a new game: the card starts afresh, same numbers.
        NewGameStarted,
        // Get Host: the chat library stayed busy; text: its last answer.
        // It is tried again on the next tick.
        HostSearchBusy,
        // Get Host, tried again after the library was busy, got the chat;
        // text: the host now (empty: none announced).
        HostSearchEnded,
        AnswerUnseen,    // text: the host; our message left the chat before an answer showed
    };
    Kind kind;
    QString text;
};
