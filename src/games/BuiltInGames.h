#pragma once
// The twenty Bingo games the win checker knows by name. The Bingo editor
// refuses to change the stored records that carry these names.

#include <QString>
#include <QStringList>

const QStringList& BuiltInGameNames();

// Exact, case-sensitive comparison.
bool IsBuiltInGameName(const QString& name);
