#include "ui/BingoCardWindow.h"

#include "chat/CallRegistry.h"
#include "chat/ChatLink.h"
#include "ui/CalledWindow.h"
#include "ui/CardFrame.h"
#include "ui/CallSpeaker.h"
#include "ui/ChatPane.h"
#include "ui/ChatRoomConnector.h"
#include "ui/ChatRoomDialog.h"
#include "ui/LinkStateItem.h"
#include "ui/PasswordStore.h"
#include "ui/CellLabel.h"
#include "ui/GameStatus.h"
#include "ui/GameSelector.h"
#include "ui/NumberMenus.h"
#include "ui/Messages.h"
#include "ui/Mnemonics.h"
#include "ui/PlayerSettings.h"
#include "ui/SendFailureText.h"
#include "ui/SendWaitingText.h"
#include "ui/StatusLine.h"
#include "ui/StayOnTop.h"
#include "ui/UnsentQuitQuestion.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSessionManager>
#include <QSettings>
#include <QShortcut>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

void MakeBold(QWidget* widget) {
    QFont bold = widget->font();
    bold.setBold(true);
    widget->setFont(bold);
}

// A button taller than one line of text, by the ratio of the heights the
// arrangement gives it to a plain button's.
void MakeTaller(QPushButton* button, double ratio) {
    button->setMinimumHeight(qRound(button->sizeHint().height() * ratio));
}

}  // namespace

// The card with the game selectors and the host below it on the left, the
// command buttons on the right, the counters along the bottom, the chat pane
// beside them all and a status line under everything.
BingoCardWindow::BingoCardWindow(BingoSession& session, QWidget* parent)
    : QMainWindow(parent), session_(session) {
    setObjectName(QStringLiteral("BingoCard"));
    setWindowTitle(tr("Bingo Card"));

    auto* client = new QWidget(this);
    setCentralWidget(client);
    auto* layout = new QGridLayout(client);
    auto* left = new QVBoxLayout;
    addCard(client, left);
    addSelectors(client, left);
    addHostFrame(client, left);
    layout->addLayout(left, 0, 0);
    layout->addLayout(addButtons(client), 0, 1);
    layout->addLayout(addCounters(client), 1, 0, 1, 2);
    chatPane_ = new ChatPane(session_, client);
    layout->addWidget(chatPane_, 0, 2, 2, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(0, 1);
    auto* statusLine = new StatusLine(this);
    setStatusBar(statusLine);
    new GameStatus(session_, *statusLine);
    passwordStore_ = new KeychainPasswordStore(this);
    connector_ = new ChatRoomConnector(session_, *passwordStore_, this);
    linkState_ = new LinkStateItem(session_, *connector_, statusLine);
    statusLine->addPermanentWidget(linkState_);
    speaker_ = new CallSpeaker(this);
    connect(&session_, &BingoSession::callTaken, speaker_, &CallSpeaker::speak);
    buildMenus();
    addKeys();
    setPlayOrder();

    restoreSettings();
    showState();
    connect(&session_.state(), &MainWindowState::changed, this, &BingoCardWindow::showState);
    connect(&session_, &BingoSession::fileProblem, this, &BingoCardWindow::showProblem);
    connect(&session_, &BingoSession::sendFinished, this, &BingoCardWindow::showSendReport);
#if QT_CONFIG(sessionmanager)
    // The desktop's session ending asks as a close does; Wait cancels the logout.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        if (!manager.allowsInteraction()) return;
        if (!mayQuit()) manager.cancel();
        manager.release();
    });
#endif
}

void BingoCardWindow::addCard(QWidget* client, QVBoxLayout* column) {
    card_ = new CardFrame(session_.card(), session_.overlays(), client);
    column->addWidget(card_, 1);
    connect(card_, &CardFrame::cellClicked, this,
            [this](CellIndex cell) { session_.OnCellClick(cell); });
    connect(card_, &CardFrame::cellRightReleased, this, &BingoCardWindow::enterNumber);
    numberMenus_ = new NumberMenus(session_.entryMenus(), this);
}

QPushButton* BingoCardWindow::addButton(QWidget* client, const char* name, const QString& caption,
                                        Command command) {
    auto* button = new QPushButton(caption, client);
    button->setObjectName(QString::fromLatin1(name));
    // Straight to the session's slot: a lambda holding the member pointer was
    // miscompiled by g++ 12 under the sanitizers (it called through a wrong
    // object).
    if (command) connect(button, &QPushButton::clicked, &session_, command);
    return button;
}

