/*
 * Decides from a problem's kind whether the store file may be replaced, and builds the player's
 * message. The copy-aside sentence is shared by the damaged kinds, and the texts are translated
 * under the StoreProblem context.
 */
#include "games/StoreProblem.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// The texts' context in the translations: lupdate reads it from the class of tr().
struct Text {
    Q_DECLARE_TR_FUNCTIONS(StoreProblem)
};

}  // namespace

bool StoreProblem::blocksSaving() const {
    switch (kind) {
    case Kind::Unreadable:
    // These files were never read, so their games are unknown and replacing them would lose them.
    case Kind::TooLarge: return true;
    case Kind::SectionsDisagree:
    // A damaged file blocks saving only until its copy exists; an empty keptAsidePath means the
    // copy failed.
    case Kind::NoGames: return keptAsidePath.isEmpty();
    case Kind::UnusableRecords: return false;
    }
    // Reached only for a value outside the enum, which is treated as blocking.
    return true;
}

QString StoreProblem::message() const {
    const QString file = QDir::toNativeSeparators(path);
    // Built for every kind, though only SectionsDisagree and NoGames put it into their text.
    const QString aside =
        keptAsidePath.isEmpty()
            ? Text::tr("It could not be copied aside, so the games will not be saved over it.")
            : Text::tr("It was copied to \"%1\"; the next save of the games writes a new store.")
                  .arg(QDir::toNativeSeparators(keptAsidePath));
    switch (kind) {
    case Kind::Unreadable:
        return Text::tr("The game store \"%1\" could not be read (%2). No games are shown from it, "
                        "and it will not be saved over.")
            .arg(file, detail);
    case Kind::TooLarge:
        return Text::tr("The game store \"%1\" is larger than any store this program writes (%2), so it "
                        "was not read. No games are shown from it, and it will not be saved over.")
            .arg(file, detail);
    case Kind::SectionsDisagree:
        return Text::tr("The game store \"%1\" is damaged: its sections hold different numbers of "
                        "items (%2), so no game in it can be matched with its pattern. No games are "
                        "shown from it. %3")
            .arg(file, detail, aside);
    case Kind::NoGames:
        return Text::tr("The game store \"%1\" holds no games the program can read. %2").arg(file, aside);
    case Kind::UnusableRecords:
        return Text::tr("The game store \"%1\" holds %2 that could not be read; they are not shown, "
                        "and saving keeps them in the file as they are.")
            .arg(file, detail);
    }
    return {};
}
