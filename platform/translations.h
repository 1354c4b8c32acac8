// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QCoreApplication;
class QWidget;

// The language the program speaks, chosen once at start-up as any Qt program chooses it: the
// first of the user's languages (QLocale::uiLanguages(), from LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG) that the program has its texts in. The program's texts are written in Russian; a
// translation is built into the program as :/i18n/<catalogue>_<language>.qm. Russian coming
// first, or no language with a translation (C, POSIX, any other), leaves the program in Russian.
// Qt's own texts (the field's menu, the error box's button) follow the same language, where the
// machine has Qt's translations.
class Translations
{
public:
    Translations() = delete;

    // Installs the chosen language's translators into application. Without a catalogue the
    // program has no translation: Qt's texts are given in Russian.
    static void Install(QCoreApplication* application, const QString& catalogue);

    // A stored text (the engine's, the stored layout's) as it enters control's window: in Russian,
    // the text with the Cyrillic er (see WithRussianEr); in another language, its translation,
    // looked up by that Russian text in the context of the window's class (the context Qt's tools
    // give a form's texts). The one way stored texts enter the window (TForm::Loaded,
    // TLabel::SetCaption); the controls hold what they are given.
    static QString ForWindow(const QWidget* control, const QString& text);
};
