#pragma once
// The called-number registry: every number text taken from the chat so far,
// the counters shown beside the card and on the Called window, and the
// Called window's board of the 75 numbers with the taken ones marked.

#include "card/Mark.h"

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
    // Calls taken that matched one of the 75 numbers (hidden text box Text5);
    // the one counter the recovery files keep.
    int CalledCount() const { return calledCount_; }
    // "Numbers Called" beside the card (Label19).
    int CalledCountShown() const { return calledCountShown_; }
    // "Numbers Left" beside the card (Label20).
    int NumbersLeft() const { return numbersLeft_; }
    // "Numbers Remaining" on the Called window (Label4).
    int NumbersRemaining() const { return numbersRemaining_; }
    // The mark of the Called window's Label1(index), captioned BoardCaption(index):
    // Blank at first, Marked once taken, Unmarked after a clear.
    Mark BoardMark(int index) const { return board_[index]; }
    static QString BoardCaption(int index);
    // The number 1..75 a text stands for when it is exactly one of "01".."75".
    static std::optional<int> BoardNumber(const QString& numberText);

    // Whether a number text was taken before; compared lower-cased.
    bool Contains(const QString& numberText) const;
    // Enters a number text. One of "01".."75" also marks its board label and
    // steps the four counters; any other text is only remembered.
    void TakeNumber(const QString& numberText);

    // Restores CalledCount alone, as read from a recovery file.
    void SetCalledCount(int count);
    // Forgets the numbers taken but leaves the counters and the board.
    void ClearCalledNumbers();
    // Ready for the next game: board unmarked, no numbers, counters 0, 0, 75, 75.
    void clear();

signals:
    void calledNumbersChanged();
    void calledCountChanged();
    void calledCountShownChanged();
    void numbersLeftChanged();
    void numbersRemainingChanged();
    void boardMarkChanged(int index);

private:
    void SetBoardMark(int index, Mark mark);
    void SetCalledCountShown(int count);
    void SetNumbersLeft(int count);
    void SetNumbersRemaining(int count);

    QStringList calledNumbers_;
    int calledCount_ = 0;
    int calledCountShown_ = 0;
    int numbersLeft_ = kBoardSize;
    int numbersRemaining_ = kBoardSize;
    std::array<Mark, kBoardSize> board_;
};
