#include "chat/TranscriptScan.h"

#include "chat/TextRules.h"

void ScanTranscriptLines(const QString& text, TranscriptFeed& feed, Tokenizer& tokens,
                         const std::function<void(QStringView line)>& onLine) {
    // Callers usually hand in the feed's own transcript, which is cleared
    // next; the lines read are those of the text as it was handed in.
    const QString handed = text;
    feed.ClearTranscript();
    feed.FetchAllText();

    QStringView line = tokens.GetToken(handed, kLineBreak);
    if (line.isEmpty()) return;
    // One cut is enough: the cut text holds no announcement, so cutting it
    // again for every further line would change nothing.
    feed.SetTranscript(TrimToLastGame(feed.Transcript()));
    while (!line.isEmpty()) {
        onLine(StripEspPrefix(line));
        line = tokens.GetToken(QString(), kLineBreak);
    }
}
