#include "host/ClaimCheck.h"

#include "card/Card.h"

ClaimCheck CheckClaim(const BuiltInGame& game, const CardNumbers* card, const QStringList& called) {
    if (!card) return {};
    Card marked;
    for (CellIndex cell = 0; cell < kCellCount; ++cell) marked.SetCellNumber(cell, (*card)[cell]);
    marked.ResetMarks();
    bool complete = BuiltInGameWon(game, TallyLines(marked));
    for (const QString& number : called) {
        marked.MarkNumber(number);
        complete = complete || BuiltInGameWon(game, TallyLines(marked));
    }
    return {complete ? ClaimVerdict::Complete : ClaimVerdict::NotComplete, TallyLines(marked)};
}
