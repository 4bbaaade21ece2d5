/*
 * Edits the chat room settings and, on OK, saves them and reopens the room. The constructor builds
 * the widgets and then calls showValues, which loads the settings file, fills the fields from the
 * effective values and locks those an environment variable sets. accept runs problems and then
 * save, which writes to the file only the keys the environment does not set. After the dialog
 * closes, a typed password goes through storePassword to the secret store; otherwise the connector
 * reconnects with what the store already holds. portTyped_ decides whether toggling TLS swaps the
 * port to the other default.
 */
#include "ui/ChatRoomDialog.h"

#include "ui/ChatRoomConnector.h"
#include "ui/ControlNames.h"
#include "ui/Messages.h"
#include "ui/PasswordStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Letters and the specials [ ] \ ` ^ _ { | }, which lie between 'A' and '}'.
bool isNickStart(QChar c) { return c >= u'A' && c <= u'}'; }
// Digits and '-' may follow the first character but cannot begin a nick: "a-1" passes, while "1a"
// and "-a" fail in problems.
bool isNickChar(QChar c) { return isNickStart(c) || c.isDigit() || c == u'-'; }

// Other_Control covers line breaks, tabs and the other control codes; these are refused in the
// server, the channel and the password.
bool hasControl(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

// The settings-file key that holds each kind's password, used to take the stored kind's password
// out of the file.
const char* passwordKey(ChatLink::PasswordKind kind) {
    return kind == ChatLink::PasswordKind::Server ? roomkey::ServerPassword : roomkey::AccountPassword;
}

ChatLink::PasswordKind otherKind(ChatLink::PasswordKind kind) {
    return kind == ChatLink::PasswordKind::Server ? ChatLink::PasswordKind::Account : ChatLink::PasswordKind::Server;
}

}  // namespace