QVBoxLayout* BingoCardWindow::addButtons(QWidget* client) {
    auto* column = new QVBoxLayout;
    cardRegistered_ = addLabel(client, "Label21", tr("Card Registered"));
    // Shown and hidden during play: its place is kept so nothing moves.
    QSizePolicy keepPlace = cardRegistered_->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    cardRegistered_->setSizePolicy(keepPlace);
    cardRegistered_->hide();
    column->addWidget(cardRegistered_);

    clearCard_ = addButton(client, "Command3", tr("&Clear Card"), &BingoSession::ClearCard);
    newCard_ = addButton(client, "Command4", tr("&New Card"), &BingoSession::dealNewCard);
    getNumbers_ = addButton(client, "Command9", tr("Get N&umbers"), nullptr);
    connect(getNumbers_, &QPushButton::clicked, this, [this] { tell(session_.getNumbers()); });
    registerCard_ = addButton(client, "Command7", tr("&Register Card"), &BingoSession::RegisterCard);
    MakeTaller(registerCard_, 375.0 / 255.0);
    autoButton_ = addButton(client, "Command6", QString(), nullptr);
    connect(autoButton_, &QPushButton::clicked, this, [this] { tell(session_.toggleAutoMode()); });
    closeButton_ = addButton(client, "Command8", tr("Cl&ose"), nullptr);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
    claimBingo_ = addButton(client, "Command1", tr("&Bingo"), &BingoSession::ClaimBingo);
    claimJackPot_ = addButton(client, "Command2", tr("Jac&kPot"), &BingoSession::ClaimJackpot);
    for (QPushButton* claim : {claimBingo_, claimJackPot_}) {
        MakeBold(claim);
        MakeTaller(claim, 495.0 / 255.0);
    }
    jackPotOff_ = addButton(client, "Command11", tr("Jack&Pot Off"), &BingoSession::jackPotOff);
    for (QWidget* button : {clearCard_, newCard_, getNumbers_, registerCard_, autoButton_,
                            closeButton_, claimBingo_, claimJackPot_, jackPotOff_})
        column->addWidget(button);
    column->addStretch(1);
    return column;
}

QLabel* BingoCardWindow::addLabel(QWidget* client, const char* name, const QString& caption) {
    auto* label = new QLabel(caption, client);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// Each selector is named after its label, for screen readers and automation.
void BingoCardWindow::addSelectors(QWidget* client, QVBoxLayout* column) {
    QLabel* bingoLabel = addLabel(client, "Label1", tr("B&ingo Game:"));
    bingoSelector_ = new GameSelector(QStringLiteral("Combo1"), WithoutMnemonic(bingoLabel->text()), client);
    bingoLabel->setBuddy(bingoSelector_);
    connect(bingoSelector_, &GameSelector::itemChosen, this,
            [this](int position) { session_.pickBingoSelectorItem(position); });
    connect(bingoSelector_, &GameSelector::textTyped, this,
            [this](const QString& text) { session_.setBingoGameText(text); });

    QLabel* jackPotLabel = addLabel(client, "Label2", tr("&JackPot Game:"));
    jackPotSelector_ =
        new GameSelector(QStringLiteral("Combo2"), WithoutMnemonic(jackPotLabel->text()), client);
    jackPotLabel->setBuddy(jackPotSelector_);
    connect(jackPotSelector_, &GameSelector::itemChosen, this,
            [this](int position) { session_.pickJackPotSelectorItem(position); });
    connect(jackPotSelector_, &GameSelector::textTyped, this,
            [this](const QString& text) { session_.setJackPotGameText(text); });
    for (QWidget* widget : {static_cast<QWidget*>(bingoLabel), static_cast<QWidget*>(bingoSelector_),
                            static_cast<QWidget*>(jackPotLabel), static_cast<QWidget*>(jackPotSelector_)})
        column->addWidget(widget);
}

void BingoCardWindow::addHostFrame(QWidget* client, QVBoxLayout* column) {
    auto* frame = new QGroupBox(tr("Hos&t"), client);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* inside = new QVBoxLayout(frame);
    host_ = new QLineEdit(frame);
    host_->setObjectName(QStringLiteral("txtHost"));
    host_->setAccessibleName(WithoutMnemonic(frame->title()));
    inside->addWidget(host_);
    // Every change counts, typed or set through the accessibility interface;
    // showState() blocks its own.
    connect(host_, &QLineEdit::textChanged, this,
            [this](const QString& text) { session_.setHostText(text); });
    getHost_ = addButton(frame, "Command5", tr("G&et Host"), &BingoSession::lookForHost);
    inside->addWidget(getHost_);
    column->addWidget(frame);
}

// Each count stands to the right of its caption on the same row; the two
// pairs stand apart at either end, so they read as two.
QHBoxLayout* BingoCardWindow::addCounters(QWidget* client) {
    auto* row = new QHBoxLayout;
    row->addWidget(addLabel(client, "Label5", tr("Numbers Called")));
    calledCount_ = addLabel(client, "Label19", QString());
    calledCount_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(calledCount_);
    row->addStretch(1);
    row->addWidget(addLabel(client, "Label18", tr("Numbers Left")));
    numbersLeft_ = addLabel(client, "Label20", QString());
    row->addWidget(numbersLeft_);

    showCounters();
    const CallRegistry& registry = session_.registry();
    connect(&registry, &CallRegistry::calledCountShownChanged, this,
            &BingoCardWindow::showCounters);
    connect(&registry, &CallRegistry::numbersLeftChanged, this, &BingoCardWindow::showCounters);
    return row;
}

// One key each for the two commands of a game night; they act as a click on
// their buttons would (nothing while a button is disabled).
void BingoCardWindow::addKeys() {
    const std::pair<QKeySequence, QPushButton*> keys[] = {{Qt::Key_F5, getNumbers_},
                                                          {Qt::Key_F6, autoButton_}};
    for (const auto& [key, button] : keys) {
        auto* shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, button, [button = button] {
            if (button->isEnabled()) button->click();
        });
    }
    getNumbers_->setToolTip(tr("Get Numbers (F5)"));
}

