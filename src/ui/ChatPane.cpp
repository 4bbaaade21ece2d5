/*
 * Shows the session's chat lines in a read-only text view and sends what the player types through
 * the session. Changes arrive in noteLines, which gathers them in pending_ and starts a
 * single-shot timer. When the timer fires, showPendingLines appends only the new lines, or
 * rebuilds the whole view when the list restarted or its last line was revised. While hidden, the
 * pane only sets behind_ and rebuilds when it is next shown. A one-second timer runs only while
 * the pane is shown and keeps the input line's enabled state and placeholder in step with the
 * room.
 */
#include "ui/ChatPane.h"

#include "chat/ChatLink.h"
#include "session/BingoSession.h"
#include "ui/NickColours.h"

#include <QDateTime>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace {

// How often the input line asks whether the room has a channel: joining
// takes seconds, and a line typed meanwhile is refused in the pane anyway.
constexpr int kRoomCheckMs = 1000;
// The nicks whose colours are kept; a channel with more starts the list afresh.
constexpr qsizetype kKeptNickColours = 1000;

// Blends two colours channel by channel: share 1 gives a and share 0 gives b; with share 0.2, a
// red channel of 1.0 over 0.0 becomes 0.2.
QColor mixed(const QColor& a, const QColor& b, double share) {
    return QColor::fromRgbF(float(a.redF() * share + b.redF() * (1 - share)),
                            float(a.greenF() * share + b.greenF() * (1 - share)),
                            float(a.blueF() * share + b.blueF() * (1 - share)));
}

}  // namespace

ChatPane::ChatPane(BingoSession& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("chatPane"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    view_ = new QPlainTextEdit(this);
    view_->setObjectName(QStringLiteral("txtChat"));
    view_->setAccessibleName(tr("Chat"));
    view_->setReadOnly(true);
    // Selecting and copying, nothing that could open or run anything.
    view_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    view_->setUndoRedoEnabled(false);
    // Each chat line is one block, so the view drops its oldest lines past the same cap as
    // ChatLines::MaxLines.
    view_->setMaximumBlockCount(int(ChatLines::MaxLines));
    view_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    layout->addWidget(view_, 1);

    input_ = new QLineEdit(this);
    input_->setObjectName(QStringLiteral("txtChatInput"));
    input_->setAccessibleName(tr("Message"));
    layout->addWidget(input_);
    connect(input_, &QLineEdit::returnPressed, this, &ChatPane::send);

    roomTimer_ = new QTimer(this);
    connect(roomTimer_, &QTimer::timeout, this, &ChatPane::followRoom);
    showTimer_ = new QTimer(this);
    // Single-shot: the first update of a burst starts it, and later ones within ShowIntervalMs
    // only add to pending_, so one batch of appends serves them all.
    showTimer_->setSingleShot(true);
    showTimer_->setInterval(ShowIntervalMs);
    connect(showTimer_, &QTimer::timeout, this, &ChatPane::showPendingLines);
    connect(&session_, &BingoSession::chatLinesChanged, this, &ChatPane::noteLines);
    // The view starts with every stored line, and the input line with the room's present state,
    // before any timer fires.
    showAllLines();
    followRoom();
}

void ChatPane::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    session_.setChatWatched(true);
    roomTimer_->start(kRoomCheckMs);
    // Lines that came while the pane was hidden were not counted in pending_, so the whole view is
    // rebuilt.
    if (behind_) showAllLines();
    followRoom();
}

void ChatPane::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    session_.setChatWatched(false);
    roomTimer_->stop();
}

// Colours come from the palette: a new one sets every line again.
void ChatPane::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // showAllLines uses showTimer_, so a palette change that arrives before the constructor has
    // made the timer is ignored.
    if (event->type() != QEvent::PaletteChange || !showTimer_) return;
    // The cached nick colours were chosen against the old Base colour.
    nickColours_.clear();
    showAllLines();
}

