// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "test_main.h"

#include "platform/label.h"
#include "platform/text.h"
#include "tests/ink_width.h"

#include <QFontMetrics>
#include <QAccessible>
#include <QImage>
#include <QLineEdit>
#include <QMovie>
#include <QPalette>
#include <QPicture>
#include <QPainter>
#include <QPixmap>
#include <QTest>

#include <string>

namespace {

const QPoint labelPlace(216, 104);

QFont ResultFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(19);
    return font;
}

// White letters with a black edge over blue, so that each pixel tells what it shows.
void Outline(TLabel* label, bool edge = true)
{
    QPalette colours = label->palette();
    colours.setColor(QPalette::Window, Qt::blue);
    colours.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(colours);
    label->setOutlineColor(edge ? QColor(Qt::black) : QColor());
}

bool Letter(QRgb pixel)
{
    return pixel == qRgb(255, 255, 255);
}

// What a label offers besides its text; QLabel offers all of it.
template <class Label>
concept ShowsPictures = requires(Label& label) {
    label.setPixmap(QPixmap());
} || requires(Label& label) { label.setPicture(QPicture()); } || requires(Label& label, QMovie* movie) {
    label.setMovie(movie);
};

}  // namespace

class LabelTest : public QObject
{
    Q_OBJECT

private slots:
    void TakesTheWidthOfItsCaptionKeepingItsLeftEdge_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("measured");
        QTest::newRow("empty counts as one blank") << "" << "setText" << " ";
        QTest::newRow("plain caption") << "Лето" << "setText" << "Лето";
        QTest::newRow("trailing blanks widen it") << "Дождь   " << "setText" << "Дождь   ";
        QTest::newRow("ampersand is a character") << "a&b" << "setText" << "a&b";
        QTest::newRow("set through the property") << "ВРЕМЯ ГОДА:" << "property" << "ВРЕМЯ ГОДА:";
        QTest::newRow("font changed after the caption") << "Ветер" << "font" << "Ветер";
        QTest::newRow("invoked as a slot by name") << "Сильный ветеp   " << "invoke" << "Сильный ветеp   ";
        QTest::newRow("margins around it") << "Ясно" << "margins" << "Ясно";
    }

    void TakesTheWidthOfItsCaptionKeepingItsLeftEdge()
    {
        QFETCH(QString, caption);
        QFETCH(QString, how);
        QFETCH(QString, measured);
        QWidget window;
        auto* label = new TLabel(&window);
        label->move(labelPlace);
        label->SetCaption("a much longer caption than any row sets");
        if (how == QLatin1String("property"))
            label->setProperty("text", caption);
        else if (how == QLatin1String("invoke"))
            QVERIFY(QMetaObject::invokeMethod(label, "setText", Q_ARG(QString, caption)));
        else
            label->setText(caption);
        if (how == QLatin1String("font"))
            label->setFont(ResultFont());
        const QMargins margins = how == QLatin1String("margins") ? QMargins(3, 2, 4, 1) : QMargins();
        label->setContentsMargins(margins);
        const QFontMetrics metrics(label->font());
        // Held as given: a Latin p among Cyrillic letters stays one (the window's texts come in
        // with the Cyrillic er, through the form and SetCaption).
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->geometry(), QRect(labelPlace, QSize(metrics.horizontalAdvance(measured), metrics.height()))
                                        .marginsAdded(QMargins(0, 0, margins.left() + margins.right(),
                                                               margins.top() + margins.bottom())));
    }

    void AnEmptyResultLineIsFivePixelsWide()
    {
        TLabel label;
        label.setFont(ResultFont());
        label.setText(QString());
        QCOMPARE(label.width(), 5);
    }

    void ShowsWindows1251BytesAsUnicode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Latin p in a Russian word becomes the Cyrillic er")
            << QByteArray("\xc1\xfb\xf1\xf2p\xee") << QStringLiteral(u"\u0411\u044b\u0441\u0442\u0440\u043e");
        QTest::newRow("Latin p in a Latin word stays") << QByteArray("pH") << QStringLiteral("pH");
        QTest::newRow("Cyrillic er") << QByteArray("\xcf\xf0\xee\xe3\xed\xee\xe7")
                                     << QStringLiteral(u"\u041f\u0440\u043e\u0433\u043d\u043e\u0437");
        QTest::newRow("yo and guillemets") << QByteArray("\xa8\xb8 \xab\xbb") << QStringLiteral(u"\u0401\u0451 \u00ab\u00bb");
        QTest::newRow("empty") << QByteArray() << QString();
    }

    void ShowsWindows1251BytesAsUnicode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, caption);
        TLabel label;
        label.SetCaption(std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
        QCOMPARE(label.Caption(), caption);
    }

    void PaintsOnlyItsText()
    {
        QWidget window;
        window.resize(100, 50);
        window.setAutoFillBackground(true);
        window.setPalette(QPalette(Qt::blue));
        auto* label = new TLabel(&window);
        QPalette cyan = label->palette();
        cyan.setColor(QPalette::Window, Qt::cyan);
        label->setPalette(cyan);
        label->setFont(ResultFont());
        label->setText(QStringLiteral("    "));
        const QImage shot = window.grab().toImage();
        QCOMPARE(shot.pixelColor(label->geometry().center()), QColor(Qt::blue));
    }

    void ClicksOnlyWhenTheLeftButtonGoesDownAndUpInside_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<int>("clicks");
        QTest::newRow("left inside") << Qt::LeftButton << QPoint(3, 3) << 1;
        QTest::newRow("left released outside") << Qt::LeftButton << QPoint(-1, 3) << 0;
        QTest::newRow("right inside") << Qt::RightButton << QPoint(3, 3) << 0;
    }

    void ClicksOnlyWhenTheLeftButtonGoesDownAndUpInside()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QPoint, release);
        QFETCH(int, clicks);
        TLabel label;
        label.setText(QStringLiteral("Ясно"));
        QList<TObject*> senders;
        connect(&label, &TLabel::clicked, this, [&senders](TObject* sender) { senders.append(sender); });
        QTest::mousePress(&label, button, {}, QPoint(3, 3));
        QTest::mouseRelease(&label, button, {}, release);
        QCOMPARE(senders, QList<TObject*>(clicks, &label));
    }

    // Run at several screen scales (the test is also registered with QT_SCALE_FACTOR set). Every
    // copy of the text that makes the edge lies whole device pixels off, so around each letter
    // pixel, at each diagonal, there is edge or letter and no background: an edge as wide on every
    // side. And the letters are those the same label draws without an edge, at the screen's scale.
    void TheEdgeIsEvenAndTheLettersDrawnAtTheScreensScale()
    {
        QWidget window;
        window.resize(300, 40);
        auto* label = new TLabel(&window);
        label->move(7, 5);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setFont(ResultFont());
        label->SetCaption("\xc2\xee\xe7\xec\xee\xe6\xed\xee \xe1\xf3\xe4\xe5\xf2 \xee\xf2\xf2\xe5\xef\xe5\xeb\xfc.");
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Outline(label, false);
        const QImage plain = label->grab().toImage();
        Outline(label);
        const QImage edged = label->grab().toImage();
        const qreal ratio = label->devicePixelRatio();
        QCOMPARE(edged.size(), (QSizeF(label->size()) * ratio).toSize());
        const int edge = qMax(1, qRound(ratio));
        int letters = 0;
        for (int y = 0; y < edged.height(); ++y)
            for (int x = 0; x < edged.width(); ++x) {
                QCOMPARE(Letter(edged.pixel(x, y)), Letter(plain.pixel(x, y)));
                if (!Letter(edged.pixel(x, y)))
                    continue;
                ++letters;
                for (const QPoint diagonal : {QPoint(-1, -1), QPoint(1, -1), QPoint(-1, 1), QPoint(1, 1)}) {
                    const QPoint at = QPoint(x, y) + diagonal * edge;
                    if (!edged.valid(at))
                        continue;
                    const QRgb beside = edged.pixel(at);
                    QVERIFY2(qBlue(beside) - qRed(beside) <= 1,
                             qPrintable(QStringLiteral("background at %1,%2").arg(at.x()).arg(at.y())));
                }
            }
        QVERIFY(letters > 100);
    }

    // The room is the designed width, or up to the parent's right edge; text that fits is left
    // as it is, text that would not is condensed into it.
    void NeverRunsPastItsRoom_data()
    {
        QTest::addColumn<int>("room");
        QTest::addColumn<int>("parentWidth");
        QTest::addColumn<bool>("condensed");
        QTest::newRow("room to spare") << 400 << 500 << false;
        QTest::newRow("narrower designed width") << 150 << 500 << true;
        QTest::newRow("up to the parent's edge") << 0 << 200 << true;
        QTest::newRow("parent wide enough") << 0 << 500 << false;
    }

    void NeverRunsPastItsRoom()
    {
        QFETCH(int, room);
        QFETCH(int, parentWidth);
        QFETCH(bool, condensed);
        QWidget window;
        window.resize(parentWidth, 40);
        auto* label = new TLabel(&window);
        label->move(20, 5);
        Outline(label);
        label->setFont(ResultFont());
        label->setRoom(room);
        // Trailing blanks are no text: they may run past the room as the label's width does.
        const QString caption = QStringLiteral("Хоpошая погода продержится     ");
        label->setText(caption);
        const int wide = QFontMetrics(label->font()).horizontalAdvance(caption);
        const int space = room > 0 ? room : parentWidth - label->x();
        const int ink = InkWidth(label->grab().toImage());
        QVERIFY2(ink <= space, qPrintable(QString::number(ink)));
        if (condensed) {
            QVERIFY(label->width() < wide);
            QVERIFY2(ink > space * 8 / 10, qPrintable(QString::number(ink)));
        } else {
            QCOMPARE(label->width(), wide);
        }
    }

    // The fitted text must stay inside the label's own margins: with a room of 150 and margins of
    // 12 on either side, the letters end by 138. Letters are condensed to half their width at
    // most: a caption far too wide for that is condensed as far as it goes and then made smaller.
    void TheFittedTextStaysInsideItsMarginsAndItsRoom_data()
    {
        QTest::addColumn<int>("room");
        QTest::addColumn<QMargins>("margins");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("smaller");
        QTest::newRow("margins inside a narrow room") << 150 << QMargins(12, 0, 12, 0) << "Хорошая погода" << false;
        QTest::newRow("less than half the width it needs") << 60 << QMargins() << "Хорошая погода продержится"
                                                            << true;
    }

    void TheFittedTextStaysInsideItsMarginsAndItsRoom()
    {
        QFETCH(int, room);
        QFETCH(QMargins, margins);
        QFETCH(QString, caption);
        QFETCH(bool, smaller);
        QWidget window;
        window.resize(500, 40);
        auto* label = new TLabel(&window);
        label->move(20, 5);
        Outline(label);
        label->setFont(ResultFont());
        label->setContentsMargins(margins);
        label->setRoom(room);
        label->setText(caption);
        QVERIFY2(label->width() <= room, qPrintable(QString::number(label->width())));
        const QImage shot = label->grab().toImage();
        const int ink = InkWidth(shot);
        QVERIFY2(ink <= room - margins.right(), qPrintable(QString::number(ink)));
        QVERIFY2(ink > (room - margins.right()) * 7 / 10, qPrintable(QString::number(ink)));
        // The same caption with room to spare: letters of the height the font gives them.
        auto* unfitted = new TLabel(&window);
        Outline(unfitted);
        unfitted->setFont(ResultFont());
        unfitted->setText(caption);
        const int height = InkHeight(shot);
        const int fullHeight = InkHeight(unfitted->grab().toImage());
        if (smaller)
            QVERIFY2(height < fullHeight * 3 / 4, qPrintable(QStringLiteral("%1 of %2").arg(height).arg(fullHeight)));
        else
            QCOMPARE(height, fullHeight);
    }

    // The picture with the edge is kept between repaints under a key of what it is drawn from:
    // after any of that changed, a repaint shows what a label made afresh shows, also when the
    // label's size stays the same.
    void ARepaintShowsTheLabelAsItIsNow_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("a new caption just as wide") << "caption";
        QTest::newRow("margins that move the text") << "margins";
        QTest::newRow("the letters' colour") << "colour";
    }

    void ARepaintShowsTheLabelAsItIsNow()
    {
        QFETCH(QString, change);
        // The label as it is before the change and after it.
        const auto set = [&change](TLabel* label, bool changed) {
            Outline(label);
            if (change == QLatin1String("colour") && changed) {
                QPalette colours = label->palette();
                colours.setColor(QPalette::WindowText, Qt::yellow);
                label->setPalette(colours);
            }
            label->setFont(ResultFont());
            if (change == QLatin1String("margins"))
                label->setContentsMargins(changed ? QMargins(0, 0, 4, 0) : QMargins(4, 0, 0, 0));
            if (change == QLatin1String("caption"))
                label->setText(changed ? QStringLiteral("ba") : QStringLiteral("ab"));
            else
                label->setText(QStringLiteral("Ясно"));
        };
        QWidget window;
        window.resize(200, 40);
        auto* label = new TLabel(&window);
        set(label, false);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage before = label->grab().toImage();
        set(label, true);
        TLabel fresh;
        set(&fresh, true);
        QCOMPARE(label->size(), fresh.size());
        const QImage after = label->grab().toImage();
        QVERIFY(after != before);
        QCOMPARE(after, fresh.grab().toImage().convertToFormat(after.format()));
    }

    // At a whole scale a centred line keeps the fraction of a pixel its centring gives it, as Qt
    // draws any text: moved by half a pixel, its letters are drawn anew there, not shifted by a
    // whole pixel. (At a fractional scale the text starts on a whole device pixel instead; at
    // scale 2 half a pixel is a whole one.)
    void ACentredLineKeepsItsFractionOfAPixelAtScale1()
    {
        QWidget window;
        window.resize(300, 40);
        auto* label = new TLabel(&window);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        Outline(label, false);
        label->setFont(ResultFont());
        label->setText(QStringLiteral("Хорошая погода"));
        if (label->devicePixelRatio() != 1)
            QSKIP("half a pixel of the layout is a whole device pixel or is placed on one at this scale");
        // Two pixels wider than the line: centred, it starts half a pixel further than at one.
        const int width = label->width();
        label->resize(width + 1, label->height());
        const QImage near = label->grab().toImage();
        label->resize(width + 2, label->height());
        const QImage far = label->grab().toImage();
        for (const int shift : {0, 1}) {
            QImage shifted(far.size(), far.format());
            shifted.fill(Background(far));
            QPainter painter(&shifted);
            painter.drawImage(shift, 0, near);
            painter.end();
            QVERIFY2(shifted != far, qPrintable(QStringLiteral("the line moved by %1 whole pixels").arg(shift)));
        }
    }

    // QLabel's own ways to set the text end in the caption too: measured, drawn and read out as
    // one; and a layout asking for the label's size gets the size it takes.
    void EveryWayToSetTheTextIsTheCaption_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("caption");
        QTest::newRow("setNum with a whole number") << "int" << "12345678";
        QTest::newRow("setNum with a fraction") << "double" << "2.5";
        QTest::newRow("clear") << "clear" << "";
        QTest::newRow("setNum invoked by name") << "invoke" << "42";
    }

    void EveryWayToSetTheTextIsTheCaption()
    {
        QFETCH(QString, how);
        QFETCH(QString, caption);
        QWidget window;
        window.resize(300, 40);
        auto* label = new TLabel(&window);
        label->setText(QStringLiteral("Солнечная погода"));
        if (how == QLatin1String("int"))
            label->setNum(12345678);
        else if (how == QLatin1String("double"))
            label->setNum(2.5);
        else if (how == QLatin1String("clear"))
            label->clear();
        else
            QVERIFY(QMetaObject::invokeMethod(label, "setNum", Q_ARG(int, 42)));
        TLabel fresh(&window);
        fresh.setText(caption);
        QCOMPARE(label->text(), caption);
        QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), caption);
        QCOMPARE(label->size(), fresh.size());
        QCOMPARE(label->sizeHint(), label->size());
        QCOMPARE(label->minimumSizeHint(), label->size());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(label->grab().toImage(), fresh.grab().toImage());
    }

    // A label shows a caption and nothing else.
    void OffersNoPictureOrMovie()
    {
        static_assert(ShowsPictures<QLabel> && !ShowsPictures<TLabel>);
    }

    // With a buddy Qt would take "&" for the mark of a shortcut: drop it from what the caption and
    // its buddy are called and give Alt with the next character to the buddy.
    void AnAmpersandIsItselfWithABuddyAndTakesNoShortcut_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("key");
        QTest::newRow("before a blank") << "Ветер & дождь" << int(Qt::Key_Space);
        QTest::newRow("before a letter") << "&Sun" << int(Qt::Key_S);
        QTest::newRow("doubled") << "a&&b" << int(Qt::Key_B);
    }

    void AnAmpersandIsItselfWithABuddyAndTakesNoShortcut()
    {
        QFETCH(QString, caption);
        QFETCH(int, key);
        QWidget window;
        auto* label = new TLabel(&window);
        auto* buddy = new QLineEdit(&window);
        auto* other = new QLineEdit(&window);
        // Qt's own label with a shortcut, to show that Alt and a key reach the window's shortcuts.
        auto* probe = new QLabel(QStringLiteral("&Q"), &window);
        auto* probed = new QLineEdit(&window);
        probe->setBuddy(probed);
        label->setText(caption);
        label->setBuddy(buddy);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        QCOMPARE(label->text(), caption);
        QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), caption);
        QCOMPARE(QAccessible::queryAccessibleInterface(buddy)->text(QAccessible::Name), caption);
        QTest::keyClick(other, Qt::Key_Q, Qt::AltModifier);
        QVERIFY2(probed->hasFocus(), "Alt and a key did not reach the shortcuts");
        QTest::keyClick(probed, Qt::Key(key), Qt::AltModifier);
        QVERIFY2(probed->hasFocus(), "the caption's buddy took the focus");
        label->setBuddy(nullptr);
        QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), caption);
    }
};

PLATFORM_TEST_MAIN(LabelTest)
#include "label_test.moc"