// Tab follows the order of play: who hosts, which games, then playing.
void BingoCardWindow::setPlayOrder() {
    const QWidget* order[] = {host_,        getHost_,      bingoSelector_, jackPotSelector_,
                              autoButton_,  getNumbers_,   clearCard_,     newCard_,
                              registerCard_, claimBingo_,  claimJackPot_,  jackPotOff_,
                              closeButton_, card_->cell(0)};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(const_cast<QWidget*>(order[i - 1]), const_cast<QWidget*>(order[i]));
    host_->setFocus();  // where play starts, once the window is shown
}

void BingoCardWindow::showCounters() {
    const CallRegistry& registry = session_.registry();
    const QString called = QString::number(registry.CalledCountShown());
    if (calledCount_->text() != called) calledCount_->setText(called);
    const QString left = QString::number(registry.NumbersLeft());
    if (numbersLeft_->text() != left) numbersLeft_->setText(left);
}

void BingoCardWindow::showState() {
    const MainWindowValues& v = session_.state().values();
    if (host_->text() != v.host) {
        const QSignalBlocker quiet(host_);
        host_->setText(v.host);
    }
    bingoSelector_->mirror(v.bingoGameNames, v.bingoGameText, v.bingoSelectorEnabled);
    jackPotSelector_->mirror(v.jackPotGameNames, v.jackPotGameText, v.jackPotSelectorEnabled);

    const std::pair<QWidget*, bool> enabling[] = {
        {clearCard_, v.clearCardEnabled},
        {newCard_, v.newCardEnabled},
        {getNumbers_, v.getNumbersEnabled},
    };
    for (const auto& [widget, enabled] : enabling)
        if (widget->isEnabled() != enabled) widget->setEnabled(enabled);

    const bool autoOn = v.autoMode == AutoMode::On;
    const QString autoCaption = autoOn ? tr("&Auto On") : tr("&Auto Off");
    if (autoButton_->text() != autoCaption) autoButton_->setText(autoCaption);
    if (autoMenu_->isChecked() != autoOn) autoMenu_->setChecked(autoOn);
    if (cardRegistered_->isHidden() == v.cardRegisteredVisible)
        cardRegistered_->setVisible(v.cardRegisteredVisible);
    followStayOnTop();
    if (!v.bingoGameText.isEmpty() && v.bingoGameText != kSelectOne) lastBingoGame_ = v.bingoGameText;
    if (!v.jackPotGameText.isEmpty() && v.jackPotGameText != kSelectOne) lastJackPotGame_ = v.jackPotGameText;
}

void BingoCardWindow::restoreSettings() {
    QSettings store = OpenPlayerSettingsStore();
    const PlayerSettings settings = LoadPlayerSettings(store);
    if (!settings.geometry.isEmpty()) restoreGeometry(settings.geometry);
    session_.keepWindowOnTop(settings.stayOnTop);
    readCalls_->setChecked(settings.readCallsAloud);
    if (!settings.host.isEmpty() && session_.state().values().host.isEmpty())
        session_.setHostText(settings.host);
    lastBingoGame_ = settings.bingoGame;
    lastJackPotGame_ = settings.jackPotGame;
    chatShownChoice_ = settings.chatShown;
    const std::optional<ChatRoomState> room = session_.chat().roomState();
    const bool ircRoom = room && room->kind != ChatRoomState::Kind::Demo && room->kind != ChatRoomState::Kind::File;
    showChatPane(chatShownChoice_.value_or(ircRoom));
}

void BingoCardWindow::showChatPane(bool shown) {
    chatPane_->setVisible(shown);
    if (chatMenu_->isChecked() != shown) chatMenu_->setChecked(shown);
}

