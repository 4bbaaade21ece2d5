#pragma once
// Everything the main window "Bingo Card" shows that is not the card, the
// called-number registry or the overlays: the host, the two game selectors,
// which buttons are enabled, auto mode, and the hidden working values. The
// window mirrors this model; `changed` fires only when a value really changed.

#include "wincheck/ToGo.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>

inline const QString kSelectOne = QStringLiteral("<Select One>");

// Auto mode: while on, the poll timer runs, "Auto Get Numbers" is checked and
// the auto button reads "Auto On"; all three show this one value.
enum class AutoMode { Off, On };

struct MainWindowValues {
    QString host;                          // empty = no host known
    QString bingoGameText = kSelectOne;    // the Bingo selector's text
    QString jackPotGameText = kSelectOne;  // the JackPot selector's text
    QStringList bingoGameNames;            // the Bingo selector's list, item i = store record i
    QStringList jackPotGameNames;          // the JackPot selector's list

    bool bingoSelectorEnabled = true;
    bool jackPotSelectorEnabled = true;
    bool clearCardEnabled = true;
    bool newCardEnabled = true;
    bool getNumbersEnabled = true;

    AutoMode autoMode = AutoMode::Off;

    bool cardRegisteredVisible = false;    // "Card Registered" shown
    QString registrationMessage;           // the last registration built
    bool stayOnTop = true;

    // Required cells still missing: per orientation of the Bingo game being
    // played, and of the JackPot.
    OrientationFlags bingoRemaining{};
    CellFlags jackPotRemaining;

    int lastCall = 0;  // the last new call, 1..75; 0 before the first
    // How far the card is from the Bingo game and the JackPot being followed.
    ToGo bingoToGo;
    ToGo jackPotToGo;

    bool operator==(const MainWindowValues&) const = default;
};

class MainWindowState : public QObject {
    Q_OBJECT
public:
    explicit MainWindowState(QObject* parent = nullptr) : QObject(parent) {}

    const MainWindowValues& values() const { return values_; }

    // Applies `edit` to a copy and publishes it only if something changed.
    template <typename Edit>
    void update(Edit edit) {
        MainWindowValues next = values_;
        edit(next);
        if (next == values_) return;
        values_ = std::move(next);
        emit changed();
    }

signals:
    void changed();

private:
    MainWindowValues values_;
};
