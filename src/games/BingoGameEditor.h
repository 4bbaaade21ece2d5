#pragma once
// The Bingo game editor's state: the pattern being drawn, the twisted flag and
// the eight orientation grids, the Bingo store, and the required-cell flags
// that a selection arms for the win checker. Also runs SelectBingoGame, which
// both the main window's and the editor's own selectors use.

#include "games/GameEditorBase.h"
#include "games/GameRecords.h"
#include "games/GameStore.h"
#include "games/Orientations.h"
#include "games/RequiredFlags.h"

#include <QList>

class Card;
class EventPump;

class BingoGameEditor : public GameEditorBase {
    Q_OBJECT
public:
    BingoGameEditor(const QString& folder, Card& card, EventPump& pump, QObject* parent = nullptr);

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

    // Read and worn down by the win checker; only a selection re-arms them.
    const OrientationFlags& requiredFlags() const { return flags_; }
    OrientationFlags& requiredFlags() { return flags_; }

    // True while a twisted game's orientations flash on the card. The red
    // cells then are not called numbers, so no win check should run.
    bool previewShowing() const { return previewDepth_ > 0; }

    EditorOutcome addGame();
    EditorOutcome changeGame();
    void clearGame();
    EditorOutcome ok();

    // Loads record `position` into the editor, arms the flags and previews the
    // pattern on the card. A position with no record changes nothing.
    void SelectBingoGame(int position);

signals:
    void twistedChanged(bool twisted);
    void orientationsChanged();
    void previewShowingChanged(bool showing);

protected:
    void loadRecords() override;
    void resetKindState() override;
    void selectGame(int position) override { SelectBingoGame(position); }

private:
    BingoGameRecord recordFromEditor() const;
    void clearGrids();
    void setTwistedFlag(bool twisted);
    void setOrientations(const OrientationGrids& grids);
    void showRecord(const BingoGameRecord& record);
    void armRequiredFlags();
    void setRequiredFlags(const OrientationFlags& flags);
    bool showTwistedPreview(unsigned selection);
    void setPreviewDepth(int depth);
    EditorOutcome save();

    Card& card_;
    EventPump& pump_;
    bool twisted_ = false;
    OrientationGrids orientations_;
    QList<BingoGameRecord> records_;
    StoreBasis basis_;  // the records kept as read, and whether the file may be replaced
    OrientationFlags flags_{};
    int previewDepth_ = 0;
    unsigned selectionCount_ = 0;
};
