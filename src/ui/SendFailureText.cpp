#include "ui/SendFailureText.h"

#include <QCoreApplication>

namespace {

QString tr(const char* text) { return QCoreApplication::translate("SendFailureText", text); }

QString what(SentText text) {
    switch (text) {
    case SentText::BingoClaim: return tr("The Bingo claim");
    case SentText::JackPotClaim: return tr("The JackPot claim");
    case SentText::Registration: return tr("The card registration");
    }
    return {};
}

QString why(const SendReport& report) {
    switch (report.status) {
    case LinkStatus::Done: break;
    case LinkStatus::Refused: return tr("the chat library refused it (status -1)");
    case LinkStatus::StayedBusy:
        return tr("the chat library stayed busy (it kept answering \"%1\")").arg(report.lastLibraryStatus);
    case LinkStatus::NotStarted: return tr("the chat link is not running");
    }
    return {};
}

QString next(const SendReport& report) {
    if (report.automatic) return tr("It is claimed again at the next check.");
    switch (report.text) {
    case SentText::BingoClaim: return tr("Press Bingo to try again.");
    case SentText::JackPotClaim: return tr("Press JackPot to try again.");
    case SentText::Registration: return tr("Press Register Card to try again.");
    }
    return {};
}

}  // namespace

QString SendFailureText(const SendReport& report) {
    const QString host = report.host.isEmpty() ? tr("(no host)") : report.host;
    return tr("%1 was NOT sent to %2: %3. %4")
        .arg(what(report.text), host, why(report), next(report));
}
