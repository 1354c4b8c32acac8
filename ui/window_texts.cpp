// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window_texts.h"

#include <QtGlobal>

namespace {

// The trailing blanks are part of each text, as stored: a translation is found by the whole text.
constexpr const char* texts[] = {
    // The window and the program: its title, its author line, the copy command.
    QT_TRANSLATE_NOOP("TMain_windows", "Прогноз погоды"),
    QT_TRANSLATE_NOOP("TMain_windows", "© 2026 Авторы программы"),
    QT_TRANSLATE_NOOP("TMain_windows", "Копировать прогноз"),

    // The selectors' captions and items, top to bottom.
    QT_TRANSLATE_NOOP("TMain_windows", "ВРЕМЯ ГОДА:"),
    QT_TRANSLATE_NOOP("TMain_windows", "Весна"),
    QT_TRANSLATE_NOOP("TMain_windows", "Лето"),
    QT_TRANSLATE_NOOP("TMain_windows", "Осень"),
    QT_TRANSLATE_NOOP("TMain_windows", "Зима"),
    QT_TRANSLATE_NOOP("TMain_windows", "СОСТОЯНИЕ ПОГОДЫ:"),
    QT_TRANSLATE_NOOP("TMain_windows", "Хорошая"),
    QT_TRANSLATE_NOOP("TMain_windows", "Плохая"),
    QT_TRANSLATE_NOOP("TMain_windows", "ДАВНО ЛИ СТОИТ ТАКАЯ ПОГОДА ?"),
    QT_TRANSLATE_NOOP("TMain_windows", "Недавно"),
    QT_TRANSLATE_NOOP("TMain_windows", "Давно"),
    QT_TRANSLATE_NOOP("TMain_windows", "ПОКАЗАНИЯ БАРОМЕТРА:"),
    QT_TRANSLATE_NOOP("TMain_windows", "Падают"),
    QT_TRANSLATE_NOOP("TMain_windows", "Растут"),
    QT_TRANSLATE_NOOP("TMain_windows", "Не меняются"),
    QT_TRANSLATE_NOOP("TMain_windows", "КАК МЕНЯЮТСЯ ЭТИ ПОКАЗАНИЯ?"),
    QT_TRANSLATE_NOOP("TMain_windows", "Быстро"),
    QT_TRANSLATE_NOOP("TMain_windows", "Медленно"),

    // The epigraph, whole: five centred lines in a box of four, the last one empty.
    QT_TRANSLATE_NOOP("TMain_windows",
                      "   Когда  после  достаточно   долгого   периода       \n"
                      "хорошей  погоды   барометр начинает быстро и  \n"
                      "непрерывно падать - это верный признак дождя.\n"
                      "   А. ЛЕСНОЙ <<Берёзовая роща>>\n"),

    // The forecast's headlines: the first of the five lines.
    QT_TRANSLATE_NOOP("TMain_windows", "Плохая погода            "),
    QT_TRANSLATE_NOOP("TMain_windows", "Хорошая погода           "),
    QT_TRANSLATE_NOOP("TMain_windows", "Ливень или гроза         "),
    QT_TRANSLATE_NOOP("TMain_windows", "Сильный ветер            "),
    QT_TRANSLATE_NOOP("TMain_windows", "Оттепель или снегопад    "),
    QT_TRANSLATE_NOOP("TMain_windows", "Северный ветер или мороз "),

    // How long it holds: the second and third lines, which finish the headline's sentence.
    QT_TRANSLATE_NOOP("TMain_windows", "продержится совсем      "),
    QT_TRANSLATE_NOOP("TMain_windows", "недолго (меньше суток). "),
    QT_TRANSLATE_NOOP("TMain_windows", "продержится несколько   "),
    QT_TRANSLATE_NOOP("TMain_windows", "дней.                   "),
    QT_TRANSLATE_NOOP("TMain_windows", "продержиться очень      "),
    QT_TRANSLATE_NOOP("TMain_windows", "долго.                  "),

    // What may come after: the fourth and fifth lines, one sentence. The fifth line's texts are
    // shared: "ветер." ends both the strong and the north wind.
    QT_TRANSLATE_NOOP("TMain_windows", "Возможно будет солнеч-  "),
    QT_TRANSLATE_NOOP("TMain_windows", "ная погода."),
    QT_TRANSLATE_NOOP("TMain_windows", "Возможно будет ливень   "),
    QT_TRANSLATE_NOOP("TMain_windows", "или гроза.              "),
    QT_TRANSLATE_NOOP("TMain_windows", "Возможно будет сильный  "),
    QT_TRANSLATE_NOOP("TMain_windows", "ветер.                  "),
    QT_TRANSLATE_NOOP("TMain_windows", "Возможно будет оттепель."),
    QT_TRANSLATE_NOOP("TMain_windows", "Возможно будет снегопад."),
    QT_TRANSLATE_NOOP("TMain_windows", "Возможно будет северный "),
    QT_TRANSLATE_NOOP("TMain_windows", "Возможно будет мороз.   "),
    QT_TRANSLATE_NOOP("TMain_windows", "После возможно будет    "),
    QT_TRANSLATE_NOOP("TMain_windows", "солнечная погода.       "),
    QT_TRANSLATE_NOOP("TMain_windows", "ливень или гроза.       "),
    QT_TRANSLATE_NOOP("TMain_windows", "сильный ветер.          "),
    QT_TRANSLATE_NOOP("TMain_windows", "оттепель.               "),
    QT_TRANSLATE_NOOP("TMain_windows", "снегопад.               "),
    QT_TRANSLATE_NOOP("TMain_windows", "северный ветер.         "),
    QT_TRANSLATE_NOOP("TMain_windows", "мороз.                  "),
    QT_TRANSLATE_NOOP("TMain_windows", "дождь.                  "),
};

}  // namespace

std::span<const char* const> Window_texts()
{
    return texts;
}
