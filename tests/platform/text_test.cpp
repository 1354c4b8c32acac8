// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "test_main.h"

#include "platform/text.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TextTest : public QObject
{
    Q_OBJECT

private slots:
    void Windows_1251_bytes_become_their_letters();
    void The_latin_p_in_a_russian_word_becomes_the_russian_er_data();
    void The_latin_p_in_a_russian_word_becomes_the_russian_er();
};

void TextTest::Windows_1251_bytes_become_their_letters()
{
    // "Хоpошая" as stored: the Latin p (0x70) among Cyrillic letters stays a Latin p here.
    QCOMPARE(FromWin1251("\xD5\xEE\x70\xEE\xF8\xE0\xFF"), QStringLiteral(u"Хоpошая"));
    // The explicit length of 2 keeps the leading zero byte, which a plain C string would end at,
    // so the conversion must go by length and turn the zero into a QChar(0).
    QCOMPARE(FromWin1251(std::string_view("\0\x41", 2)), QString(QChar(0)) + u'A');
}

// Rows pin the word rule: a lone "p" or a word like "pop" with no Cyrillic keeps its Latin p, a
// hyphen splits "пеpи-од" yet its p still changes, and the Latin x, o and y in "xoчy" never
// change.
void TextTest::The_latin_p_in_a_russian_word_becomes_the_russian_er_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("russian");
    QTest::newRow("inside a word") << u"Хоpошая"_s << u"Хорошая"_s;
    QTest::newRow("capital") << u"Pост"_s << u"Рост"_s;
    QTest::newRow("several words") << u"баpометp начинает быстpо"_s << u"барометр начинает быстро"_s;
    QTest::newRow("a latin word keeps its p") << u"pop Хоpошая pop"_s << u"pop Хорошая pop"_s;
    QTest::newRow("a word broken by a hyphen") << u"пеpи-од p"_s << u"пери-од p"_s;
    QTest::newRow("blanks and punctuation kept") << u"  пpизнак дождя.  "_s << u"  признак дождя.  "_s;
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("no other latin letter changes") << u"xoчy"_s << u"xoчy"_s;
}

// Runs once per data row, comparing WithRussianEr's result with the row's expected text.
void TextTest::The_latin_p_in_a_russian_word_becomes_the_russian_er()
{
    QFETCH(QString, text);
    QFETCH(QString, russian);
    QCOMPARE(WithRussianEr(text), russian);
}

// Runs the slots under TApplication rather than a bare QApplication.
PLATFORM_TEST_MAIN(TextTest)
#include "text_test.moc"
