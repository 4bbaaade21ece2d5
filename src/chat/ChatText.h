#pragma once
// The chat text as the chat link holds it, with its lineage: a later text of
// the same lineage is this one with bytes appended at its end, and nothing
// before them changed. Whoever reads the chat poll after poll can then go on
// from where it stopped instead of reading the whole chat again; a new
// lineage (the room cut its front, or the text was replaced) starts afresh.

#include <QByteArrayView>
#include <QtGlobal>

struct ChatText {
    QByteArrayView bytes;
    quint64 lineage = 0;

    // A lineage no text has had yet.
    static quint64 newLineage();
    // Bytes that are a text of their own, related to no other.
    static ChatText standalone(QByteArrayView bytes) { return {bytes, newLineage()}; }
};
