/*
 * Reads and writes the player's preferences in the user-scope native QSettings store under fixed
 * keys. Each value read is checked: booleans must be the word true or false, and names must be one
 * short line. Anything else falls back to the PlayerSettings default. Saving writes every field
 * and syncs at once, and a chat choice not yet made is removed rather than stored.
 */
#include "ui/PlayerSettings.h"

#include <QSettings>

namespace {

const QString kGeometry = QStringLiteral("window/geometry");
const QString kStayOnTop = QStringLiteral("window/stayOnTop");
const QString kReadCallsAloud = QStringLiteral("play/readCallsAloud");
const QString kHost = QStringLiteral("play/host");
const QString kBingoGame = QStringLiteral("play/bingoGame");
const QString kJackPotGame = QStringLiteral("play/jackPotGame");
const QString kChatShown = QStringLiteral("window/chatShown");

// A value that is not of the expected type (a hand-edited file) counts as
// missing.
bool ReadBool(const QSettings& store, const QString& key, bool fallback) {
    // A missing key gives an invalid value and so the fallback.
    const QVariant value = store.value(key);
    if (!value.isValid()) return fallback;
    // The text is compared without regard to case, so a stored "True" reads as true, while "1" or
    // "yes" gives the fallback.
    const QString text = value.toString().toLower();
    if (text == QLatin1String("true")) return true;
    if (text == QLatin1String("false")) return false;
    return fallback;
}

// Names and hosts are one line of sensible length; anything else is not ours.
QString ReadName(const QSettings& store, const QString& key) {
    constexpr int kLongestName = 200;
    const QString text = store.value(key).toString();
    // A name over 200 characters or with a line break reads as empty, the same as a missing one.
    if (text.size() > kLongestName || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))
        return {};
    return text;
}

}  // namespace

QSettings OpenPlayerSettingsStore() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("quorvane"),
                     QStringLiteral("quorvane"));
}

PlayerSettings LoadPlayerSettings(QSettings& store) {
    PlayerSettings settings;
    // A missing geometry reads as an empty array.
    settings.geometry = store.value(kGeometry).toByteArray();
    // The struct's initial value serves as the fallback, so a damaged entry keeps the default.
    settings.stayOnTop = ReadBool(store, kStayOnTop, settings.stayOnTop);
    settings.readCallsAloud = ReadBool(store, kReadCallsAloud, settings.readCallsAloud);
    settings.host = ReadName(store, kHost);
    settings.bingoGame = ReadName(store, kBingoGame);
    settings.jackPotGame = ReadName(store, kJackPotGame);
    // Only a real true or false reads the same whatever the fallback.
    if (store.contains(kChatShown)) {
        const bool shown = ReadBool(store, kChatShown, true);
        // A stored "maybe" reads true with fallback true and false with fallback false, so
        // chatShown stays unset; "false" reads false both times and is taken.
        if (ReadBool(store, kChatShown, false) == shown) settings.chatShown = shown;
    }
    return settings;
}

void SavePlayerSettings(QSettings& store, const PlayerSettings& settings) {
    store.setValue(kGeometry, settings.geometry);
    store.setValue(kStayOnTop, settings.stayOnTop);
    store.setValue(kReadCallsAloud, settings.readCallsAloud);
    store.setValue(kHost, settings.host);
    store.setValue(kBingoGame, settings.bingoGame);
    store.setValue(kJackPotGame, settings.jackPotGame);
    // An unmade choice removes the key, so the next load leaves chatShown unset too.
    if (settings.chatShown)
        store.setValue(kChatShown, *settings.chatShown);
    else
        store.remove(kChatShown);
    // sync writes the values to permanent storage now, instead of on the store's own schedule.
    store.sync();
}
