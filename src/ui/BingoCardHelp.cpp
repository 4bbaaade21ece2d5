// The main window's Help menu: "How to Play" and "About Quorvane".

#include "ui/BingoCardWindow.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

QString HowToPlayText() {
    // The whole page is one string under the "HowToPlay" context, so translators receive its HTML
    // markup along with the words.
    return QCoreApplication::translate(
        "HowToPlay",
        "<h3>How to Play</h3>"
        "<p>Quorvane reads the chat room where a host runs bingo. Type the host's name in "
        "<b>Host</b> or press <b>Get Host</b>, pick the games in <b>Bingo Game</b> and "
        "<b>JackPot Game</b>, then press <b>Auto Off</b> to let Quorvane follow the calls "
        "(it reads <b>Auto On</b> while it does). <b>Get Numbers</b> (F5) reads the calls "
        "once.</p>"
        "<h4>The colours</h4>"
        "<ul><li><b>Red</b>, bold and ringed: a marked number (the centre free space is "
        "always marked).</li>"
        "<li><b>Green</b>: the cells of the chosen game's pattern.</li>"
        "<li><b>Light blue</b>: a completed line; each of its five cells keeps its red and "
        "gets a light blue border.</li>"
        "<li><b>Yellow</b>: a cell you may mark by clicking it.</li></ul>"
        "<h4>Your own card</h4>"
        "<p>Right-click a cell (or press the menu key on it) to choose its number by hand; "
        "start with the B column. Click a cell (or press Space) to mark or unmark it. The "
        "arrow keys move between cells.</p>"
        "<h4>The buttons</h4>"
        "<ul><li><b>Register Card</b> sends your card's numbers to the host, who can then "
        "check your claims; the card can no longer be changed until it is cleared.</li>"
        "<li><b>Bingo</b> and <b>JackPot</b> claim a win by hand, in case the automatic "
        "claim did not go out.</li>"
        "<li><b>JackPot Off</b> stops playing for the JackPot.</li>"
        "<li><b>Settings &rarr; Recover</b> brings back the card, its marks and the calls "
        "as they were last saved, for example after a restart.</li></ul>"
        "<p>A claim or registration that does not reach the host is told on the status "
        "line at the bottom of the window, with the reason. Nothing then looks sent: the "
        "game stays chosen, auto mode stays on, and the automatic claim is tried again at "
        "the next check.</p>");
}

}  // namespace

// The dialog lives on the stack: exec blocks until it closes, and then it is destroyed with the
// widgets it owns.
void BingoCardWindow::showHowToPlay() {
    QDialog dialog(this);
    // The object name lets findChild and style sheets pick out this dialog.
    dialog.setObjectName(QStringLiteral("HowToPlay"));
    dialog.setWindowTitle(tr("How to Play"));
    // The layout, the page and the buttons are all parented to the dialog, so they go when it
    // does.
    auto* layout = new QVBoxLayout(&dialog);
    auto* page = new QTextBrowser(&dialog);
    page->setHtml(HowToPlayText());
    layout->addWidget(page);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    // Close has the reject role, so pressing it, like Escape, emits rejected and ends exec.
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // The size is set in font units so that it follows the font: with 7-pixel characters and
    // 16-pixel lines the dialog is 420 by 480 pixels.
    dialog.resize(dialog.fontMetrics().averageCharWidth() * 60, dialog.fontMetrics().height() * 30);
    dialog.exec();
}

// The program's icon, its version, where it lives and where to report a bug.
void BingoCardWindow::showAbout() {
    QMessageBox box(this);
    box.setObjectName(QStringLiteral("About"));
    box.setWindowTitle(tr("About Quorvane"));
    // A null application icon gives a null pixmap, and the box then shows no icon.
    box.setIconPixmap(QApplication::windowIcon().pixmap(64));
    // Rich text is set explicitly, so the heading and links are rendered rather than shown as
    // tags.
    box.setTextFormat(Qt::RichText);
    // The three-argument arg fills %1 to %3 in one pass, so a percent sign inside the version or
    // addresses is not replaced again; %2 and %3 each appear twice.
    box.setText(tr("<h3>Quorvane %1</h3>"
                   "<p>Plays bingo beside your chat client: reads the host's calls, marks your card "
                   "and claims your wins.</p>"
                   "<p>Homepage: <a href=\"%2\">%2</a><br>"
                   "Report a bug: <a href=\"%3\">%3</a></p>"
                   "<p>Licensed under the MIT License.</p>")
                    .arg(QCoreApplication::applicationVersion(), QStringLiteral(QUORVANE_HOMEPAGE),
                         QStringLiteral(QUORVANE_BUG_ADDRESS)));
    // Close is the only button; exec returns when it is pressed or the box is dismissed.
    box.setStandardButtons(QMessageBox::Close);
    box.exec();
}
