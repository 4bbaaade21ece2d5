#pragma once
// The Bingo game editor's state: the pattern being drawn, the twisted flag and
// the eight orientation grids, and the Bingo store. What it shows and edits
// never reaches the game being played; the session arms that from the store.

#include "games/GameEditorBase.h"
#include "games/GameRecords.h"
#include "games/GameStore.h"
#include "games/Orientations.h"
#include "games/RequiredFlags.h"

#include <QList>

class BingoGameEditor : public GameEditorBase {
    Q_OBJECT
public:
    explicit BingoGameEditor(const QString& folder, QObject* parent = nullptr);

    // Check1. Changing it recomputes the orientation grids from the pattern
    // (twisted) or clears them (not twisted).
    bool twisted() const { return twisted_; }
    void setTwisted(bool twisted);

    // Label4..Label11; orientation 1 is the pattern as drawn. Every cell holds
    // the system window-background colour until first cleared or filled.
    const OrientationGrids& orientations() const { return orientations_; }

    const QList<BingoGameRecord>& records() const { return records_; }
    int recordCount() const override { return static_cast<int>(records_.size()); }
    QString recordName(int position) const override { return records_[position].name; }

    EditorOutcome addGame() override;
    EditorOutcome changeGame() override;
    void clearGame() override;
    EditorOutcome ok() override;

    // The record's name, pattern, twisted flag and grids as a selection
    // shows them (a twisted game's orientations computed afresh).
    void showGame(int position) override;

signals:
    void twistedChanged(bool twisted);
    void orientationsChanged();

protected:
    void loadRecords() override;
    void resetKindState() override;

private:
    BingoGameRecord recordFromEditor() const;
    void clearGrids();
    void setTwistedFlag(bool twisted);
    void setOrientations(const OrientationGrids& grids);
    EditorOutcome save();

    bool twisted_ = false;
    OrientationGrids orientations_;
    QList<BingoGameRecord> records_;
    StoreBasis basis_;  // the records kept as read, and whether the file may be replaced
};
