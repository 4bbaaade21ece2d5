#pragma once
// The JackPot game editor's state: the pattern being drawn and the JackPot
// store. What it shows and edits never reaches the JackPot being played; the
// session arms that from the store.

#include "games/GameEditorBase.h"
#include "games/GameRecords.h"
#include "games/GameStore.h"

#include <QList>

class JackPotGameEditor : public GameEditorBase {
    Q_OBJECT
public:
    explicit JackPotGameEditor(const QString& folder, QObject* parent = nullptr);

    const QList<JackPotGameRecord>& records() const { return records_; }
    int recordCount() const override { return static_cast<int>(records_.size()); }
    QString recordName(int position) const override { return records_[position].name; }

    EditorOutcome addGame() override;
    EditorOutcome changeGame() override;
    void clearGame() override;
    EditorOutcome ok() override;

    // The record's name and pattern.
    void showGame(int position) override;

protected:
    void loadRecords() override;
    void resetKindState() override;

private:
    EditorOutcome save();

    QList<JackPotGameRecord> records_;
    StoreBasis basis_;  // the records kept as read, and whether the file may be replaced
};
