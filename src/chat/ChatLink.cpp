#include "chat/ChatLink.h"

#include "chat/TextRules.h"
#include "textio/Windows1252.h"

#include <cstdint>
#include <cstring>

namespace {

// The library calls plain C functions; they reach the link that started last.
ChatLink* activeLink = nullptr;

const QByteArray& applicationName() {
    static const QByteArray name(ChatLink::ApplicationName);
    return name;
}

// A callback string: its 32-bit byte count stands just before the first byte.
QByteArrayView lengthPrefixed(const char* text) {
    if (!text) return {};
    std::int32_t count = 0;
    std::memcpy(&count, text - sizeof count, sizeof count);
    return count > 0 ? QByteArrayView(text, count) : QByteArrayView();
}

enum class RetryStep { Done, Failed, Retry, RegisterThenRetry };

RetryStep retryStepFor(const QString& status) {
    const auto is = [&](std::string_view word) { return status == QLatin1StringView(WireBytes(word)); };
    if (is(wire::kStatusDone) || status.isEmpty()) return RetryStep::Done;
    if (is(wire::kStatusFailed)) return RetryStep::Failed;
    if (is(wire::kStatusRegisterAgain)) return RetryStep::RegisterThenRetry;
    return RetryStep::Retry;  // busy and any other text
}

}  // namespace

extern "C" {

static void forwardDapiStatus(const char* status) {
    if (activeLink) activeLink->OnDapiStatus(lengthPrefixed(status));
}

// The library's messages carry nothing the program uses.
static void ignoreDapiMessage(const char*, std::int16_t, const char*) {}

static void forwardDapiText(const char* text) {
    if (activeLink) activeLink->OnDapiText(lengthPrefixed(text));
}
}

ChatLink::ChatLink(std::unique_ptr<ChatLibrary> library) : library_(std::move(library)) {}

// A link that another one has replaced leaves the library to its successor.
ChatLink::~ChatLink() {
    if (activeLink != this) return;
    if (started_) stop();
    activeLink = nullptr;
}

bool ChatLink::start() {
    activeLink = this;
    textSinceOffered_ = true;
    deliveredSinceStart_ = false;
    started_ = library_->InitDDE(applicationName(), &forwardDapiStatus, &ignoreDapiMessage,
                                 &forwardDapiText) == 0;
    return started_;
}

void ChatLink::stop() {
    library_->KillDDE();
    started_ = false;
    deliveredSinceStart_ = false;
}

const QByteArray& ChatLink::Transcript() const {
    static const QByteArray nothing;
    return transcriptDelivered_ ? decoder_.transcript() : nothing;
}

LinkStatus ChatLink::FetchAllText() {
    if (textSinceOffered_ && deliveredSinceStart_) {
        bool taken = false;
        const LinkStatus status = fetchNewText(taken);
        if (taken || (textSinceOffered_ && status != LinkStatus::Done)) return status;
    }
    return withRetry([this] { library_->DapiGetAllText(applicationName()); });
}

// DapiGetTextSince under the retry rule; `taken` tells whether the new bytes
// came. A library or room that cannot tell them is not asked again until the
// link starts anew.
LinkStatus ChatLink::fetchNewText(bool& taken) {
    std::int16_t answer = 0;
    fetchingNewText_ = true;
    const LinkStatus status = withRetry([&] {
        answer = library_->DapiGetTextSince(applicationName(), decoder_.deliveredSize());
        if (answer == ChatLibrary::TextSinceNotOffered) status_.clear();
    });
    fetchingNewText_ = false;
    textSinceOffered_ = answer != ChatLibrary::TextSinceNotOffered;
    taken = status == LinkStatus::Done && answer == ChatLibrary::TextSinceDelivered;
    return status;
}

LinkStatus ChatLink::CommunicateWithRetry(int command, const QString& target,
                                          const QString& text) {
    const QByteArray targetBytes = windows1252::encode(target);
    const QByteArray textBytes = windows1252::encode(text);
    lastMessageId_.reset();
    const LinkStatus status = withRetry([&] {
        library_->DapiCommunicate(applicationName(), static_cast<std::int16_t>(command),
                                  targetBytes, textBytes);
    });
    if (status == LinkStatus::Done) {
        const std::optional<std::int64_t> id = library_->WadapiLastMessage();
        if (id && *id > 0) lastMessageId_ = id;
    }
    return status;
}

ChatLink::MessageState ChatLink::messageState(std::int64_t id) {
    switch (library_->WadapiMessageState(id)) {
    case ChatLibrary::MessageWritten:
        return MessageState::Written;
    case ChatLibrary::MessageWaiting:
        return MessageState::Waiting;
    default:
        return MessageState::Dropped;
    }
}

bool ChatLink::setPassword(PasswordKind kind, const QString& password) {
    const std::int16_t libraryKind =
        kind == PasswordKind::Server ? ChatLibrary::ServerPassword : ChatLibrary::AccountPassword;
    return library_->WadapiSetPassword(libraryKind, password.toUtf8());
}

LinkStatus ChatLink::SendToUser(const QString& user, const QString& text) {
    return CommunicateWithRetry(wire::kCommandSendToUser, user, text);
}

std::optional<ChatRoomState> ChatLink::roomState() const {
    const std::optional<QByteArray> text = library_->WadapiRoomState();
    return text ? ReadChatRoomState(*text) : std::nullopt;
}

void ChatLink::OnDapiStatus(QByteArrayView status) { status_ = windows1252::decode(status); }

void ChatLink::OnDapiText(QByteArrayView text) {
    if (fetchingNewText_)
        decoder_.transcriptAfter(text);
    else
        decoder_.transcriptFor(text);
    transcriptDelivered_ = true;
    deliveredSinceStart_ = true;
}

// Repeats the operation while the status asks for it: "6" and unknown texts
// try again, "10" registers first; "-1", "0" and "" end it. After MaxAttempts
// the operation gives up. A link that is not up fails whatever the status
// says: a library that could not be loaded answers nothing, and the status
// left from an earlier answer says nothing about this operation.
template <typename Operation>
LinkStatus ChatLink::withRetry(Operation operation) {
    const LinkStatus status = retry(operation);
    return started_ ? status : LinkStatus::NotStarted;
}

template <typename Operation>
LinkStatus ChatLink::retry(Operation operation) {
    bool registerFirst = false;
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        if (registerFirst) library_->DapiRegister(applicationName());
        operation();
        const RetryStep step = retryStepFor(status_);
        if (step == RetryStep::Done) return LinkStatus::Done;
        if (step == RetryStep::Failed) return LinkStatus::Refused;
        registerFirst = step == RetryStep::RegisterThenRetry;
    }
    return LinkStatus::StayedBusy;
}
