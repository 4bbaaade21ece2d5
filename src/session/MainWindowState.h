#pragma once
// Everything the main window "Bingo Card" shows that is not the card, the
// called-number registry or the overlays: the host, the two game selectors,
// which buttons are enabled, auto mode, and the hidden working values. The
// window mirrors this model; `changed` fires only when a value really changed.

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>

inline const QString kSelectOne = QStringLiteral("<Select One>");

// Auto mode: while on, the poll timer runs, "Auto Get Numbers" is checked and
// the auto button reads "Auto On"; all three show this one value.
enum class AutoMode { Off, On };

struct MainWindowValues {
    QString host;                       // txtHost; empty = no host known
    QString bingoGameText = kSelectOne; // Combo1's text
    QString jackPotGameText = kSelectOne;  // Combo2's text
    QStringList bingoGameNames;         // Combo1's list, item i = store record i
    QStringList jackPotGameNames;       // Combo2's list

    bool bingoSelectorEnabled = true;   // Combo1
    bool jackPotSelectorEnabled = true; // Combo2
    bool clearCardEnabled = true;       // Command3
    bool newCardEnabled = true;         // Command4
    bool getNumbersEnabled = true;      // Command9

    AutoMode autoMode = AutoMode::Off;

    bool cardRegisteredVisible = false; // Label21 "Card Registered"
    QString registrationMessage;        // Text1: the last registration built
    bool stayOnTop = true;              // mnuStay

    std::array<QString, 8> bingoRemaining;  // Bingo(0..7): remaining cells per orientation
    QString jackPotRemaining;               // JackPot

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
