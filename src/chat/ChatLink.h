#pragma once
// The program's one layer over the chat library: starts and stops it, fetches
// the whole chat text into `Transcript`, and sends a text to one chat user,
// each operation under the retry rule. Texts are QString inside and
// Windows-1252 at the library border.

#include "chat/ChatLibrary.h"
#include "chat/TranscriptFeed.h"

#include <QString>

#include <memory>

class ChatLink : public TranscriptFeed {
public:
    static constexpr const char* ApplicationName = "Quorvane";
    // Attempts of one operation before the retry rule gives up, as on "-1".
    static constexpr int MaxAttempts = 200;

    explicit ChatLink(std::unique_ptr<ChatLibrary> library);
    ~ChatLink() override;
    ChatLink(const ChatLink&) = delete;
    ChatLink& operator=(const ChatLink&) = delete;

    // InitDDE with the three callbacks; true when the library answered 0.
    bool start();
    // KillDDE; a second call (or one before start) does nothing harmful.
    void stop();

    // DapiGetAllText under the retry rule; the text lands in Transcript().
    void FetchAllText() override;
    void CommunicateWithRetry(int command, const QString& target, const QString& text);
    void SendToUser(const QString& user, const QString& text);

    const QString& Transcript() const override { return transcript_; }
    void SetTranscript(const QString& text) override { transcript_ = text; }
    const QString& DapiStatus() const { return status_; }

    // Entry points of the library's callbacks (the C callbacks forward here).
    void OnDapiStatus(QByteArrayView status);
    void OnDapiText(QByteArrayView text);

private:
    template <typename Operation>
    void withRetry(Operation operation);

    std::unique_ptr<ChatLibrary> library_;
    QString transcript_;
    QString status_;
    bool started_ = false;
    // Cache of the last delivery: a text that only grew is decoded from where
    // the previous one ended, and an unchanged text is not decoded again.
    QByteArray lastBytes_;
    QString lastDecoded_;
    QString lastTranscript_;
};
