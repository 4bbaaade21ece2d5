#include "ui/CallSpeaker.h"

#include "ui/StatusTexts.h"

#include <QTextToSpeech>

void CallSpeaker::setReading(bool on) {
    reading_ = on;
    if (on && !engine_) engine_ = new QTextToSpeech(this);
}

// An engine that failed to start, or has no voice, is in its error state and
// says nothing; speaking never waits for the voice.
void CallSpeaker::speak(int number) {
    if (!reading_ || !engine_ || engine_->state() == QTextToSpeech::Error) return;
    engine_->say(CallName(number));
}
