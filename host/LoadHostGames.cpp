/*
 * Loads the games in a fixed order: the Bingo store if one is given, then the JackPot store if a
 * JackPot is named, then the first game checked against the catalogue both have filled. Each step
 * returns at its first problem with a message naming the option and the path. The host therefore
 * gets either the full set or only a reason.
 */
#include "host/LoadHostGames.h"

#include "games/GameStore.h"

#include <QFile>

#include <optional>

namespace {

// The store's bytes, or why they cannot be read.
std::variant<QByteArray, QString> readStore(const QString& option, const QString& path) {
    QFile file(path);
    // The size is checked after a successful open and before any read, so an oversized file is
    // refused without loading it.
    if (!file.open(QIODevice::ReadOnly)) return QString("%1 %2 cannot be read: %3").arg(option, path, file.errorString());
    if (file.size() > kMaxStoreBytes)
        return QString("%1 %2 is larger than any game store (%3 bytes)").arg(option, path).arg(file.size());
    return file.readAll();
}

template <typename Record>
QString unusable(const QString& option, const QString& path, const StoreContent<Record>& content) {
    // A store with at least one readable record passes even if the parser noted a problem; only an
    // empty one fails, with the parser's detail appended when it gave one.
    if (!content.records.isEmpty()) return {};
    return QString("%1 %2 holds no game the host can read%3")
        .arg(option, path, content.basis.problem ? ": " + content.basis.problem->detail : QString());
}

std::optional<JackPotGameRecord> findJackPot(const QList<JackPotGameRecord>& records, const QString& name) {
    // An exact match wins over a case-insensitive one. Failing that, the first case-insensitive
    // match in store order is taken.
    for (const JackPotGameRecord& record : records)
        if (record.name == name) return record;
    for (const JackPotGameRecord& record : records)
        if (record.name.compare(name, Qt::CaseInsensitive) == 0) return record;
    return std::nullopt;
}

QStringList namesOf(const QList<JackPotGameRecord>& records) {
    QStringList names;
    for (const JackPotGameRecord& record : records) names.append(record.name);
    return names;
}

}  // namespace

std::variant<HostGames, QString> LoadHostGames(const HostOptions& options) {
    HostGames games;
    if (!options.store.isEmpty()) {
        const auto bytes = readStore("--store", options.store);
        if (const QString* problem = std::get_if<QString>(&bytes)) return *problem;
        const BingoStoreContent content = ParseBingoStore(std::get<QByteArray>(bytes));
        if (QString problem = unusable("--store", options.store, content); !problem.isEmpty()) return problem;
        games.catalogue.addDrawnGames(content.records);
    }
    if (!options.jackpot.isEmpty()) {
        const auto bytes = readStore("--jackpot-store", options.jackpotStore);
        if (const QString* problem = std::get_if<QString>(&bytes)) return *problem;
        const JackPotStoreContent content = ParseJackPotStore(std::get<QByteArray>(bytes));
        if (QString problem = unusable("--jackpot-store", options.jackpotStore, content); !problem.isEmpty())
            return problem;
        const auto jackpot = findJackPot(content.records, options.jackpot);
        if (!jackpot)
            return QString("--jackpot \"%1\" is not in %2; choose one of: %3")
                .arg(options.jackpot, options.jackpotStore, namesOf(content.records).join(", "));
        games.catalogue.setJackPot(*jackpot);
    }
    // The check comes after both stores are added, so --game may name a drawn game from the
    // --store as well as a built-in one.
    const auto first = games.catalogue.find(options.game);
    if (!first)
        return QString("--game \"%1\" is neither a built-in game nor one of the --store; choose one of: %2")
            .arg(options.game, games.catalogue.names().join(", "));
    games.firstGame = first->name;
    return games;
}
