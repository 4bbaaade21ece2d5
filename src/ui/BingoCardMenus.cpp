// The main window's menu bar (File, View, Settings, Game, Help) and the card-file
// commands of the File menu.

#include "ui/BingoCardWindow.h"

#include "ui/CallSpeaker.h"
#include "ui/ControlNames.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>

namespace {

// Adds the titled menu to the bar and gives it an object name, so it can be looked up by name like
// the window's other controls.
QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& title) {
    QMenu* menu = bar->addMenu(title);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

// An empty default key sequence leaves the item without a shortcut; the caption's ampersand still
// gives it a mnemonic.
QAction* AddItem(QMenu* menu, const char* name, const QString& caption,
                 const QKeySequence& shortcut = QKeySequence()) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    return action;
}

// Separators are named too, so every entry of a menu can be looked up by name.
void AddSeparator(QMenu* menu, const char* name) {
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

}  // namespace

// Each builder appends to the bar in turn, so this order is the left-to-right order of the menus.
void BingoCardWindow::buildMenus() {
    buildFileMenu();
    buildViewMenu();
    buildSettingsMenu();
    buildGameMenu();
    buildHelpMenu();
}

void BingoCardWindow::buildFileMenu() {
    QMenu* file = AddMenu(menuBar(), "mnuFile", tr("&File"));
    connect(AddItem(file, "mnuSave", tr("&Save Card"), QKeySequence::Save), &QAction::triggered, this,
            &BingoCardWindow::saveCard);
    connect(AddItem(file, "mnuLoad", tr("&Load Card"), QKeySequence::Open), &QAction::triggered, this,
            &BingoCardWindow::loadCard);
    AddSeparator(file, "mnuSpace");
    // Exit goes through close(), so closeEvent asks about any unsent message and saves settings as
    // the close box does.
    connect(AddItem(file, "mnuExit", tr("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_Q)),
            &QAction::triggered, this, &QWidget::close);
}

// The choice is the player's from the first click on, kept between runs.
void BingoCardWindow::buildViewMenu() {
    QMenu* view = AddMenu(menuBar(), "mnuView", tr("&View"));
    // Kept as a member so showChatPane can set the check mark when the pane is shown from the
    // stored settings.
    chatMenu_ = AddItem(view, "mnuChat", tr("&Chat"));
    chatMenu_->setCheckable(true);
    // triggered fires only on the player's action, not on setChecked, so chatShownChoice_ records
    // only the player's own choice.
    connect(chatMenu_, &QAction::triggered, this, [this](bool checked) {
        chatShownChoice_ = checked;
        showChatPane(checked);
    });
}

// The two check marks follow the session: a trigger asks for the change and
// showState() puts the mark where the session says.
void BingoCardWindow::buildSettingsMenu() {
    QMenu* settings = AddMenu(menuBar(), "mnuSettings", tr("&Settings"));
    stayOnTop_ = AddItem(settings, "mnuStay", tr("Stay On &Top"));
    stayOnTop_->setCheckable(true);
    // Qt has already flipped the mark; showState then sets it to what the session reports, so a
    // refused change puts the mark back.
    connect(stayOnTop_, &QAction::triggered, this, [this](bool checked) {
        session_.keepWindowOnTop(checked);
        showState();
    });
    AddSeparator(settings, "mnuSetSpace");
    // F6 belongs to the auto button; the menu item shows it as a reminder.
    autoMenu_ = AddItem(settings, "mnuAuto", tr("&Auto Get Numbers") + QStringLiteral("\tF6"));
    autoMenu_->setCheckable(true);
    connect(autoMenu_, &QAction::triggered, this, [this] {
        session_.toggleAutoModeOnly();
        showState();
    });
    // Off until the player turns it on: a voice should not surprise anyone.
    readCalls_ = AddItem(settings, "mnuReadCalls", tr("Read &Calls Aloud"));
    readCalls_->setCheckable(true);
    // toggled, not triggered: it also fires when restoreSettings checks the item, so the speaker
    // starts in the stored state.
    connect(readCalls_, &QAction::toggled, speaker_, &CallSpeaker::setReading);
    AddSeparator(settings, "mnuSpaceJP");
    connect(AddItem(settings, "mnuJackpotOff", tr("&JackPot Off")), &QAction::triggered,
            this, [this] { session_.jackPotOff(); });
    AddSeparator(settings, "mnuSpace2");
    connect(AddItem(settings, "mnuRecover", tr("&Recover")), &QAction::triggered, this,
            &BingoCardWindow::recover);
    AddSeparator(settings, "mnuSpaceChat");
    // The object name comes from a shared constant rather than a literal here.
    connect(AddItem(settings, chatroomnames::Menu, tr("C&hat Room…")), &QAction::triggered, this,
            &BingoCardWindow::showChatRoomDialog);
}

void BingoCardWindow::buildGameMenu() {
    QMenu* game = AddMenu(menuBar(), "mnuGame", tr("&Game"));
    connect(AddItem(game, "mnuBingo", tr("&Bingo Game")), &QAction::triggered, this,
            [this] {
                // The callable is checked before the call, because it is empty until
                // setEditorWindows has run.
                if (editors_.showBingoEditor) editors_.showBingoEditor();
            });
    AddSeparator(game, "mnuSpaceing");
    connect(AddItem(game, "mnuJackpot", tr("&JackPot Game")), &QAction::triggered, this,
            &BingoCardWindow::showJackPotEditor);
    AddSeparator(game, "mnuSpppaaccing");
    connect(AddItem(game, "mnuCalled", tr("&Numbers Called")), &QAction::triggered, this,
            &BingoCardWindow::showCalledWindow);
}

void BingoCardWindow::buildHelpMenu() {
    QMenu* help = AddMenu(menuBar(), "mnuHelp", tr("&Help"));
    connect(AddItem(help, "mnuHowToPlay", tr("&How to Play"), QKeySequence::HelpContents),
            &QAction::triggered, this, &BingoCardWindow::showHowToPlay);
    AddSeparator(help, "mnuHelpSpace");
    connect(AddItem(help, "mnuAbout", tr("&About Quorvane")), &QAction::triggered, this,
            &BingoCardWindow::showAbout);
    // Goes to the application's standard Qt about box rather than to this window.
    connect(AddItem(help, "mnuAboutQt", tr("About &Qt")), &QAction::triggered, qApp,
            &QApplication::aboutQt);
}

// One dialog setting serves both commands: each starts from the file last
// chosen in either.
QString BingoCardWindow::chooseCardFile(bool forSaving) {
    // For example, after a save to a.crd, the next Load dialog opens with a.crd selected; with no
    // file chosen yet in this run, it opens in the session's folder.
    QFileDialog dialog(this, forSaving ? tr("Save Card") : tr("Load Card"));
    dialog.setNameFilter(tr("Bingo Card Files (*.crd)"));
    // A typed name such as night is saved as night.crd.
    dialog.setDefaultSuffix(QStringLiteral("crd"));
    dialog.setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving may name a new file, while loading accepts only a file that exists.
    dialog.setFileMode(forSaving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (lastCardPath_.isEmpty())
        dialog.setDirectory(session_.folder());
    else
        dialog.selectFile(lastCardPath_);
    // A cancel returns an empty string, which the callers treat as doing nothing, and leaves
    // lastCardPath_ unchanged.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    lastCardPath_ = dialog.selectedFiles().constFirst();
    return lastCardPath_;
}

void BingoCardWindow::saveCard() {
    const QString path = chooseCardFile(true);
    if (path.isEmpty()) return;
    const FileOutcome outcome = session_.saveCard(path);
    // Success shows nothing; only a failure gets the session's message in a warning box.
    if (!outcome.ok) showProblem(outcome.message);
}

void BingoCardWindow::loadCard() {
    const QString path = chooseCardFile(false);
    if (path.isEmpty()) return;
    const FileOutcome outcome = session_.loadCard(path);
    if (!outcome.ok) showProblem(outcome.message);
}

// No dialog here: the session chooses what to recover from, and only a failure is reported.
void BingoCardWindow::recover() {
    const FileOutcome outcome = session_.recover();
    if (!outcome.ok) showProblem(outcome.message);
}
