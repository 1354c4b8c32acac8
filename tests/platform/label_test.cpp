#include "test_main.h"

#include "platform/label.h"

#include <QFontMetrics>
#include <QImage>
#include <QPalette>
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
        else
            label->setText(caption);
        if (how == QLatin1String("font"))
            label->setFont(ResultFont());
        const QFontMetrics metrics(label->font());
        QCOMPARE(label->Caption(), caption);
        QCOMPARE(label->geometry(), QRect(labelPlace, QSize(metrics.horizontalAdvance(measured), metrics.height())));
    }

    // QLabel::setText is not virtual: callers that reach it past TLabel still get a fitted label.
    void FitsItsCaptionWhoeverSetsIt_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("through a QLabel pointer") << "pointer";
        QTest::newRow("connected to QLabel::setText") << "connection";
        QTest::newRow("invoked by name") << "invoke";
    }

    void FitsItsCaptionWhoeverSetsIt()
    {
        QFETCH(QString, how);
        QWidget window;
        window.resize(480, 60);
        auto* label = new TLabel(&window);
        label->move(labelPlace.x(), 8);
        label->setText(QStringLiteral("x"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString caption = QStringLiteral("Сильный ветеp            ");
        QLabel* plain = label;
        if (how == QLatin1String("pointer")) {
            plain->setText(caption);
        } else if (how == QLatin1String("connection")) {
            QObject sender;
            connect(&sender, &QObject::objectNameChanged, plain, &QLabel::setText);
            sender.setObjectName(caption);
        } else {
            QVERIFY(QMetaObject::invokeMethod(plain, "setText", Q_ARG(QString, caption)));
        }
        const QFontMetrics metrics(label->font());
        QTRY_COMPARE(label->width(), metrics.horizontalAdvance(caption));
        QCOMPARE(label->x(), labelPlace.x());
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
        QTest::newRow("Latin p among Cyrillic letters stays Latin")
            << QByteArray("\xc1\xfb\xf1\xf2p\xee") << QStringLiteral(u"\u0411\u044b\u0441\u0442p\u043e");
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
};

PLATFORM_TEST_MAIN(LabelTest)
#include "label_test.moc"
