#include "chat/CallRegistry.h"

#include "chat/TextRules.h"

#include <limits>
#include <optional>

namespace {

const QString kNoneCalled = QStringLiteral("0");
const QString kAllLeft = QStringLiteral("75");

// The board index of a number text that is exactly one of the captions
// "01".."75"; other digits (fullwidth, Arabic-Indic) are not captions.
std::optional<int> BoardIndexOf(const QString& numberText) {
    if (numberText.size() != 2) return std::nullopt;
    const char16_t tens = numberText[0].unicode();
    const char16_t units = numberText[1].unicode();
    if (tens < u'0' || tens > u'9' || units < u'0' || units > u'9') return std::nullopt;
    const int number = (tens - u'0') * 10 + (units - u'0');
    if (number < 1 || number > CallRegistry::kBoardSize) return std::nullopt;
    return number - 1;
}

// A counter's text as a number; a text that is not a whole number (say a
// damaged recovery file) counts as 0.
qint64 CounterValue(const QString& text) {
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

QString Stepped(const QString& counter, int step) {
    const qint64 value = CounterValue(counter);
    const bool roomLeft = step > 0 ? value < std::numeric_limits<qint64>::max()
                                   : value > std::numeric_limits<qint64>::min();
    return QString::number(roomLeft ? value + step : value);
}

}  // namespace

std::optional<int> CallRegistry::BoardNumber(const QString& numberText) {
    if (const std::optional<int> index = BoardIndexOf(numberText)) return *index + 1;
    return std::nullopt;
}

CallRegistry::CallRegistry(QObject* parent)
    : QObject(parent),
      calledCount_(kNoneCalled),
      calledCountShown_(kNoneCalled),
      numbersLeft_(kAllLeft),
      numbersRemaining_(kAllLeft) {
    board_.fill(colours::SystemWindowBackground);
}

QString CallRegistry::BoardCaption(int index) {
    return QStringLiteral("%1").arg(index + 1, 2, 10, QLatin1Char('0'));
}

bool CallRegistry::Contains(const QString& numberText) const {
    return ListContains(numberText, calledNumbers_);
}

void CallRegistry::TakeNumber(const QString& numberText) {
    if (const auto index = BoardIndexOf(numberText)) {
        SetBoardColour(*index, colours::Red);
        SetCalledCount(Stepped(calledCount_, +1));
        SetCalledCountShown(Stepped(calledCountShown_, +1));
        SetNumbersLeft(Stepped(numbersLeft_, -1));
        SetNumbersRemaining(Stepped(numbersRemaining_, -1));
    }
    calledNumbers_.append(numberText);
    emit calledNumbersChanged();
}

void CallRegistry::SetCalledCount(const QString& text) {
    if (calledCount_ == text) return;
    calledCount_ = text;
    emit calledCountChanged();
}

void CallRegistry::ClearCalledNumbers() {
    if (calledNumbers_.isEmpty()) return;
    calledNumbers_.clear();
    emit calledNumbersChanged();
}

void CallRegistry::clear() {
    for (int i = 0; i < kBoardSize; ++i) SetBoardColour(i, colours::White);
    ClearCalledNumbers();
    SetCalledCount(kNoneCalled);
    SetCalledCountShown(kNoneCalled);
    SetNumbersLeft(kAllLeft);
    SetNumbersRemaining(kAllLeft);
}

void CallRegistry::SetBoardColour(int index, Colour colour) {
    if (board_[index] == colour) return;
    board_[index] = colour;
    emit boardColourChanged(index);
}

void CallRegistry::SetCalledCountShown(const QString& text) {
    if (calledCountShown_ == text) return;
    calledCountShown_ = text;
    emit calledCountShownChanged();
}

void CallRegistry::SetNumbersLeft(const QString& text) {
    if (numbersLeft_ == text) return;
    numbersLeft_ = text;
    emit numbersLeftChanged();
}

void CallRegistry::SetNumbersRemaining(const QString& text) {
    if (numbersRemaining_ == text) return;
    numbersRemaining_ = text;
    emit numbersRemainingChanged();
}
