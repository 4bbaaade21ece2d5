/*
 * Turns a registration message into a card or a one-line refusal. The shared parser reads the wire
 * form, problemsOf checks the centre, each number's column and repeats, and refusal tells the
 * first three problems. When parsing fails, MeantRegistration rebuilds the message from loose
 * numbers so the refusal can show the line to send, or else the digits are counted.
 */
#include "host/RegistrationCheck.h"

#include "calling/BingoCall.h"
#include "calling/CardRegistration.h"
#include "textio/Windows1252.h"

#include <QRegularExpression>
#include <QSet>

namespace {

constexpr int kNumbersPerColumn = 15;
constexpr int kMostProblemsTold = 3;
const QString kFreeCentre = "99";

QString prefix() { return QString::fromLatin1(calling::kRegistrationPrefix); }

QString columnName(CellIndex cell) {
    // The letter is the one for the column's first number: column 2 asks for the letter of 2*15+1
    // = 31.
    return QChar(calling::columnLetter(columnOf(cell) * kNumbersPerColumn + 1));
}

QString columnRange(CellIndex cell) {
    const int first = columnOf(cell) * kNumbersPerColumn + 1;
    return QString("%1 to %2")
        .arg(QString::fromStdString(calling::numberText(first)),
             QString::fromStdString(calling::numberText(first + kNumbersPerColumn - 1)));
}

bool inColumn(CellIndex cell, int number) {
    const int first = columnOf(cell) * kNumbersPerColumn + 1;
    // Column 0 takes 1 to 15 and column 4 takes 61 to 75; a number text that does not read as a
    // number gives 0, which is outside every column.
    return number >= first && number < first + kNumbersPerColumn;
}

QStringList problemsOf(const CardNumbers& card) {
    QStringList problems;
    if (card[kCentreCell] != kFreeCentre)
        problems.append(QString("the 13th number is the free centre and must be 99, not %1").arg(card[kCentreCell]));
    QSet<QString> seen;
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        if (cell == kCentreCell) continue;
        const QString& number = card[cell];
        if (!inColumn(cell, number.toInt()))
            problems.append(QString("%1 is not a %2 number (%2 is %3)")
                                .arg(number, columnName(cell), columnRange(cell)));
        else if (seen.contains(number))
            problems.append(QString("%1 is on the card twice").arg(number));
        // Every number is recorded, even one outside its column, so a second copy elsewhere is
        // still told as a repeat.
        seen.insert(number);
    }
    // The same wrong number twice in one column gives the same message twice, and only one is
    // kept.
    problems.removeDuplicates();
    return problems;
}

QString refusal(const QStringList& problems) {
    // With five problems, the first three are joined and " (and 2 more)" is added.
    QString told = problems.first(std::min<qsizetype>(problems.size(), kMostProblemsTold)).join("; ");
    if (problems.size() > kMostProblemsTold)
        told += QString(" (and %1 more)").arg(problems.size() - kMostProblemsTold);
    return "Card not registered: " + told + ".";
}

CardNumbers cardOf(const calling::RegisteredCard& registered) {
    CardNumbers card;
    for (CellIndex cell = 0; cell < kCellCount; ++cell) card[cell] = QString::fromLatin1(registered[cell]);
    return card;
}

QString unreadable(const QString& text) {
    const QString meant = MeantRegistration(text);
    // A rebuilt line equal to what was sent gives no hint, because the parser already refused that
    // exact text; the digit count is told instead.
    if (!meant.isEmpty() && meant != text.trimmed())
        return "Card not registered: write the 25 numbers as two digits each with nothing between "
               "them, like this: " + meant;
    const qsizetype digits = std::count_if(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    return QString("Card not registered: after \"%1\" come 25 two-digit numbers (50 digits, nothing "
                   "between them); yours has %2 digits. Send help for an example.")
        .arg(prefix().trimmed())
        .arg(digits);
}

}  // namespace

std::variant<CardNumbers, QString> CheckRegistration(const QString& text) {
    const auto registered = calling::parseRegistration(windows1252::encode(text).toStdString());
    if (!registered) return unreadable(text);
    const CardNumbers card = cardOf(*registered);
    const QStringList problems = problemsOf(card);
    if (!problems.isEmpty()) return refusal(problems);
    return card;
}

QString RegistrationText(const CardNumbers& card) {
    QString text = prefix();
    for (const QString& number : card) text += number;
    return text;
}

QString MeantRegistration(const QString& text) {
    static const QRegularExpression kTokens("[0-9]+|[A-Za-z]+");
    // "Bingo", "B¡ngo", "B!ngo" and what may follow it before the numbers.
    static const QRegularExpression kPrefixWord("^\\s*b\\S?ngo\\W*", QRegularExpression::CaseInsensitiveOption);
    QString rest = text;
    rest.remove(kPrefixWord);
    QStringList numbers;
    for (const QRegularExpressionMatch& token : kTokens.globalMatch(rest)) {
        const QString word = token.captured();
        if (word.front().isDigit()) {
            // A run of digits is read two by two, as a registration writes them.
            if (word.size() > 2 && (word.size() % 2 != 0 || word.size() > 2 * kCellCount)) return {};
            // A lone digit is padded, so "1" becomes "01".
            if (word.size() <= 2) numbers.append(word.rightJustified(2, u'0'));
            else
                for (qsizetype i = 0; i < word.size(); i += 2) numbers.append(word.sliced(i, 2));
        } else if (word.compare("FS", Qt::CaseInsensitive) == 0 || word.compare("free", Qt::CaseInsensitive) == 0) {
            numbers.append(kFreeCentre);
        } else {
            return {};
        }
        // Gives up as soon as there are more than 25 numbers.
        if (numbers.size() > kCellCount) return {};
    }
    // Twenty-four numbers are taken as a card without its centre, and 99 goes in at the centre
    // cell.
    if (numbers.size() == kCellCount - 1) numbers.insert(kCentreCell, kFreeCentre);
    if (numbers.size() != kCellCount) return {};
    return prefix() + numbers.join(QString());
}
