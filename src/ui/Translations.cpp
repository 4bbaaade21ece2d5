#include "ui/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The program's own translations are built into it under this folder.
const QString kOwnFolder = QStringLiteral(":/i18n");

bool Install(QCoreApplication& app, const QLocale& language, const QString& name, const QString& folder) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(language, name, QStringLiteral("_"), folder)) {
        delete translator;
        return false;
    }
    return app.installTranslator(translator);
}

}  // namespace

// The desktop lists the player's languages in order of preference
// (LANGUAGE=fr:de). English is the program's own: reaching it first ends the
// search, so "en:de" keeps English rather than falling through to German.
void LoadTranslations(QCoreApplication& app) {
    for (const QString& name : QLocale::system().uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English || language.language() == QLocale::C) return;
        if (!Install(app, language, QStringLiteral("quorvane"), kOwnFolder)) continue;
        Install(app, language, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        return;
    }
}