void ChatPane::followRoom() {
    const std::optional<ChatRoomState> room = session_.chat().roomState();
    QString why;
    if (!room) {
        why = tr("This chat room has no channel to write in");
    } else {
        switch (room->kind) {
        case ChatRoomState::Kind::InChannel: why.clear(); break;
        case ChatRoomState::Kind::Demo: why = tr("The demo room has no channel to write in"); break;
        case ChatRoomState::Kind::File: why = tr("A chat file has no channel to write in"); break;
        default: why = tr("Not in a channel"); break;
        }
    }
    // room is read only when why is empty, which happens only for InChannel, so a missing room
    // never reaches room->channel.
    const QString placeholder = why.isEmpty() ? tr("Message to %1").arg(room->channel) : why;
    if (input_->placeholderText() != placeholder) input_->setPlaceholderText(placeholder);
    // Both setters run only on a real change.
    if (input_->isEnabled() != why.isEmpty()) input_->setEnabled(why.isEmpty());
}

void ChatPane::noteLines(const ChatLines::Update& update) {
    // A hidden pane catches up when it shows again.
    if (isHidden()) {
        behind_ = true;
        return;
    }
    // Flags combine with OR and counts add: updates of 3 and 2 added lines become one append of 5.
    pending_.restarted |= update.restarted;
    pending_.lastRevised |= update.lastRevised;
    pending_.added += update.added;
    if (!showTimer_->isActive()) showTimer_->start();
}

// New lines follow the last one; the view scrolls along only when the
// player had not scrolled back.
void ChatPane::showPendingLines() {
    // Emptying pending_ here lets updates that arrive later start a fresh batch.
    const ChatLines::Update update = std::exchange(pending_, {});
    if (update.restarted || update.lastRevised) {
        showAllLines();
        return;
    }
    if (update.added == 0) return;
    QScrollBar* bar = view_->verticalScrollBar();
    // Read before appending, because appending raises the maximum.
    const bool atEnd = bar->value() == bar->maximum();
    const std::deque<ChatLine>& lines = session_.chatLines().lines();
    QTextCursor cursor(view_->document());
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    // Capped at the list's size, so the iterator never steps before the list's start when more
    // lines were counted than the list now holds.
    const auto added = std::min<std::size_t>(std::size_t(update.added), lines.size());
    for (auto line = lines.end() - qsizetype(added); line != lines.end(); ++line) appendLine(cursor, *line);
    cursor.endEditBlock();
    if (atEnd) bar->setValue(bar->maximum());
}

void ChatPane::showAllLines() {
    // A full rebuild covers any counted backlog, so the backlog and the timer are cleared.
    behind_ = false;
    pending_ = {};
    showTimer_->stop();
    view_->clear();
    QTextCursor cursor(view_->document());
    cursor.beginEditBlock();
    for (const ChatLine& line : session_.chatLines().lines()) appendLine(cursor, line);
    cursor.endEditBlock();
    view_->verticalScrollBar()->setValue(view_->verticalScrollBar()->maximum());
}

