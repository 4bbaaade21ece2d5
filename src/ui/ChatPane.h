#pragma once
// The chat pane beside the card: the chat as the program reads it, each
// line with the time it was first seen, each nick in its own colour, the
// host's lines and the calls standing out and private lines set apart; and
// an input line that says something in the channel ("/me" and "/msg nick"
// too). Chat from the network is shown as plain text, never as rich text or
// a link. The view keeps to the player's place when they scrolled back.

#include "chat/ChatLines.h"

#include <QColor>
#include <QHash>
#include <QWidget>

class BingoSession;
class QLineEdit;
class QPlainTextEdit;
class QTextCursor;
class QTimer;
enum class ChatSendResult;

class ChatPane : public QWidget {
    Q_OBJECT
public:
    static constexpr int ShowIntervalMs = 100;

    explicit ChatPane(BingoSession& session, QWidget* parent = nullptr);

    // Whether the room has a channel to write in; the input line follows.
    void followRoom();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void noteLines(const ChatLines::Update& update);
    void showPendingLines();
    void showAllLines();
    void appendLine(QTextCursor& cursor, const ChatLine& line);
    void appendNote(const QString& text);
    QColor nickColour(const QString& nick);
    const QString& timeText(qint64 ms);
    void send();
    void tellResult(ChatSendResult result, const QString& typed);

    BingoSession& session_;
    QPlainTextEdit* view_ = nullptr;
    QLineEdit* input_ = nullptr;
    // Asks the room now and then whether it has a channel.
    QTimer* roomTimer_ = nullptr;
    bool behind_ = false;  // lines came while the pane was hidden
    // What the lines did since the view last showed them; shown at most
    // every ShowIntervalMs, so a busy channel costs one layout and one
    // paint a tenth of a second, not one a poll.
    ChatLines::Update pending_;
    QTimer* showTimer_ = nullptr;
    // A busy channel says a line every millisecond: each nick's colour and
    // each second's time stamp are worked out once, not once a line.
    QHash<QString, QColor> nickColours_;
    qint64 stampSecond_ = -1;
    QString stampText_;
};
