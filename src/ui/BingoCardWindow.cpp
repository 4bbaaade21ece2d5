#include "ui/BingoCardWindow.h"

#include "chat/CallRegistry.h"
#include "ui/CalledWindow.h"
#include "ui/CardFrame.h"
#include "ui/GameSelector.h"
#include "ui/NumberMenus.h"
#include "ui/StayOnTop.h"
#include "ui/Twips.h"
#include "ui/WindowFont.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Message boxes carry the application's name as their title.
QString MessageTitle() { return QCoreApplication::applicationName(); }

void MakeBold(QWidget* widget) {
    QFont bold = widget->font();
    bold.setBold(true);
    widget->setFont(bold);
}

}  // namespace

BingoCardWindow::BingoCardWindow(BingoSession& session, QWidget* parent)
    : QMainWindow(parent), session_(session) {
    setObjectName(QStringLiteral("BingoCard"));
    setWindowTitle(QStringLiteral("Bingo Card"));
    setFont(WindowFont());

    auto* client = new QWidget(this);
    client->setFixedSize(TwipsToPixels(2850), TwipsToPixels(4350));
    setCentralWidget(client);
    addCard(client);
    addButtons(client);
    addSelectors(client);
    addHostFrame(client);
    addCounters(client);
    buildMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    showState();
    connect(&session_.state(), &MainWindowState::changed, this, &BingoCardWindow::showState);
    connect(&session_, &BingoSession::fileProblem, this, &BingoCardWindow::showProblem);
}

void BingoCardWindow::addCard(QWidget* client) {
    auto* frame = new CardFrame(session_.card(), session_.overlays(), client);
    PlaceInTwips(frame, 120, 120, 1455, 1815);
    connect(frame, &CardFrame::cellClicked, this,
            [this](CellIndex cell) { session_.OnCellClick(cell); });
    connect(frame, &CardFrame::cellRightReleased, this, &BingoCardWindow::enterNumber);
    numberMenus_ = new NumberMenus(session_.entryMenus(), this);
}

QPushButton* BingoCardWindow::addButton(QWidget* client, const char* name, const QString& caption,
                                        QRect twips, Command command) {
    auto* button = new QPushButton(caption, client);
    button->setObjectName(QString::fromLatin1(name));
    PlaceInTwips(button, twips);
    // Straight to the session's slot: a lambda holding the member pointer was
    // miscompiled by g++ 12 under the sanitizers (it called through a wrong
    // object).
    if (command) connect(button, &QPushButton::clicked, &session_, command);
    return button;
}

void BingoCardWindow::addButtons(QWidget* client) {
    clearCard_ = addButton(client, "Command3", QStringLiteral("Clear Card"), {1680, 240, 1095, 255},
                           &BingoSession::ClearCard);
    newCard_ = addButton(client, "Command4", QStringLiteral("New Card"), {1680, 600, 1095, 255},
                         &BingoSession::NewCardClicked);
    getNumbers_ = addButton(client, "Command9", QStringLiteral("Get Numbers"),
                            {1680, 960, 1095, 255}, nullptr);
    connect(getNumbers_, &QPushButton::clicked, this, [this] { tell(session_.GetNumbers()); });
    addButton(client, "Command7", QStringLiteral("Register Card"), {1680, 1320, 1095, 375},
              &BingoSession::RegisterCard);
    autoButton_ = addButton(client, "Command6", QString(), {1680, 1800, 1095, 255}, nullptr);
    connect(autoButton_, &QPushButton::clicked, this, [this] { tell(session_.AutoButton()); });
    QPushButton* closeButton =
        addButton(client, "Command8", QStringLiteral("Close"), {1680, 2160, 1095, 255}, nullptr);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    MakeBold(addButton(client, "Command1", QStringLiteral("Bingo"), {1680, 2520, 1095, 495},
                       &BingoSession::ClaimBingo));
    MakeBold(addButton(client, "Command2", QStringLiteral("JackPot"), {1680, 3120, 1095, 495},
                       &BingoSession::ClaimJackpot));
    addButton(client, "Command11", QStringLiteral("JackPot Off"), {1680, 3720, 1095, 255},
              &BingoSession::JackPotOff);
}

QLabel* BingoCardWindow::addLabel(QWidget* client, const char* name, const QString& caption,
                                  QRect twips) {
    auto* label = new QLabel(caption, client);
    label->setObjectName(QString::fromLatin1(name));
    PlaceInTwips(label, twips);
    return label;
}

