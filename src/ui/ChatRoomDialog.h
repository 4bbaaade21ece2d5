#pragma once
// The "Chat Room" dialog (Settings → Chat Room…): the demo room or an IRC
// room with its server, port, TLS, channel, nick, alternative nick and
// password. OK checks the values, saves them to the chat library's settings
// file (the password to the desktop's secret store, never to the file) and
// opens the room again at once, the card and the game kept. A setting the
// environment gives is shown, locked, with the variable that sets it.

#include "chat/ChatRoomSettings.h"

#include <QDialog>
#include <QStringList>

class ChatRoomConnector;
class PasswordStore;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QRadioButton;

class ChatRoomDialog : public QDialog {
    Q_OBJECT
public:
    ChatRoomDialog(ChatRoomConnector& connector, PasswordStore& store, QWidget* parent = nullptr);

    // What is wrong with the values, in words; empty when they can be saved.
    QStringList problems() const;

public slots:
    void accept() override;

private:
    QLineEdit* addField(QFormLayout* form, const char* name, const QString& label, const QString& accessibleName);
    void lockIfOverridden(const char* key, const QList<QWidget*>& fields);
    void showValues();
    void followTls(bool tls);
    void followRoom();
    void addressProblems(QStringList& found) const;
    bool save();
    void storePassword(const QString& server, const QString& nick);

    ChatRoomConnector& connector_;
    PasswordStore& store_;
    ChatRoomSettings settings_;
    QRadioButton* demo_;
    QRadioButton* irc_;
    QWidget* ircFields_;
    QLineEdit* server_;
    QLineEdit* port_;
    QCheckBox* tls_;
    QLineEdit* channel_;
    QLineEdit* nick_;
    QLineEdit* alternativeNick_;
    QLineEdit* password_;
    QComboBox* passwordKind_;
    QLabel* passwordInFile_;
    QCheckBox* allowPlainPassword_;
    QFormLayout* form_ = nullptr;
    bool portTyped_ = false;  // the port follows the TLS box until the player types one
};
