/*
 * Composes one failure sentence from three parts joined with the host: what names the text that
 * was not sent, why turns the link status into a cause, and next says how it will be retried.
 * Every string uses the SendFailure translation context.
 */
#include "ui/SendFailureText.h"

#include <QCoreApplication>

namespace {

// The texts' context in the translations: lupdate reads it from the class of tr().
struct SendFailure {
    Q_DECLARE_TR_FUNCTIONS(SendFailure)
};

QString what(SentText text) {
    switch (text) {
    case SentText::BingoClaim: return SendFailure::tr("The Bingo claim");
    case SentText::JackPotClaim: return SendFailure::tr("The JackPot claim");
    case SentText::Registration: return SendFailure::tr("The card registration");
    }
    return {};
}

QString why(const SendReport& report) {
    switch (report.status) {
    case LinkStatus::Done:
        // Taken, then dropped from the library's queue before it could leave.
        return SendFailure::tr("the chat library dropped it before it reached the server");
    case LinkStatus::Refused: return SendFailure::tr("the chat library refused it (status -1)");
    case LinkStatus::StayedBusy:
        // The library's last status is shown as it stands, inside quotes.
        return SendFailure::tr("the chat library stayed busy (it kept answering \"%1\")")
            .arg(report.lastLibraryStatus);
    case LinkStatus::NotStarted: return SendFailure::tr("the chat link is not running");
    }
    return {};
}

QString next(const SendReport& report) {
    // An automatic send is retried by the program, so it gets no button hint whatever the text
    // was.
    if (report.automatic) return SendFailure::tr("It is claimed again at the next check.");
    switch (report.text) {
    case SentText::BingoClaim: return SendFailure::tr("Press Bingo to try again.");
    case SentText::JackPotClaim: return SendFailure::tr("Press JackPot to try again.");
    case SentText::Registration: return SendFailure::tr("Press Register Card to try again.");
    }
    return {};
}

}  // namespace

QString SendFailureText(const SendReport& report) {
    // An empty host gets a placeholder so the sentence still reads; a manual Bingo claim refused
    // for host "caller" reads "The Bingo claim was NOT sent to caller: the chat library refused it
    // (status -1). Press Bingo to try again."
    const QString host = report.host.isEmpty() ? SendFailure::tr("(no host)") : report.host;
    return SendFailure::tr("%1 was NOT sent to %2: %3. %4")
        .arg(what(report.text), host, why(report), next(report));
}
