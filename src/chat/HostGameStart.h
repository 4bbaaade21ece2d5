#pragma once
// Where the game of a known host starts in the chat text. Once the player
// has a host, only that host's announcements open a game: anyone in the
// room can type "*** Starting New Game ***", and an announcement by someone
// else must neither cut the game nor hide the host's calls.

#include "chat/ChatText.h"

#include <QByteArray>
#include <QString>

class HostGameStarts {
public:
    // Where the text after `host`'s last announcement line starts (cut as
    // after any announcement: the line's CR LF and the first character of
    // the next line), text.size() when that line ends the text, or -1 when
    // no line of the text is that host's announcement. The text is the
    // chat's Windows-1252 bytes; a host name the code page cannot carry
    // announces nothing.
    qsizetype startIn(const ChatText& text, const QString& host);
    // Where the announcement text itself ends in the text last looked at
    // (the line's end, before its CR LF), or -1 when the host announced
    // nothing in it.
    qsizetype announcementEnd() const;

private:
    qsizetype lastAnnouncementIn(QByteArrayView text, qsizetype from) const;
    qsizetype lastAnnouncementFromEnd(QByteArrayView text) const;
    bool isHostsAnnouncement(QByteArrayView text, qsizetype at) const;

    // The lineage and size of the text and the host looked at last, and
    // where in that text the host's last announcement stands (-1: none). A
    // chat of the same lineage only grew at its end, so it is searched on
    // from where the last search ended; no text is held.
    quint64 lineage_ = 0;
    qsizetype size_ = -1;
    QString host_;
    QByteArray hostBytes_;
    qsizetype announcementAt_ = -1;
    bool made_ = false;
};