// Each selector is named after its label, for screen readers and automation.
void BingoCardWindow::addSelectors(QWidget* client) {
    QLabel* bingoLabel =
        addLabel(client, "Label1", QStringLiteral("Bingo Game:"), {120, 1920, 1095, 255});
    bingoSelector_ = new GameSelector(QStringLiteral("Combo1"), bingoLabel->text(), client);
    PlaceInTwips(bingoSelector_, 50, 2160, 1575, 315);
    bingoLabel->setBuddy(bingoSelector_);
    connect(bingoSelector_, &GameSelector::itemChosen, this,
            [this](int position) { session_.ChooseBingoGame(position); });
    connect(bingoSelector_, &GameSelector::textTyped, this,
            [this](const QString& text) { session_.SetBingoGameText(text); });

    QLabel* jackPotLabel =
        addLabel(client, "Label2", QStringLiteral("JackPot Game:"), {120, 2450, 1215, 255});
    jackPotSelector_ = new GameSelector(QStringLiteral("Combo2"), jackPotLabel->text(), client);
    PlaceInTwips(jackPotSelector_, 50, 2640, 1575, 315);
    jackPotLabel->setBuddy(jackPotSelector_);
    connect(jackPotSelector_, &GameSelector::itemChosen, this,
            [this](int position) { session_.ChooseJackPotGame(position); });
    connect(jackPotSelector_, &GameSelector::textTyped, this,
            [this](const QString& text) { session_.SetJackPotGameText(text); });
}

void BingoCardWindow::addHostFrame(QWidget* client) {
    auto* frame = new QGroupBox(QStringLiteral("Host"), client);
    frame->setObjectName(QStringLiteral("Frame1"));
    PlaceInTwips(frame, 120, 3000, 1455, 975);
    host_ = new QLineEdit(frame);
    host_->setObjectName(QStringLiteral("txtHost"));
    host_->setAccessibleName(frame->title());
    PlaceInTwips(host_, 120, 240, 1215, 285);
    // Every change counts, typed or set through the accessibility interface;
    // showState() blocks its own.
    connect(host_, &QLineEdit::textChanged, this,
            [this](const QString& text) { session_.SetHostText(text); });
    addButton(frame, "Command5", QStringLiteral("Get Host"), {120, 600, 1215, 255},
              &BingoSession::GetHost);
}

// Each count stands to the right of its caption on the same row.
void BingoCardWindow::addCounters(QWidget* client) {
    addLabel(client, "Label5", QStringLiteral("Numbers Called"), {120, 4080, 1170, 255});
    calledCount_ = addLabel(client, "Label19", QString(), {1350, 4080, 210, 255});
    addLabel(client, "Label18", QStringLiteral("Numbers Left"), {1590, 4080, 1020, 255});
    numbersLeft_ = addLabel(client, "Label20", QString(), {2640, 4080, 210, 255});
    cardRegistered_ =
        addLabel(client, "Label21", QStringLiteral("Card Registered"), {1560, 0, 1215, 255});
    cardRegistered_->hide();

    showCounters();
    const CallRegistry& registry = session_.registry();
    connect(&registry, &CallRegistry::calledCountShownChanged, this,
            &BingoCardWindow::showCounters);
    connect(&registry, &CallRegistry::numbersLeftChanged, this, &BingoCardWindow::showCounters);
}

void BingoCardWindow::showCounters() {
    const CallRegistry& registry = session_.registry();
    if (calledCount_->text() != registry.CalledCountShown())
        calledCount_->setText(registry.CalledCountShown());
    if (numbersLeft_->text() != registry.NumbersLeft())
        numbersLeft_->setText(registry.NumbersLeft());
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

    if (autoButton_->text() != v.autoButtonCaption) autoButton_->setText(v.autoButtonCaption);
    if (autoMenu_->isChecked() != v.autoMenuChecked) autoMenu_->setChecked(v.autoMenuChecked);
    if (cardRegistered_->isHidden() == v.cardRegisteredVisible)
        cardRegistered_->setVisible(v.cardRegisteredVisible);
    followStayOnTop();
}

void BingoCardWindow::followStayOnTop() {
    const bool on = session_.state().values().stayOnTop;
    if (stayOnTop_->isChecked() != on) stayOnTop_->setChecked(on);
    SetStayOnTop(this, on);
}

// A right click on a cell: the session says which column's menu to pop up,
// if any; the pop-up's close is reported whether or not a number was chosen.
void BingoCardWindow::enterNumber(CellIndex cell, const QPoint& globalPosition) {
    const int column = session_.BeginEntry(cell);
    if (column < 0) return;
    const int item = numberMenus_->popUp(column, session_.OfferedEntries(column), globalPosition);
    if (item > 0) session_.ChooseEntry(item);
    session_.EndEntry();
}

void BingoCardWindow::tell(Notice notice) {
    if (notice != Notice::PleaseGetHost) return;
    QMessageBox box(QMessageBox::NoIcon, MessageTitle(), QStringLiteral("Please Get Host"),
                    QMessageBox::Ok, this);
    box.exec();
}

void BingoCardWindow::showProblem(const QString& message) {
    QMessageBox::warning(this, MessageTitle(), message);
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
// every other window closes. Nothing is saved.
void BingoCardWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (closed_) return;
    closed_ = true;
    session_.ShutDown();
    if (called_) called_->close();
    if (editors_.closeAll) editors_.closeAll();
    emit closed();
}
