#pragma once
// One line of the chat text as the chat pane shows it: who said it, in which
// way (in the channel, as an action, privately from or to someone), and
// whether it is ours, the host's or a call. The chat text comes from the
// network, so a line is only ever read as plain text.

#include <QByteArrayView>
#include <QString>

// Whom lines are told apart by: our nick in the channel and the host.
// Either may be empty (not known yet).
struct ChatPeople {
    QString ownNick;
    QString host;
};

struct ChatLine {
    enum class Kind {
        Channel,      // "nick: text"
        Action,       // "* nick text"
        PrivateFrom,  // "ESP from nick: text"
        PrivateTo,    // "ESP to nick: text", a private line we sent
        Other,        // anything else, shown whole
    };

    Kind kind = Kind::Other;
    QString nick;  // the speaker, the actor or the private partner; empty for Other
    QString text;  // what follows the nick; for Other the whole line
    bool own = false;       // said by us
    bool withHost = false;  // said by the host, or private between us and the host
    bool call = false;      // holds a number call, read as the card reads calls
    qint64 seenAtMs = 0;    // when the program first saw the line

    friend bool operator==(const ChatLine&, const ChatLine&) = default;
};

// Reads one line of the chat's Windows-1252 bytes (without its CR LF).
// Control characters are shown as U+FFFD: they have no business on screen.
ChatLine ReadChatLine(QByteArrayView line, const ChatPeople& people);
