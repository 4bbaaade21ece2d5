#pragma once
// The player's own preferences, kept between runs in the desktop's settings
// store (~/.config/quorvane/quorvane.conf): where the main window stood and
// how large it was, "Stay On Top", "Read Calls Aloud", the host, the last
// Bingo and JackPot games chosen and whether the chat pane shows. The chat room's settings are the chat
// library's, not these.

#include <QByteArray>
#include <QString>

#include <optional>

class QSettings;

struct PlayerSettings {
    QByteArray geometry;  // QWidget::saveGeometry(); empty: the window's own size
    bool stayOnTop = true;
    bool readCallsAloud = false;
    QString host;
    QString bingoGame;    // empty: none chosen yet
    QString jackPotGame;
    // The player's choice of View > Chat; none made yet: shown in an IRC room.
    std::optional<bool> chatShown;

    bool operator==(const PlayerSettings&) const = default;
};

// The store the program keeps them in.
QSettings OpenPlayerSettingsStore();

// Missing or damaged entries read as their defaults.
PlayerSettings LoadPlayerSettings(QSettings& store);
void SavePlayerSettings(QSettings& store, const PlayerSettings& settings);
