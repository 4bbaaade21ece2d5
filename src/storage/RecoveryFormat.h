#pragma once
// The line formats of the three recovery files, as text, without files:
//   "Recover.bak"  for pools B, I, N, G, O in order, each number as a tag line
//                  "List1".."List5" and a line with the number; then "Text5"
//                  and a line with the called count, in decimal.
//   "Recover1.bak" the 25 marks in cell order, each as the colour it is
//                  painted in (see MarkColours.h), in print form.
//   "Recover2.bak" the 25 number texts in cell order, as they are.
// Readers return the reason a text is damaged; the caller names the file.

#include "card/CellIndex.h"
#include "card/Mark.h"
#include "card/NumberPools.h"
#include "storage/Loaded.h"

#include <QString>
#include <QStringList>

inline const QString kPoolsFileName = QStringLiteral("Recover.bak");
inline const QString kColoursFileName = QStringLiteral("Recover1.bak");
inline const QString kNumbersFileName = QStringLiteral("Recover2.bak");

struct PoolsAndCount {
    NumberPools::Pools pools;
    int calledCount = 0;
};

// "List1".."List5" and "Text5", the tags of "Recover.bak".
bool isRecoveryTag(const QString& text);

QStringList poolsFileLines(const NumberPools::Pools& pools, int calledCount);
QStringList coloursFileLines(const Grid<Mark>& marks);
QStringList numbersFileLines(const Grid<QString>& numbers);

// Each field is checked against the tags in order, on whatever the current
// value is at that point; a field that is no tag is passed over. A tag with
// no value after it, or a file without the called count, is damage. A count
// that is not a whole number counts as 0; one beyond the range of int as the
// nearest end of it.
Loaded<PoolsAndCount> readPoolsFile(const QString& text);
// 25 fields, each a 32-bit signed whole number that is the colour of a mark.
Loaded<Grid<Mark>> readColoursFile(const QString& text);
// 25 fields.
Loaded<Grid<QString>> readNumbersFile(const QString& text);
