/*
 * Keeps the called-number registry. TakeNumber appends every number text to the called list. When
 * the text is exactly a caption "01".."75", it also marks that board cell and steps four counters.
 * SetCalledCount, ClearCalledNumbers and the private setters emit their signal only when something
 * actually changes. clear() readies a new game by unmarking all 75 cells and resetting the list
 * and counters, while ClearCalledNumbers forgets only the list.
 */
#include "chat/CallRegistry.h"

#include "chat/TextRules.h"

#include <limits>
#include <optional>

namespace {

// The board index of a number text that is exactly one of the captions
// "01".."75"; other digits (fullwidth, Arabic-Indic) are not captions.
std::optional<int> BoardIndexOf(const QString& numberText) {
    // Only two characters can be a caption, so "1" and "007" give nothing.
    if (numberText.size() != 2) return std::nullopt;
    const char16_t tens = numberText[0].unicode();
    const char16_t units = numberText[1].unicode();
    // Raw code units are compared with ASCII digits, which is why fullwidth or Arabic-Indic digits
    // are refused.
    if (tens < u'0' || tens > u'9' || units < u'0' || units > u'9') return std::nullopt;
    const int number = (tens - u'0') * 10 + (units - u'0');
    // For example "00" gives 0 and "76" gives 76, both outside 1..75, while "42" passes and
    // becomes index 41.
    if (number < 1 || number > CallRegistry::kBoardSize) return std::nullopt;
    return number - 1;
}

// One step of a counter; a count restored from a file may sit at either
// end of the range, where it stays.
int Stepped(int counter, int step) {
    // A step of +1 at the int maximum or -1 at the minimum would overflow, so such a counter keeps
    // its value.
    const bool roomLeft = step > 0 ? counter < std::numeric_limits<int>::max()
                                   : counter > std::numeric_limits<int>::min();
    return roomLeft ? counter + step : counter;
}

}  // namespace

std::optional<int> CallRegistry::BoardNumber(const QString& numberText) {
    if (const std::optional<int> index = BoardIndexOf(numberText)) return *index + 1;
    return std::nullopt;
}

// Cells start Blank, which tells a board never cleared apart from one that clear() has set to
// Unmarked.
CallRegistry::CallRegistry(QObject* parent) : QObject(parent) { board_.fill(Mark::Blank); }

QString CallRegistry::BoardCaption(int index) {
    // Pads to two digits, so index 6 gives "07", the same form BoardIndexOf accepts.
    return QStringLiteral("%1").arg(index + 1, 2, 10, QLatin1Char('0'));
}

bool CallRegistry::Contains(const QString& numberText) const {
    return ListContains(numberText, calledNumbers_);
}

void CallRegistry::TakeNumber(const QString& numberText) {
    if (const auto index = BoardIndexOf(numberText)) {
        SetBoardMark(*index, Mark::Marked);
        // Each counter steps on its own, since a restore sets CalledCount alone and the counts can
        // then differ.
        SetCalledCount(Stepped(calledCount_, +1));
        SetCalledCountShown(Stepped(calledCountShown_, +1));
        SetNumbersLeft(Stepped(numbersLeft_, -1));
        SetNumbersRemaining(Stepped(numbersRemaining_, -1));
    }
    // Kept even when it is not a caption, so Contains skips it on the next scan.
    calledNumbers_.append(numberText);
    emit calledNumbersChanged();
}

void CallRegistry::SetCalledCount(int count) {
    if (calledCount_ == count) return;
    calledCount_ = count;
    emit calledCountChanged();
}

void CallRegistry::ClearCalledNumbers() {
    if (calledNumbers_.isEmpty()) return;
    calledNumbers_.clear();
    emit calledNumbersChanged();
}

void CallRegistry::clear() {
    for (int i = 0; i < kBoardSize; ++i) SetBoardMark(i, Mark::Unmarked);
    ClearCalledNumbers();
    SetCalledCount(0);
    SetCalledCountShown(0);
    SetNumbersLeft(kBoardSize);
    SetNumbersRemaining(kBoardSize);
}

void CallRegistry::SetBoardMark(int index, Mark mark) {
    if (board_[index] == mark) return;
    board_[index] = mark;
    emit boardMarkChanged(index);
}

void CallRegistry::SetCalledCountShown(int count) {
    if (calledCountShown_ == count) return;
    calledCountShown_ = count;
    emit calledCountShownChanged();
}

void CallRegistry::SetNumbersLeft(int count) {
    if (numbersLeft_ == count) return;
    numbersLeft_ = count;
    emit numbersLeftChanged();
}

void CallRegistry::SetNumbersRemaining(int count) {
    if (numbersRemaining_ == count) return;
    numbersRemaining_ = count;
    emit numbersRemainingChanged();
}
