/*
 * Asks whether to quit while a claim or registration is still unsent. The wording follows the kind
 * of text and names its host. question() builds the sentence, and AskQuitWithUnsent shows it
 * modally and reports whether Quit was clicked.
 */
#include "ui/UnsentQuitQuestion.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The texts' context in the translations: lupdate reads it from the class of tr().
struct UnsentQuitQuestion {
    Q_DECLARE_TR_FUNCTIONS(UnsentQuitQuestion)
};

QString question(const SendReport& unsent) {
    switch (unsent.text) {
    case SentText::BingoClaim:
        return UnsentQuitQuestion::tr("A Bingo claim to %1 has not been sent yet. Quit anyway?").arg(unsent.host);
    case SentText::JackPotClaim:
        return UnsentQuitQuestion::tr("A JackPot claim to %1 has not been sent yet. Quit anyway?").arg(unsent.host);
    case SentText::Registration: break;
    }
    // Registration breaks out to here, as does any other value.
    return UnsentQuitQuestion::tr("The card registration to %1 has not been sent yet. Quit anyway?").arg(unsent.host);
}

}  // namespace

bool AskQuitWithUnsent(QWidget* parent, const SendReport& unsent) {
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(), question(unsent),
                    QMessageBox::NoButton, parent);
    QPushButton* quit = box.addButton(UnsentQuitQuestion::tr("&Quit"), QMessageBox::DestructiveRole);
    QPushButton* wait = box.addButton(UnsentQuitQuestion::tr("&Wait"), QMessageBox::RejectRole);
    // Wait is both the default and the Escape button, so Enter and Escape both keep the program
    // open.
    box.setDefaultButton(wait);
    box.setEscapeButton(wait);
    box.exec();
    // Every answer except the Quit button gives false.
    return box.clickedButton() == quit;
}
