#pragma once
// "Read Calls Aloud": each new call spoken through the desktop's speech
// engine ("G 52"). The engine is started only when the player turns reading
// on; a machine without a voice stays silent, with no message.

#include <QObject>

class QTextToSpeech;

class CallSpeaker : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool reading() const { return reading_; }
    void setReading(bool on);
    void speak(int number);

private:
    bool reading_ = false;
    QTextToSpeech* engine_ = nullptr;
};
