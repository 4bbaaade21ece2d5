#include "ui/SendWaitingText.h"

#include <QCoreApplication>

namespace {

// The texts' context in the translations: lupdate reads it from the class of tr().
struct SendWaiting {
    Q_DECLARE_TR_FUNCTIONS(SendWaiting)
};

}  // namespace

QString SendWaitingText(const SendReport& report) {
    const bool claim = report.text != SentText::Registration;
    if (report.noConnection)
        return claim ? SendWaiting::tr("Claim waiting to be sent (no connection)")
                     : SendWaiting::tr("Card registration waiting to be sent (no connection)");
    return claim ? SendWaiting::tr("Claim waiting to be sent") : SendWaiting::tr("Card registration waiting to be sent");
}