// One line as pieces of plain text, each with its own format.
void ChatPane::appendLine(QTextCursor& cursor, const ChatLine& line) {
    // The first line fills the empty document's existing block; each later line opens a new one,
    // which keeps one block per line.
    if (!view_->document()->isEmpty()) cursor.insertBlock();
    const QPalette& palette = view_->palette();
    const QColor ground = palette.color(QPalette::Base);

    QTextCharFormat quiet;
    quiet.setForeground(palette.color(QPalette::PlaceholderText));
    cursor.insertText(timeText(line.seenAtMs), quiet);

    QTextCharFormat text;
    text.setForeground(palette.color(QPalette::Text));
    // Lines with the host and calls are bold; calls also get a ground of 20% highlight over Base.
    if (line.withHost || line.call) text.setFontWeight(QFont::Bold);
    if (line.call) text.setBackground(mixed(palette.color(QPalette::Highlight), ground, 0.2));
    const bool privateLine = line.kind == ChatLine::Kind::PrivateFrom || line.kind == ChatLine::Kind::PrivateTo;
    if (privateLine || line.kind == ChatLine::Kind::Action) text.setFontItalic(true);
    // The nick format starts from the text format, so it keeps the italic and background, then
    // overrides colour and weight.
    QTextCharFormat nick = text;
    nick.setForeground(nickColour(line.nick));
    nick.setFontWeight(QFont::Bold);

    switch (line.kind) {
    case ChatLine::Kind::Channel:
        cursor.insertText(line.nick, nick);
        cursor.insertText(QStringLiteral(": ") + line.text, text);
        break;
    case ChatLine::Kind::Action:
        cursor.insertText(QStringLiteral("* "), text);
        cursor.insertText(line.nick, nick);
        cursor.insertText(QLatin1Char(' ') + line.text, text);
        break;
    case ChatLine::Kind::PrivateFrom:
    case ChatLine::Kind::PrivateTo:
        cursor.insertText(line.kind == ChatLine::Kind::PrivateFrom ? tr("private from ") : tr("private to "),
                          quiet);
        cursor.insertText(line.nick, nick);
        cursor.insertText(QStringLiteral(": ") + line.text, text);
        break;
    // These lines have no nick and are shown entirely in the quiet colour.
    case ChatLine::Kind::Other: cursor.insertText(line.text, quiet); break;
    }
}

QColor ChatPane::nickColour(const QString& nick) {
    if (const auto known = nickColours_.constFind(nick); known != nickColours_.cend()) return *known;
    // Clearing the whole cache at 1000 distinct nicks bounds its size; a cleared nick's colour is
    // computed again when the nick is next seen.
    if (nickColours_.size() >= kKeptNickColours) nickColours_.clear();
    const QColor colour = NickColour(nick, view_->palette().color(QPalette::Base));
    nickColours_.insert(nick, colour);
    return colour;
}

// The time stamp with the blank after it.
const QString& ChatPane::timeText(qint64 ms) {
    // Formats only when the second changes: 12345678 ms and 12345999 ms both fall in second 12345
    // and reuse stampText_.
    const qint64 second = ms / 1000;
    if (second != stampSecond_) {
        stampSecond_ = second;
        stampText_ = QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("HH:mm:ss "));
    }
    return stampText_;
}

// A word from the program itself, not from the chat.
void ChatPane::appendNote(const QString& note) {
    // Pending lines are flushed first, so the note follows every line already received.
    showPendingLines();
    QTextCursor cursor(view_->document());
    cursor.movePosition(QTextCursor::End);
    if (!view_->document()->isEmpty()) cursor.insertBlock();
    QTextCharFormat format;
    format.setForeground(view_->palette().color(QPalette::PlaceholderText));
    format.setFontItalic(true);
    cursor.insertText(note, format);
    view_->verticalScrollBar()->setValue(view_->verticalScrollBar()->maximum());
}

void ChatPane::send() {
    const QString typed = input_->text();
    const ChatSendResult result = session_.sendChatInput(typed);
    // The typed text is kept after any refusal so the player can correct it and send again.
    if (result == ChatSendResult::Sent || result == ChatSendResult::Nothing) input_->clear();
    tellResult(result, typed);
}

void ChatPane::tellResult(ChatSendResult result, const QString& typed) {
    // The first word of the trimmed input names the command in the notes: "/foo bar" gives "/foo".
    const QString command = typed.trimmed().section(QLatin1Char(' '), 0, 0);
    switch (result) {
    case ChatSendResult::Sent:
    // Success and empty input add no note.
    case ChatSendResult::Nothing: return;
    case ChatSendResult::UnknownCommand:
        appendNote(tr("%1 is not a command here; /me and /msg are. Start a line with // to say it "
                      "with one slash.")
                       .arg(command));
        return;
    case ChatSendResult::MissingText:
        appendNote(tr("%1 needs more: /me text, /msg nick text").arg(command));
        return;
    case ChatSendResult::NoChannel: appendNote(tr("Not sent: the chat room has no channel now.")); return;
    case ChatSendResult::NotSent: appendNote(tr("Not sent: the chat room did not take the message.")); return;
    }
}
