/*
 * Sorts a private message into a PlayerRequest by trying the forms in a fixed order: the exact
 * claims, then the registration as a program sends it, then the typed words, then the near misses.
 * The first form that matches wins, and anything left is Other.
 */
#include "host/PlayerRequest.h"

#include "host/RegistrationCheck.h"

#include "calling/CardRegistration.h"
#include "calling/HostPhrases.h"
#include "textio/Windows1252.h"

namespace {

// The letters of a text alone, in lower case: "*** Bingo ***!" reads "bingo".
QString lettersOf(const QString& text) {
    QString letters;
    for (const QChar c : text)
        if (c.isLetter()) letters += c.toLower();
    return letters;
}

bool isWord(const QString& text, QLatin1StringView word) {
    QString trimmed = text.trimmed().toLower();
    // One leading "!" is allowed, so "!help" and " HELP " both read as help.
    if (trimmed.startsWith(u'!')) trimmed.remove(0, 1);
    return trimmed == word;
}

}  // namespace

PlayerRequest ReadPlayerRequest(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed == QLatin1String(calling::kBingoClaim)) return PlayerRequest::BingoClaim;
    if (trimmed == QLatin1String(calling::kJackpotClaim)) return PlayerRequest::JackPotClaim;
    // The registration is tested on the text's Windows-1252 bytes.
    if (calling::isRegistration(windows1252::encode(text).toStdString())) return PlayerRequest::Registration;
    if (isWord(text, QLatin1StringView("help"))) return PlayerRequest::Help;
    if (isWord(text, QLatin1StringView("card"))) return PlayerRequest::Card;
    if (isWord(text, QLatin1StringView("calls"))) return PlayerRequest::Calls;
    // "Bingo 01 02 …" is a registration typed with a plain i, not a claim.
    if (!MeantRegistration(text).isEmpty()) return PlayerRequest::RegistrationMisspelt;
    const QString letters = lettersOf(text);
    // Only letters count here, so "B-I-N-G-O!!" reads as a misspelt claim, while any extra word
    // makes the message Other.
    if (letters == u"bingo") return PlayerRequest::ClaimMisspelt;
    if (letters == u"jackpot") return PlayerRequest::JackPotMisspelt;
    return PlayerRequest::Other;
}
