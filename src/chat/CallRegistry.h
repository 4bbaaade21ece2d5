#pragma once
// The called-number registry: every number text taken from the chat so far,
// the counters shown beside the card and on the Called window, and the
// Called window's board of the 75 numbers with the taken ones in red.
// Counters are decimal texts, stepped by converting them to numbers.

#include "card/Colour.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class CallRegistry : public QObject {
    Q_OBJECT
public:
    static constexpr int kBoardSize = 75;

    explicit CallRegistry(QObject* parent = nullptr);

    // Every number text taken, in the order taken (hidden list List6).
    const QStringList& CalledNumbers() const { return calledNumbers_; }
    // Calls taken that matched one of the 75 numbers (hidden text box Text5).
    const QString& CalledCount() const { return calledCount_; }
    // "Numbers Called" beside the card (Label19).
    const QString& CalledCountShown() const { return calledCountShown_; }
    // "Numbers Left" beside the card (Label20).
    const QString& NumbersLeft() const { return numbersLeft_; }
    // "Numbers Remaining" on the Called window (Label4).
    const QString& NumbersRemaining() const { return numbersRemaining_; }
    // Background of the Called window's Label1(index), captioned BoardCaption(index).
    Colour BoardColour(int index) const { return board_[index]; }
    static QString BoardCaption(int index);
    // The number 1..75 a text stands for when it is exactly one of "01".."75".
    static std::optional<int> BoardNumber(const QString& numberText);

    // Whether a number text was taken before; compared lower-cased.
    bool Contains(const QString& numberText) const;
    // Enters a number text. One of "01".."75" also turns its board label red
    // and steps the four counters; any other text is only remembered.
    void TakeNumber(const QString& numberText);

    // Restores CalledCount alone, as read from a recovery file.
    void SetCalledCount(const QString& text);
    // Forgets the numbers taken but leaves the counters and the board.
    void ClearCalledNumbers();
    // Ready for the next game: board white, no numbers, "0", "0", "75", "75".
    void clear();

signals:
    void calledNumbersChanged();
    void calledCountChanged();
    void calledCountShownChanged();
    void numbersLeftChanged();
    void numbersRemainingChanged();
    void boardColourChanged(int index);

private:
    void SetBoardColour(int index, Colour colour);
    void SetCalledCountShown(const QString& text);
    void SetNumbersLeft(const QString& text);
    void SetNumbersRemaining(const QString& text);

    QStringList calledNumbers_;
    QString calledCount_;
    QString calledCountShown_;
    QString numbersLeft_;
    QString numbersRemaining_;
    std::array<Colour, kBoardSize> board_;
};
