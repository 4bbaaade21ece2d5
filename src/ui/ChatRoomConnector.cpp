/*
 * Gets the chat room's passwords and restarts the session's link with them. fetchPasswords first
 * checks the settings, and answers with no passwords for the demo room, an unreadable address, an
 * empty nick or a player who never gave a password. Otherwise a shared Fetch carries the server,
 * the nick and the results through readNext, which reads the server kind and then the account kind
 * from the store; each answer arrives in a callback that starts the next read. If the store
 * reports there is none, askPlayer asks for the preferred kind instead. reconnect chains the fetch
 * into reconnectWith, which calls relink and emits reconnected whether the start worked or not.
 */
#include "ui/ChatRoomConnector.h"

#include "chat/ChatRoomSettings.h"
#include "session/BingoSession.h"
#include "ui/Messages.h"
#include "ui/PasswordStore.h"
#include "ui/PlayerSettings.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QSettings>

#include <memory>

namespace {

// Keys in the player's settings: which kind of password was last given, and whether one was ever
// given.
const QString KindSetting = QStringLiteral("chatRoom/passwordKind");
const QString GivenSetting = QStringLiteral("chatRoom/passwordGiven");
// The order readNext follows: next 0 reads the server password, next 1 the account password, and
// at next 2 the fetch answers.
constexpr ChatLink::PasswordKind Kinds[] = {ChatLink::PasswordKind::Server, ChatLink::PasswordKind::Account};

// Told once a run, whichever part of the program found out.
bool noStoreTold = false;

const char* keyOf(ChatLink::PasswordKind kind) {
    return kind == ChatLink::PasswordKind::Server ? roomkey::ServerPassword : roomkey::AccountPassword;
}

}  // namespace

struct ChatRoomConnector::Fetch {
    QString server;
    QString nick;
    RoomPasswords passwords;
    std::size_t next = 0;
    std::function<void(const RoomPasswords&)> then;
};

ChatRoomConnector::ChatRoomConnector(BingoSession& session, PasswordStore& store, QWidget* window)
    : QObject(window), session_(session), store_(&store), window_(window) {}

// Any stored value but "server", an unset one included, gives Account.
ChatLink::PasswordKind ChatRoomConnector::preferredKind() {
    QSettings settings = OpenPlayerSettingsStore();
    return settings.value(KindSetting).toString() == QLatin1String("server") ? ChatLink::PasswordKind::Server
                                                                              : ChatLink::PasswordKind::Account;
}

void ChatRoomConnector::notePasswordGiven(ChatLink::PasswordKind kind) {
    QSettings settings = OpenPlayerSettingsStore();
    settings.setValue(KindSetting, kind == ChatLink::PasswordKind::Server ? QStringLiteral("server")
                                                                          : QStringLiteral("account"));
    settings.setValue(GivenSetting, true);
}

void ChatRoomConnector::reconnect() {
    fetchPasswords([this](const RoomPasswords& passwords) { reconnectWith(passwords); });
}

// A player who never gave a password is not asked for one, and the store
// (which may ask to be unlocked) is left alone.
void ChatRoomConnector::fetchPasswords(std::function<void(const RoomPasswords&)> then) {
    ChatRoomSettings settings;
    settings.load();
    const std::optional<IrcAddress> address = ReadIrcUrl(settings.effectiveValue(roomkey::IrcUrl));
    const QString nick = settings.effectiveValue(roomkey::Nick);
    const bool given = OpenPlayerSettingsStore().value(GivenSetting).toBool();
    if (settings.effectiveValue(roomkey::Room) != QLatin1String("irc") || !address || nick.isEmpty() || !given) {
        then({});
        return;
    }
    // Held by shared pointer because each store read answers later; every callback keeps its own
    // copy, so the Fetch lives until the last one has run.
    auto fetch = std::make_shared<Fetch>();
    fetch->server = address->host;
    fetch->nick = nick;
    fetch->then = std::move(then);
    readNext(fetch);
}

void ChatRoomConnector::readNext(std::shared_ptr<Fetch> fetch) {
    if (fetch->next == std::size(Kinds)) {
        fetch->then(fetch->passwords);
        return;
    }
    const ChatLink::PasswordKind kind = Kinds[fetch->next++];
    store_->read(PasswordStore::key(fetch->server, fetch->nick, kind),
                 [this, fetch, kind](PasswordStore::Result result, const QString& text) {
                     // No store: reading stops here and the player's answer goes to then instead
                     // of the remaining reads.
                     if (result == PasswordStore::Result::NoStore) {
                         askPlayer(*fetch);
                         return;
                     }
                     // Any result other than Done, such as a key not found, leaves that kind empty
                     // and moves on to the next kind.
                     if (result == PasswordStore::Result::Done)
                         (kind == ChatLink::PasswordKind::Server ? fetch->passwords.server
                                                                 : fetch->passwords.account) = text;
                     readNext(fetch);
                 });
}

void ChatRoomConnector::tellNoStore() {
    if (noStoreTold) return;
    noStoreTold = true;
    ShowMessage(window_, QMessageBox::Information,
                tr("There is no secret store on this desktop to keep the chat room's password in."),
                tr("The password is asked for each time the chat room is opened."));
}

// Without a secret store the password lives only as long as one start. A
// password the environment or the settings file gives is not asked for.
void ChatRoomConnector::askPlayer(const Fetch& fetch) {
    const ChatLink::PasswordKind kind = preferredKind();
    ChatRoomSettings settings;
    settings.load();
    // The file or the environment already holds this kind, so nobody is asked and then gets empty
    // passwords.
    if (!settings.effectiveValue(keyOf(kind)).isEmpty()) {
        fetch.then({});
        return;
    }
    tellNoStore();
    const QString question = kind == ChatLink::PasswordKind::Server
                                 ? tr("Server password for %1 (empty: none):").arg(fetch.server)
                                 : tr("Password of %1 on %2 (empty: none):").arg(fetch.nick, fetch.server);
    const QString password =
        QInputDialog::getText(window_, tr("Chat Room Password"), question, QLineEdit::Password);
    // Only the preferred kind is asked for and the other stays empty; a cancelled dialog gives an
    // empty string, the same as "none".
    RoomPasswords passwords;
    (kind == ChatLink::PasswordKind::Server ? passwords.server : passwords.account) = password;
    fetch.then(passwords);
}

void ChatRoomConnector::reconnectWith(const RoomPasswords& passwords) {
    const bool started = session_.relink(passwords.server, passwords.account);
    // When relink reports that no start began, the chat's failure reason, if it has one, goes into
    // the message.
    if (!started) {
        const QString reason = session_.chat().failureReason();
        ShowMessage(window_, QMessageBox::Warning,
                    reason.isEmpty() ? tr("The chat room could not be opened.")
                                     : tr("The chat room could not be opened: %1").arg(reason),
                    tr("Change the settings under Settings → Chat Room… and try again."));
    }
    emit reconnected(started);
}
