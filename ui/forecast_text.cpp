// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/forecast_text.h"

#include <initializer_list>

namespace {

// A hyphen right after a letter at the end of a line breaks a word, not a sentence.
bool Ends_in_broken_word(const QString& text)
{
    return text.size() >= 2 && text.back() == u'-' && text.at(text.size() - 2).isLetter();
}

QString Sentence(std::initializer_list<QString> lines)
{
    QString sentence;
    for (const QString& line : lines) {
        const QString part = line.trimmed();
        if (part.isEmpty())
            continue;
        if (sentence.isEmpty()) {
            sentence = part;
        } else if (Ends_in_broken_word(sentence)) {
            sentence.chop(1);
            sentence += part;
        } else {
            sentence += u' ' + part;
        }
    }
    return sentence;
}

}  // namespace

QString Forecast_text(const std::array<QString, 5>& lines)
{
    if (lines[0].trimmed().isEmpty())
        return {};
    const QString outlook = Sentence({lines[0], lines[1], lines[2]});
    const QString addition = Sentence({lines[3], lines[4]});
    return addition.isEmpty() ? outlook : outlook + u' ' + addition;
}
