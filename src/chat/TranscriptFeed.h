#pragma once
// The shared chat text as host detection and call parsing see it: cleared,
// fetched afresh and cut in place. The chat link is the program's feed; tests
// give a scripted one.

#include <QString>

class TranscriptFeed {
public:
    virtual ~TranscriptFeed() = default;
    // Asks the chat client for the whole chat text; it arrives in Transcript()
    // before this returns (or the transcript stays as it was on failure).
    virtual void FetchAllText() = 0;
    virtual const QString& Transcript() const = 0;
    virtual void SetTranscript(const QString& text) = 0;
    void ClearTranscript() { SetTranscript(QString()); }
};
