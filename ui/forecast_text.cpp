#include "ui/forecast_text.h"

#include <initializer_list>

namespace {

// A hyphen right after a letter at the end of a line breaks a word, not a sentence.
bool Ends_in_broken_word(const QString& text)
{
    return text.size() >= 2 && text.back() == u'-' && text.at(text.size() - 2).isLetter();
}

// The shown lines write the Russian letter er as the Latin p. In a word with Cyrillic letters it
// is that letter, and speech synthesis, search and spelling need the Cyrillic one.
QString With_russian_er(QString text)
{
    qsizetype start = 0;
    while (start < text.size()) {
        if (!text.at(start).isLetter()) {
            ++start;
            continue;
        }
        qsizetype end = start;
        bool cyrillic = false;
        for (; end < text.size() && text.at(end).isLetter(); ++end)
            cyrillic = cyrillic || text.at(end).script() == QChar::Script_Cyrillic;
        for (qsizetype i = start; cyrillic && i < end; ++i) {
            if (text.at(i) == u'p')
                text[i] = u'р';
            else if (text.at(i) == u'P')
                text[i] = u'Р';
        }
        start = end;
    }
    return text;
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
    return With_russian_er(addition.isEmpty() ? outlook : outlook + u' ' + addition);
}
