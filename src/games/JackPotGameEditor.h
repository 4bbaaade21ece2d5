#pragma once
// The JackPot game editor's state: the pattern being drawn, the JackPot store,
// and the required-cell flags that a selection arms for the JackPot check.
// Also runs SelectJackPotGame for the main window's and its own selector.

#include "games/GameEditorBase.h"
#include "games/GameRecords.h"
#include "games/GameStore.h"
#include "games/RequiredFlags.h"

#include <QList>

class Card;

class JackPotGameEditor : public GameEditorBase {
    Q_OBJECT
public:
    JackPotGameEditor(const QString& folder, Card& card, QObject* parent = nullptr);

    const QList<JackPotGameRecord>& records() const { return records_; }
    int recordCount() const override { return static_cast<int>(records_.size()); }
    QString recordName(int position) const override { return records_[position].name; }

    // Read and worn down by the JackPot check; only a selection re-arms them.
    const CellFlags& requiredFlags() const { return flags_; }
    CellFlags& requiredFlags() { return flags_; }

    // Adds to the editor only; the store file is written by the next Change
    // or Ok.
    EditorOutcome addGame();
    EditorOutcome changeGame();
    void clearGame();
    EditorOutcome ok();

    // Loads record `position` into the editor and arms the flags; on the card
    // only the centre changes (red). A position with no record changes nothing.
    void SelectJackPotGame(int position);

protected:
    void loadRecords() override;
    void resetKindState() override;
    void selectGame(int position) override { SelectJackPotGame(position); }

private:
    void setRequiredFlags(const CellFlags& flags);
    EditorOutcome save();

    Card& card_;
    QList<JackPotGameRecord> records_;
    StoreBasis basis_;  // the records kept as read, and whether the file may be replaced
    CellFlags flags_{};
};