ChatRoomDialog::ChatRoomDialog(ChatRoomConnector& connector, PasswordStore& store, QWidget* parent)
    : QDialog(parent), connector_(connector), store_(store) {
    setObjectName(QString::fromLatin1(chatroomnames::Dialog));
    setWindowTitle(tr("Chat Room"));
    auto* column = new QVBoxLayout(this);
    // Wrapped notes need their height for the width they are given.
    column->setSizeConstraint(QLayout::SetMinimumSize);

    demo_ = new QRadioButton(tr("&Demo room"), this);
    demo_->setObjectName(QStringLiteral("optDemoRoom"));
    demo_->setAccessibleName(tr("Demo room"));
    demo_->setToolTip(tr("A room inside the program where a host plays games with other players"));
    irc_ = new QRadioButton(tr("&IRC"), this);
    irc_->setObjectName(QStringLiteral("optIrcRoom"));
    irc_->setAccessibleName(tr("IRC"));
    column->addWidget(demo_);
    column->addWidget(irc_);

    ircFields_ = new QWidget(this);
    form_ = new QFormLayout(ircFields_);
    // addField puts every line edit under ircFields_, so disabling that one widget disables them
    // all.
    server_ = addField(form_, "txtServer", tr("&Server:"), tr("Server"));
    server_->setPlaceholderText(QStringLiteral("irc.example.net"));
    port_ = addField(form_, "txtPort", tr("P&ort:"), tr("Port"));
    tls_ = new QCheckBox(tr("Encrypted connection (&TLS)"), ircFields_);
    tls_->setObjectName(QStringLiteral("chkTls"));
    tls_->setAccessibleName(tr("TLS"));
    form_->addRow(QString(), tls_);
    channel_ = addField(form_, "txtChannel", tr("C&hannel:"), tr("Channel"));
    channel_->setPlaceholderText(QStringLiteral("#bingo"));
    nick_ = addField(form_, "txtNick", tr("&Nick:"), tr("Nick"));
    alternativeNick_ = addField(form_, "txtAltNick", tr("&Alternative nick:"), tr("Alternative nick"));
    alternativeNick_->setPlaceholderText(tr("Your nick with _"));
    password_ = addField(form_, "txtPassword", tr("&Password:"), tr("Password"));
    password_->setEchoMode(QLineEdit::Password);
    password_->setPlaceholderText(tr("Empty: keep the password given before"));
    // One password and what it is for: most players have a registered nick,
    // a few a server (or bouncer) password; hardly anyone needs both.
    passwordKind_ = new QComboBox(ircFields_);
    passwordKind_->setObjectName(QStringLiteral("cboPasswordKind"));
    // Index 0 is the account item and index 1 the server item; showValues and storePassword map
    // the index the same way.
    passwordKind_->addItem(tr("My registered nick (account, SASL)"));
    passwordKind_->addItem(tr("The server (server password)"));
    passwordKind_->setAccessibleName(tr("Password is for"));
    form_->addRow(tr("Password is &for:"), passwordKind_);
    // Shown only when the settings file holds a password; plain text, because the file path is put
    // into it.
    passwordInFile_ = new QLabel(ircFields_);
    passwordInFile_->setObjectName(QStringLiteral("lblPasswordInFile"));
    passwordInFile_->setWordWrap(true);
    passwordInFile_->setTextFormat(Qt::PlainText);
    form_->addRow(passwordInFile_);
    allowPlainPassword_ =
        new QCheckBox(tr("Allow the password over an unencrypted connection"), ircFields_);
    allowPlainPassword_->setObjectName(QStringLiteral("chkAllowPlainPassword"));
    form_->addRow(allowPlainPassword_);
    auto* warning = new QLabel(tr("Warning: without TLS, anyone on the way to the server can read the password."),
                               ircFields_);
    warning->setObjectName(QStringLiteral("lblPlainPasswordWarning"));
    form_->addRow(warning);
    column->addWidget(ircFields_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &ChatRoomDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(irc_, &QRadioButton::toggled, this, &ChatRoomDialog::followRoom);
    connect(tls_, &QCheckBox::toggled, this, &ChatRoomDialog::followTls);
    // textEdited fires only when the player types, not on setText, so the defaults that followTls
    // writes never count as typed.
    connect(port_, &QLineEdit::textEdited, this, [this] { portTyped_ = true; });

    showValues();
}

QLineEdit* ChatRoomDialog::addField(QFormLayout* form, const char* name, const QString& label,
                                    const QString& accessibleName) {
    auto* field = new QLineEdit(ircFields_);
    field->setObjectName(QString::fromLatin1(name));
    field->setAccessibleName(accessibleName);
    form->addRow(label, field);
    return field;
}

void ChatRoomDialog::showValues() {
    settings_.load();
    const bool irc = settings_.effectiveValue(roomkey::Room) == QLatin1String("irc");
    (irc ? irc_ : demo_)->setChecked(true);
    const IrcAddress address = ReadIrcUrl(settings_.effectiveValue(roomkey::IrcUrl)).value_or(IrcAddress{});
    server_->setText(address.host);
    // Setting the box can fire followTls while portTyped_ still holds its old value; the port text
    // written next replaces whatever followTls wrote.
    tls_->setChecked(address.tls);
    port_->setText(QString::number(address.port));
    // A stored port equal to the default for its TLS state keeps following the box; any other port
    // counts as typed and is kept when TLS is toggled.
    portTyped_ = address.port != (address.tls ? ChatRoomSettings::DefaultTlsPort : ChatRoomSettings::DefaultPlainPort);
    channel_->setText(address.channel);
    nick_->setText(settings_.effectiveValue(roomkey::Nick));
    alternativeNick_->setText(settings_.effectiveValue(roomkey::AlternativeNick));
    allowPlainPassword_->setChecked(settings_.effectiveValue(roomkey::AllowPlainPassword) == QLatin1String("1"));
    passwordKind_->setCurrentIndex(ChatRoomConnector::preferredKind() == ChatLink::PasswordKind::Server ? 1 : 0);
    passwordInFile_->setText(
        settings_.holdsPassword()
            ? tr("%1 holds a password. A password given here is kept in the desktop's secret store "
                 "instead, and taken out of that file.")
                  .arg(settings_.filePath())
            : QString());
    passwordInFile_->setVisible(settings_.holdsPassword());

    // Each locked key adds a note label; showValues runs only from the constructor, so each note
    // is added once.
    lockIfOverridden(roomkey::Room, {demo_, irc_});
    lockIfOverridden(roomkey::IrcUrl, {server_, port_, tls_, channel_});
    lockIfOverridden(roomkey::Nick, {nick_});
    lockIfOverridden(roomkey::AlternativeNick, {alternativeNick_});
    lockIfOverridden(roomkey::AllowPlainPassword, {allowPlainPassword_});
    // Checking demo_ leaves irc_ unchanged and fires no toggled on it, so this call is what
    // disables the IRC fields for the demo room.
    followRoom();
}

// The library takes a variable that is set over the file: the field shows
// the variable's value and cannot be changed here.
void ChatRoomDialog::lockIfOverridden(const char* key, const QList<QWidget*>& fields) {
    if (!ChatRoomSettings::environmentOverride(key)) return;
    const QString note = tr("Set by %1 in the environment").arg(QLatin1String(key));
    for (QWidget* field : fields) {
        field->setEnabled(false);
        field->setToolTip(note);
        field->setAccessibleDescription(note);
    }
    auto* label = new QLabel(note, this);
    label->setObjectName(QStringLiteral("lblSetBy_%1").arg(QLatin1String(key)));
    // The room key locks the two radio buttons, which sit in the column at 0 and 1, so the note
    // goes at index 2, between them and the IRC fields.
    if (fields.constFirst() == demo_) {
        static_cast<QVBoxLayout*>(layout())->insertWidget(2, label);
        return;
    }
    // For other keys the note becomes a new row under the last locked field, e.g. under the
    // channel for the address.
    int row = 0;
    QFormLayout::ItemRole role{};
    form_->getWidgetPosition(fields.constLast(), &row, &role);
    form_->insertRow(row + 1, QString(), label);
}

void ChatRoomDialog::followTls(bool tls) {
    if (!portTyped_)
        port_->setText(QString::number(tls ? ChatRoomSettings::DefaultTlsPort : ChatRoomSettings::DefaultPlainPort));
}

void ChatRoomDialog::followRoom() { ircFields_->setEnabled(irc_->isChecked()); }

// What the environment sets is not written, so it is not judged here: the
// player could not change it in this dialog anyway.
QStringList ChatRoomDialog::problems() const {
    QStringList found;
    // Demo room: nothing to check, since the IRC values are not saved.
    if (!irc_->isChecked()) return found;
    if (!ChatRoomSettings::environmentOverride(roomkey::IrcUrl)) addressProblems(found);
    const std::pair<QLineEdit*, QString> nicks[] = {{nick_, tr("Nick")}, {alternativeNick_, tr("Alternative nick")}};
    for (const auto& [field, name] : nicks) {
        // problems has already returned for the demo room, so a disabled field here is one the
        // environment locked.
        if (!field->isEnabled()) continue;
        const QString nick = field->text().trimmed();
        // Only the main nick is required; an empty alternative nick is accepted. Names are trimmed
        // first, so " bob " is checked as "bob".
        if (nick.isEmpty()) {
            if (field == nick_) found << tr("Nick: give the name to use in the chat.");
        } else if (!isNickStart(nick.front())) {
            found << tr("%1: \"%2\" must start with a letter or one of [ ] \\ ` ^ _ { | }.").arg(name, nick);
        } else if (!std::all_of(nick.begin(), nick.end(), isNickChar)) {
            found << tr("%1: \"%2\" may hold only letters, digits and [ ] \\ ` ^ _ { | } -.").arg(name, nick);
        }
    }
    // The password is not trimmed: blanks in it are kept and only control characters are refused.
    if (hasControl(password_->text())) found << tr("Password: may not hold a line break or control character.");
    return found;
}

void ChatRoomDialog::addressProblems(QStringList& found) const {
    const QString server = server_->text().trimmed();
    if (server.isEmpty())
        found << tr("Server: give the server's name, e.g. irc.example.net.");
    else if (server.contains(u' ') || server.contains(u'/') || server.contains(u'@') || hasControl(server))
        found << tr("Server: \"%1\" is not a server's name.").arg(server);
    bool portRead = false;
    // toInt sets portRead false for empty or non-numeric text, so "", "abc" and "70000" all give
    // the same message.
    const int port = port_->text().trimmed().toInt(&portRead);
    if (!portRead || port < 1 || port > 65535) found << tr("Port: give a number from 1 to 65535.");
    const QString channel = channel_->text().trimmed();
    // A lone "#" counts as no channel name.
    if (channel.isEmpty() || channel == QLatin1String("#"))
        found << tr("Channel: give the channel's name, e.g. #bingo.");
    else if (channel.contains(u' ') || channel.contains(u',') || hasControl(channel))
        found << tr("Channel: \"%1\" may not hold blanks, commas or control characters.").arg(channel);
}

void ChatRoomDialog::accept() {
    const QStringList found = problems();
    if (!found.isEmpty()) {
        ShowMessage(this, QMessageBox::Warning, tr("The chat room's settings cannot be saved yet."), found.join(u'\n'));
        return;
    }
    // save reloads the file before writing; a failed load or write keeps the dialog open and shows
    // the settings' error.
    if (!save()) {
        ShowMessage(this, QMessageBox::Warning, tr("The chat room's settings could not be saved: %1").arg(settings_.error()));
        return;
    }
    const bool irc = irc_->isChecked();
    // Read back from the saved settings, so environment values are used where they are set,
    // matching the server and nick fetchPasswords later looks up.
    const QString server = ReadIrcUrl(settings_.effectiveValue(roomkey::IrcUrl)).value_or(IrcAddress{}).host;
    const QString nick = settings_.effectiveValue(roomkey::Nick);
    // The dialog closes before any store call, since the store answers later.
    QDialog::accept();
    // An empty password field keeps the password given before, which reconnect reads from the
    // store; the demo room also goes through reconnect, where fetchPasswords gives no passwords.
    if (irc && !password_->text().isEmpty())
        storePassword(server, nick);
    else
        connector_.reconnect();
}

// Only what the environment does not set is written: the file keeps its own
// value for the day the variable is gone.
bool ChatRoomDialog::save() {
    // Loaded again so the write starts from the file as it is now, not as showValues found it.
    if (!settings_.load()) return false;
    const auto set = [this](const char* key, const QString& value) {
        if (!ChatRoomSettings::environmentOverride(key)) settings_.setValue(key, value);
    };
    // In the demo room only the room key is written; the IRC values already in the file stay for a
    // later switch back.
    const bool irc = irc_->isChecked();
    set(roomkey::Room, irc ? QStringLiteral("irc") : QStringLiteral("demo"));
    if (irc) {
        set(roomkey::IrcUrl, BuildIrcUrl({server_->text().trimmed(), port_->text().trimmed().toInt(),
                                          tls_->isChecked(), channel_->text().trimmed()}));
        set(roomkey::Nick, nick_->text().trimmed());
        set(roomkey::AlternativeNick, alternativeNick_->text().trimmed());
        set(roomkey::AllowPlainPassword, allowPlainPassword_->isChecked() ? QStringLiteral("1") : QString());
    }
    return settings_.save();
}

// The password goes to the secret store and the room opens once it is there
// (the store answers later); the dialog is closed by then, so nothing here
// refers to it. Without a store the password serves this one start.
void ChatRoomDialog::storePassword(const QString& server, const QString& nick) {
    const ChatLink::PasswordKind kind =
        passwordKind_->currentIndex() == 1 ? ChatLink::PasswordKind::Server : ChatLink::PasswordKind::Account;
    // Recorded before the store answers, so from now on fetchPasswords goes on to the store, or to
    // the player when there is none.
    ChatRoomConnector::notePasswordGiven(kind);
    const QString password = password_->text();
    RoomPasswords passwords;
    (kind == ChatLink::PasswordKind::Server ? passwords.server : passwords.account) = password;
    // The callback may run after the dialog is gone, so it captures plain pointers and copies of
    // the values, never this.
    ChatRoomConnector* connector = &connector_;
    PasswordStore* store = &store_;
    QWidget* window = parentWidget();
    const QString otherKey = PasswordStore::key(server, nick, otherKind(kind));
    store->write(PasswordStore::key(server, nick, kind), password,
                 [=](PasswordStore::Result result, const QString& error) {
                     // No store: the player is told once a run, and the typed password serves this
                     // start only.
                     if (result == PasswordStore::Result::NoStore) {
                         connector->tellNoStore();
                         connector->reconnectWith(passwords);
                         return;
                     }
                     // Any other failure is shown, and the room still opens with the typed
                     // password.
                     if (result != PasswordStore::Result::Done) {
                         ShowMessage(window, QMessageBox::Warning,
                                     ChatRoomDialog::tr("The password could not be kept in the secret store: %1").arg(error));
                         connector->reconnectWith(passwords);
                         return;
                     }
                     // Stored: the file's password of that kind has moved.
                     ChatRoomSettings settings;
                     if (settings.load()) {
                         settings.removePassword(passwordKey(kind));
                         settings.save();
                     }
                     // The other kind is removed from the store, so only one kind is kept for this
                     // server and nick; the room opens whatever that removal answers, and
                     // reconnect reads the password back from the store.
                     store->remove(otherKey, [connector](PasswordStore::Result, const QString&) {
                         connector->reconnect();
                     });
                 });
}