void BingoCardWindow::saveSettings() {
    const MainWindowValues& v = session_.state().values();
    QSettings store = OpenPlayerSettingsStore();
    SavePlayerSettings(store, {saveGeometry(), v.stayOnTop, readCalls_->isChecked(), v.host,
                               lastBingoGame_, lastJackPotGame_, chatShownChoice_});
}

// A name still in a selector's list is chosen from it, as a click would; a
// built-in game is recognised by its name alone, as typed.
void BingoCardWindow::restoreLastGames() {
    const MainWindowValues& v = session_.state().values();
    const QString bingo = lastBingoGame_;
    const QString jackPot = lastJackPotGame_;
    if (!bingo.isEmpty() && v.bingoGameText == kSelectOne) {
        if (const int position = v.bingoGameNames.indexOf(bingo); position >= 0)
            session_.pickBingoSelectorItem(position);
        else
            session_.setBingoGameText(bingo);
    }
    if (!jackPot.isEmpty() && v.jackPotGameText == kSelectOne) {
        if (const int position = v.jackPotGameNames.indexOf(jackPot); position >= 0)
            session_.pickJackPotSelectorItem(position);
    }
}

void BingoCardWindow::followStayOnTop() {
    const bool on = session_.state().values().stayOnTop;
    if (stayOnTop_->isChecked() != on) stayOnTop_->setChecked(on);
    SetStayOnTop(this, on);
}

// A right click on a cell: the session says which column's menu to pop up,
// if any; the pop-up's close is reported whether or not a number was chosen.
void BingoCardWindow::enterNumber(CellIndex cell, const QPoint& globalPosition) {
    const int column = session_.beginEntry(cell);
    if (column < 0) return;
    const int item = numberMenus_->popUp(column, session_.offeredEntries(column), globalPosition);
    if (item > 0) session_.chooseEntry(item);
    session_.endEntry();
}

void BingoCardWindow::tell(Notice notice) {
    if (notice != Notice::PleaseGetHost) return;
    ShowMessage(this, QMessageBox::Information, tr("Please Get Host"));
}

void BingoCardWindow::showProblem(const QString& message) {
    ShowMessage(this, QMessageBox::Warning, message);
}

// A send that failed, or waits in the chat library's queue, is told on the
// status line, not in a message box that would hold up the polls; it stays
// until a later send goes out.
void BingoCardWindow::showSendReport(const SendReport& report) {
    QStatusBar* line = statusBar();
    if (report.sent()) {
        if (!lastUnsentText_.isEmpty() && line->currentMessage() == lastUnsentText_)
            line->clearMessage();
        lastUnsentText_.clear();
        return;
    }
    lastUnsentText_ = report.waiting() ? SendWaitingText(report) : SendFailureText(report);
    if (line->currentMessage() != lastUnsentText_) line->showMessage(lastUnsentText_);
}

// A claim or registration still in the chat library's queue would be lost
// by closing: the player is asked first.
bool BingoCardWindow::mayQuit() {
    const std::optional<SendReport> unsent = session_.unsentMessage();
    return !unsent || AskQuitWithUnsent(this, *unsent);
}

void BingoCardWindow::bringToFront() {
    QWidget* front = this;
    if (isHidden()) {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->parentWidget() == this && top->isVisible()) front = top;
    }
    front->setWindowState(front->windowState() & ~Qt::WindowMinimized);
    front->show();
    front->raise();
    front->activateWindow();
}

void BingoCardWindow::setPasswordStore(PasswordStore& store) {
    passwordStore_ = &store;
    connector_->setStore(store);
}

void BingoCardWindow::showChatRoomDialog() {
    ChatRoomDialog dialog(*connector_, *passwordStore_, this);
    dialog.exec();
}

void BingoCardWindow::showCalledWindow() {
    if (!called_) called_ = new CalledWindow(session_.registry(), this);
    called_->show();
    called_->raise();
}

// The JackPot editor takes the main window's place until its "Ok".
void BingoCardWindow::showJackPotEditor() {
    if (!editors_.showJackPotEditor) return;
    editors_.showJackPotEditor();
    hide();
}

// The close box, "Exit" and "Close" all end here: the chat link stops and
// every other window closes. Nothing is saved. While a message waits to be
// sent the player may choose to wait instead, and the program runs on.
void BingoCardWindow::closeEvent(QCloseEvent* event) {
    if (!closed_ && !mayQuit()) {
        event->ignore();
        return;
    }
    event->accept();
    if (closed_) return;
    closed_ = true;
    saveSettings();
    session_.shutDown();
    if (called_) called_->close();
    if (editors_.closeAll) editors_.closeAll();
    emit closed();
}
