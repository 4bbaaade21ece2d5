#pragma once
// A chat that delivers the same whole text on every fetch, as a real chat
// does between two new lines, and records what the transcript held when each
// fetch was asked for.

#include "chat/TranscriptFeed.h"

#include <QString>
#include <QStringList>

#include <utility>

class ScriptedFeed : public TranscriptFeed {
public:
    explicit ScriptedFeed(QString chatText = QString()) : chatText(std::move(chatText)) {}

    QString chatText;
    QStringList transcriptAtFetch;

    void FetchAllText() override {
        transcriptAtFetch << transcript_;
        transcript_ = chatText;
    }
    const QString& Transcript() const override { return transcript_; }
    void SetTranscript(const QString& text) override { transcript_ = text; }

private:
    QString transcript_;
};
