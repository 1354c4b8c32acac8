// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text.h"

#include "platform/exception.h"

#include <QStringDecoder>

QString FromWin1251(std::string_view bytes)
{
    // A fresh decoder each time: the texts are few and short, and no state can leak between them.
    QStringDecoder decoder("windows-1251");
    if (!decoder.isValid())
        throw Exception(QStringLiteral("This Qt build cannot decode Windows-1251 text"));
    return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

QString WithRussianEr(QString text)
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
