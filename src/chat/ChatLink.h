#pragma once
// The program's one layer over the chat library: starts and stops it, fetches
// the whole chat text into `Transcript`, and sends a text to one chat user,
// each operation under the retry rule. Texts are QString inside and
// Windows-1252 at the library border; the chat text alone stays in its
// Windows-1252 bytes, which the chat rules read as they are (a chat may be
// megabytes long, and each character then takes one byte, not two).

#include "chat/ChatLibrary.h"
#include "chat/ChatLinkDecoder.h"
#include "chat/ChatRoomState.h"
#include "chat/LinkStatus.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class ChatLink {
public:
    static constexpr const char* ApplicationName = "Quorvane";
    // Attempts of one operation before the retry rule gives up, as on "-1":
    // a library that keeps answering "busy" must not freeze the window.
    static constexpr int MaxAttempts = 200;

    explicit ChatLink(std::unique_ptr<ChatLibrary> library);
    ~ChatLink();
    ChatLink(const ChatLink&) = delete;
    ChatLink& operator=(const ChatLink&) = delete;

    // InitDDE with the three callbacks; true when the library answered 0.
    // From then on the library's callbacks reach this link.
    bool start();
    // KillDDE; a second call (or one before start) does nothing harmful.
    void stop();
    // Why the last start failed, in the library's words; empty when it does
    // not say.
    QString failureReason() const { return library_->lastFailureReason(); }

    // DapiGetAllText under the retry rule; the text lands in Transcript()
    // before this returns. Anything but Done means the fetch failed. A
    // library that offers DapiGetTextSince is asked only for the bytes after
    // the ones it delivered before, while its room can tell them.
    LinkStatus FetchAllText();
    // DapiCommunicate under the retry rule; command is passed on as int16.
    // Anything but Done means the text did not go out.
    LinkStatus CommunicateWithRetry(int command, const QString& target, const QString& text);
    // Command 2: delivers text to the chat user named user.
    LinkStatus SendToUser(const QString& user, const QString& text);

    // Whether a message handed to the library has left for the chat room.
    enum class MessageState { Written, Waiting, Dropped };
    // The library's id for the message the last successful send handed it;
    // nullopt when the library does not tell (its messages leave at once).
    std::optional<std::int64_t> lastMessageId() const { return lastMessageId_; }
    MessageState messageState(std::int64_t id);

    enum class PasswordKind { Server, Account };
    // Hands the library a password for the next start, to be held in its
    // memory only; false when the library cannot take one.
    bool setPassword(PasswordKind kind, const QString& password);

    // Empty from ClearTranscript until the next delivery.
    const QByteArray& Transcript() const;
    void ClearTranscript() { transcriptDelivered_ = false; }
    // The chat as the last delivery left it, kept when Transcript is cleared.
    ChatText chatText() const { return decoder_.text(); }
    const QString& DapiStatus() const { return status_; }
    // What the chat room is doing, when the library tells (its optional
    // WadapiRoomState); nullopt from a library that does not, or in words
    // this program does not know.
    std::optional<ChatRoomState> roomState() const;

    // Entry points of the library's callbacks (the C callbacks forward here).
    void OnDapiStatus(QByteArrayView status);
    void OnDapiText(QByteArrayView text);

private:
    template <typename Operation>
    LinkStatus withRetry(Operation operation);
    template <typename Operation>
    LinkStatus retry(Operation operation);

    LinkStatus fetchNewText(bool& taken);

    std::unique_ptr<ChatLibrary> library_;
    QString status_;
    bool started_ = false;
    // The transcript is the decoder's, never copied: a copy would make the
    // next new line copy the whole chat.
    ChatLinkDecoder decoder_;
    bool transcriptDelivered_ = false;
    // Whether the library may be asked for the new bytes alone, and whether
    // this start of the link has delivered a text they could follow.
    bool textSinceOffered_ = false;
    bool deliveredSinceStart_ = false;
    // While true, OnDapiText receives the bytes after the ones delivered before.
    bool fetchingNewText_ = false;
    std::optional<std::int64_t> lastMessageId_;
};
