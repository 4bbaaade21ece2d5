#include "games/BuiltInGames.h"

const QStringList& BuiltInGameNames() {
    static const QStringList names = {
        QStringLiteral("1 Line"),
        QStringLiteral("2 Lines"),
        QStringLiteral("3 Lines"),
        QStringLiteral("4 Lines"),
        QStringLiteral("1 Line Hard"),
        QStringLiteral("2 Lines Hard"),
        QStringLiteral("3 Lines Hard"),
        QStringLiteral("4 Lines Hard"),
        QStringLiteral("Bakers Dozen"),
        QStringLiteral("Double Dozen"),
        QStringLiteral("One Of Each"),
        QStringLiteral("1 Horizontal Line"),
        QStringLiteral("2 Horizontal Lines"),
        QStringLiteral("3 Horizontal Lines"),
        QStringLiteral("4 Horizontal Lines"),
        QStringLiteral("1 Vertical Line"),
        QStringLiteral("2 Vertical Lines"),
        QStringLiteral("3 Vertical Lines"),
        QStringLiteral("4 Vertical Lines"),
        QStringLiteral("1 Diagonal Line"),
    };
    return names;
}

bool IsBuiltInGameName(const QString& name) {
    return BuiltInGameNames().contains(name, Qt::CaseSensitive);
}
