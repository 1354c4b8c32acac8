// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/translations.h"

#include "platform/text.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <QWidget>

namespace {

// The language the program's texts are written in: no translation needed.
constexpr QLocale::Language sourceLanguage = QLocale::Russian;

// The program's own translation, while one is installed; none in Russian.
QPointer<QTranslator> programTranslation;

// A new translator of application's with base_<language>.qm from folder, installed; null if there
// is no such file.
QTranslator* InstallTranslator(QCoreApplication* application, const QLocale& language, const QString& base,
                               const QString& folder)
{
    auto* translator = new QTranslator(application);
    if (translator->load(language, base, QStringLiteral("_"), folder)) {
        QCoreApplication::installTranslator(translator);
        return translator;
    }
    delete translator;
    return nullptr;
}

}  // namespace

void Translations::Install(QCoreApplication* application, const QString& catalogue)
{
    // Walked here, not by QTranslator's own search of the user's languages: that would pass over
    // Russian, which has no file, to a translation the user ranks lower.
    QLocale chosen(sourceLanguage);
    programTranslation = nullptr;
    const QStringList languages = QLocale().uiLanguages();
    for (const QString& name : languages) {
        const QLocale language(name);
        if (language.language() == sourceLanguage)
            break;
        if (!catalogue.isEmpty())
            programTranslation = InstallTranslator(application, language, catalogue, QStringLiteral(":/i18n"));
        if (programTranslation) {
            chosen = language;
            break;
        }
    }
    // Without Qt's translations on the machine Qt keeps its English texts.
    InstallTranslator(application, chosen, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString Translations::ForWindow(const QWidget* control, const QString& text)
{
    // Keyed by the text a Russian reader gets, so translators see proper Russian and the look-alike
    // Latin p never decides whether a translation is found.
    const QString russian = WithRussianEr(text);
    if (!programTranslation)
        return russian;
    const QString translated =
        programTranslation->translate(control->window()->metaObject()->className(), russian.toUtf8().constData());
    return translated.isEmpty() ? russian : translated;
}
