// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "error_boxes.h"
#include "test_main.h"

#include "platform/application.h"
#include "platform/combo_box.h"
#include "platform/exception.h"
#include "platform/desktop/fonts.h"
#include "platform/memo.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QTest>

#include <memory>

namespace {

// Each kind picks the exception class that Throw raises, so a data row can name a failure as a
// plain value.
enum class Kind { Error, Abort, Jpeg };

// Maps a Kind to its exception class. Error leaves the switch and reaches the plain Exception at
// the end, so every path throws and the noreturn promise holds.
[[noreturn]] void Throw(Kind kind, const QString& message)
{
    switch (kind) {
    case Kind::Abort:
        throw EAbort(message);
    case Kind::Jpeg:
        throw EJPEG(message);
    case Kind::Error:
        break;
    }
    throw Exception(message);
}

// An event handler that fails: throws on the first event, counts every event it gets.
class FailingReceiver : public QObject
{
public:
    FailingReceiver(Kind kind, QString message)
        : kind_(kind)
        , message_(std::move(message))
    {
    }

    int received = 0;

protected:
    // Only QEvent::User events are counted, and all other events go to QObject as usual. The first
    // User event throws out of the handler into the application's event dispatch. A count of 2
    // then shows that the loop delivered the second event after the failure.
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        if (++received == 1)
            Throw(kind_, message_);
        return true;
    }

private:
    Kind kind_;
    QString message_;
};

// The caption every error box must carry. initTestCase sets it as the application's title before
// any box is shown.
const QString title = QStringLiteral("Прогноз погоды");

// Counts the changes of the application's font that Qt announces, while it lives.
class FontChanges : public QObject
{
public:
    FontChanges()
    {
        qApp->installEventFilter(this);
    }

    int seen = 0;

protected:
    // Returns false so the font change still reaches the application; the filter only counts it.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == qApp && event->type() == QEvent::ApplicationFontChange)
            ++seen;
        return false;
    }
};

}  // namespace

// Registers Kind with Qt's meta-type system, without which QTest::addColumn<Kind> and QFETCH(Kind,
// ...) cannot use it.
Q_DECLARE_METATYPE(Kind)

class ApplicationTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Application->SetTitle(title);
    }

    void AppendsAFullStopOnlyAfterCharactersAboveIt_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        // The rows follow code points. A full stop (U+002E) is added only when the last
        // character's code is above it, so '/' (U+002F) and '?' (U+003F) get one. '-' (U+002D),
        // '!' (U+0021), ')' (U+0029), a space (U+0020) and '.' itself get none, and an empty
        // message stays empty.
        QTest::newRow("empty stays empty") << "" << "";
        QTest::newRow("Latin letter") << "File not found" << "File not found.";
        QTest::newRow("Cyrillic letter") << "Нет файла" << "Нет файла.";
        QTest::newRow("digit") << "Error 42" << "Error 42.";
        QTest::newRow("question mark") << "Why?" << "Why?.";
        QTest::newRow("colon") << "Reason:" << "Reason:.";
        QTest::newRow("slash, just above the full stop") << "a/" << "a/.";
        QTest::newRow("full stop") << "Done." << "Done.";
        QTest::newRow("exclamation mark") << "Stop!" << "Stop!";
        QTest::newRow("closing parenthesis") << "(see above)" << "(see above)";
        QTest::newRow("trailing blank") << "Spaced " << "Spaced ";
        QTest::newRow("hyphen, just below the full stop") << "a-" << "a-";
    }

    void AppendsAFullStopOnlyAfterCharactersAboveIt()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(TApplication::WithFullStop(message), shown);
    }

    void ShowsOneStopBoxWithTheTitleOrNothingForAnAbort_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("texts");
        // An Exception gets the full stop added, while the EJPEG message ends in '!', which is
        // below it, so it gets none. The markup row's tags must reach the box as typed, which
        // VerifyBoxes backs by requiring plain text. An EAbort shows no box, so its list is empty.
        QTest::newRow("error") << Kind::Error << "Cannot read the layout" << QStringList{"Cannot read the layout."};
        QTest::newRow("JPEG error") << Kind::Jpeg << "Bad picture!" << QStringList{"Bad picture!"};
        QTest::newRow("markup is shown as typed") << Kind::Error << "<b>bold</b>" << QStringList{"<b>bold</b>."};
        QTest::newRow("abort is silent") << Kind::Abort << "Aborted" << QStringList{};
    }

    void ShowsOneStopBoxWithTheTitleOrNothingForAnAbort()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, message);
        QFETCH(QStringList, texts);
        // ErrorBoxes records each box the application would show, and VerifyBoxes compares that
        // record with the expected texts.
        ErrorBoxes boxes;
        try {
            Throw(kind, message);
        } catch (const Exception& exception) {
            Application->ShowException(exception);
        }
        VerifyBoxes(boxes, texts);
    }

    void ShowsAnErrorEscapingAnEventHandlerAndCarriesOn_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("error") << Kind::Error << QStringList{"Handler failed."};
        QTest::newRow("abort") << Kind::Abort << QStringList{};
    }

    void ShowsAnErrorEscapingAnEventHandlerAndCarriesOn()
    {
        QFETCH(Kind, kind);
        QFETCH(QStringList, texts);
        ErrorBoxes boxes;
        FailingReceiver receiver(kind, QStringLiteral("Handler failed"));
        // Two events are posted so the second can show that dispatch carried on after the first
        // threw. QTRY_COMPARE spins the event loop until both have arrived or it times out.
        QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
        QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
        QTRY_COMPARE(receiver.received, 2);
        VerifyBoxes(boxes, texts);
    }

    void SubstitutesTheDesignedFonts_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("MS Sans Serif") << "MS Sans Serif";
        QTest::newRow("Arial") << "Arial";
    }

    void SubstitutesTheDesignedFonts()
    {
        QFETCH(QString, family);
        // Both designed family names must resolve to Liberation Sans.
        QCOMPARE(QFontInfo(QFont(family)).family(), QStringLiteral("Liberation Sans"));
    }

    // The designed raster face comes in a few sizes: a stored line height gets the largest whose
    // line fits, a line of exactly that height included.
    void SizesTheRasterFaceByItsLineHeight_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("pixelSize");
        // Per the rows, lines of 13, 16 and 24 give sizes 11, 13 and 19, and 32 is the largest
        // size. A height of 15 lies between the 13 and 16 lines, so it gets 11, and 50 gets 32. A
        // negative stored height is a character height, taken by its magnitude: -15 gives 15.
        QTest::newRow("below the smallest size") << 10 << 11;
        QTest::newRow("the smallest line exactly") << 13 << 11;
        QTest::newRow("between two sizes") << 15 << 11;
        QTest::newRow("the next line exactly") << 16 << 13;
        QTest::newRow("a larger line exactly") << 24 << 19;
        QTest::newRow("past the largest size") << 50 << 32;
        QTest::newRow("a character height is taken as it is") << -15 << 15;
    }

    void SizesTheRasterFaceByItsLineHeight()
    {
        QFETCH(int, height);
        QFETCH(int, pixelSize);
        const QFont font = Fonts::AtStoredHeight(QFont(QStringLiteral("MS Sans Serif")), height);
        QCOMPARE(font.pixelSize(), pixelSize);
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
    }

    // The application's font stays Qt's while the window's text controls are made in their form's
    // font: never set by us, so it follows the desktop as in any Qt program, no window is told of
    // a change, and a font the application gets later reaches the menus and message boxes.
    void TheTextControlsLeaveTheApplicationsFontToQt()
    {
        const QFont desktop = QApplication::font();
        FontChanges changes;
        QWidget window;
        // -19 is a negative stored height, so the window's font is set by character height rather
        // than by line height.
        window.setFont(Fonts::AtStoredHeight(QFont(QStringLiteral("Arial")), -19));
        auto* selector = new TComboBox(&window);
        new TMemo(&window);
        // Flushes posted events so that any ApplicationFontChange the controls caused is counted
        // before the check.
        QCoreApplication::processEvents();
        QCOMPARE(changes.seen, 0);
        QCOMPARE(QApplication::font(), desktop);
        QCOMPARE(selector->lineEdit()->font(), window.font());

        // The guard is made before the application font changes, so the desktop font comes back
        // even when a later QCOMPARE fails and returns early.
        const auto restore = qScopeGuard([&desktop] { QApplication::setFont(desktop); });
        QFont changed = desktop;
        changed.setPixelSize(23);
        QApplication::setFont(changed);
        // createStandardContextMenu leaves the menu to its caller, so the unique_ptr deletes it.
        const std::unique_ptr<QMenu> menu(selector->lineEdit()->createStandardContextMenu());
        QCOMPARE(menu->font(), changed);
        QMessageBox box(QMessageBox::Critical, title, QStringLiteral("Текст"), QMessageBox::Ok);
        QCOMPARE(box.font(), changed);
    }

    void ExitsWithOneLineWhenThereIsNoDisplay_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("reason");
        // DISPLAY points at :4999, where the test expects no X server, so the xcb row looks for
        // that name in the message. The other row names a plugin that does not exist.
        QTest::newRow("X server not running") << "xcb" << ":4999";
        QTest::newRow("no such platform plugin") << "nosuchplatform" << "nosuchplatform";
    }

    void ExitsWithOneLineWhenThereIsNoDisplay()
    {
        QFETCH(QString, platform);
        QFETCH(QString, reason);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":4999"));
        // Removing WAYLAND_DISPLAY leaves the probe only the platform and display that this row
        // gives it.
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        QProcess probe;
        probe.setProcessEnvironment(environment);
        probe.start(QStringLiteral(PLATFORM_DISPLAY_PROBE), {});
        // Waits up to 30 seconds. The probe must then exit normally with code 1 and write exactly
        // one line to standard error, starting with the fixed prefix and naming the reason.
        QVERIFY(probe.waitForFinished(30000));
        const QString output = QString::fromLocal8Bit(probe.readAllStandardError());
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), 1);
        QCOMPARE(output.count(u'\n'), 1);
        QVERIFY2(output.startsWith(QStringLiteral("platform_display_probe: cannot open a display: ")), qPrintable(output));
        QVERIFY2(output.contains(reason), qPrintable(output));
    }

private:
    // Each shown box must carry the expected text, in order, as plain text, with the application's
    // title, the critical icon and a single OK button. The count is checked first, so an extra or
    // missing box fails before any text is indexed.
    static void VerifyBoxes(const ErrorBoxes& boxes, const QStringList& texts)
    {
        QCOMPARE(boxes.Shown().size(), texts.size());
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const ShownBox& box = boxes.Shown()[i];
            QCOMPARE(box.text, texts[i]);
            QCOMPARE(box.textFormat, Qt::PlainText);
            QCOMPARE(box.title, title);
            QCOMPARE(box.icon, QMessageBox::Critical);
            QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
            QCOMPARE(box.buttonCount, 1);
        }
    }
};

PLATFORM_TEST_MAIN(ApplicationTest)
#include "application_test.moc"
