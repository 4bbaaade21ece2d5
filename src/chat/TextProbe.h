#pragma once
// The two ways a reader of the chat looks at its bytes: a search for one byte
// and a comparison at one place. Readers that must not walk the whole chat on
// every poll take every look through a probe, so a test can count the bytes
// they examine.

#include <QByteArrayView>

class TextProbe {
public:
    virtual ~TextProbe() = default;
    // Where `byte` next stands in `text` at or after `from`, or -1.
    virtual qsizetype find(QByteArrayView text, char byte, qsizetype from) { return text.indexOf(byte, from); }
    // Whether `text` holds `bytes` at `at`.
    virtual bool holds(QByteArrayView text, qsizetype at, QByteArrayView bytes) {
        return text.sliced(at).startsWith(bytes);
    }

    // The probe that only looks.
    static TextProbe& plain();
};
