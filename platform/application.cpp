// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/application.h"

#include "platform/combo_box_accessible.h"
#include "platform/exception.h"
#include "platform/desktop/fonts.h"
#include "platform/notification_accessible.h"
#include "platform/translations.h"

#include <QByteArray>
#include <QFileInfo>
#include <QAccessible>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

TApplication* Application = nullptr;

namespace {

// Without a display Qt reports a warning or two and then a qFatal spread over many lines,
// ending in abort(). While the application object is being built we hold Qt's messages back:
// on a fatal one we print a single line and leave; otherwise they are passed on unchanged.
struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
// Qt may report from its own threads (the X connection's reader) while it starts.
std::mutex heldMessagesLock;
std::vector<HeldMessage> heldMessages;
QByteArray programName = "prognoz";

QString FirstLine(const QString& text)
{
    return text.section(QLatin1Char('\n'), 0, 0).trimmed();
}

[[noreturn]] void FailForNoDisplay(const QString& fatalText)
{
    // The first warning names the cause (e.g. "could not connect to display :1");
    // the fatal text only says that no platform plugin could start.
    QString reason = FirstLine(fatalText);
    for (const HeldMessage& message : heldMessages)
        if (message.type != QtDebugMsg && message.type != QtInfoMsg) {
            reason = FirstLine(message.text);
            break;
        }
    std::fprintf(stderr, "%s: cannot open a display: %s\n", programName.constData(), reason.toLocal8Bit().constData());
    std::fflush(stderr);
    // No destructors and no abort(): the half-built application cannot be torn down safely.
    std::_Exit(EXIT_FAILURE);
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const std::lock_guard<std::mutex> lock(heldMessagesLock);
    if (type == QtFatalMsg)
        FailForNoDisplay(text);
    heldMessages.push_back({type, QByteArray(context.category), text});
}

int& HoldMessagesDuringStart(int& argc, char** argv)
{
    if (argc > 0 && argv[0] != nullptr)
        programName = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName().toLocal8Bit();
    heldMessages.clear();
    previousHandler = qInstallMessageHandler(HoldMessage);
    return argc;
}

void ReleaseHeldMessages()
{
    qInstallMessageHandler(previousHandler);
    const std::lock_guard<std::mutex> lock(heldMessagesLock);
    for (const HeldMessage& message : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        previousHandler(message.type, context, message.text);
    }
    heldMessages.clear();
}

// Qt paints into colour surfaces of 15 bits per pixel or more; on a display of fewer bits, such
// as one of 256 colours, every paint fails and the window stays black. (Qt can also paint an
// 8-bit grey display, which this refuses too: the photograph needs colours.) Tell the user once,
// before any window exists; what Qt said while starting on such a display stays held back.
void RefuseScreenQtCannotPaint()
{
    constexpr int leastDepth = 15;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr || screen->depth() >= leastDepth)
        return;
    std::fprintf(stderr, "%s: cannot draw on this display: it has %d bits per pixel, at least %d are needed\n",
                 programName.constData(), screen->depth(), leastDepth);
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

TApplication::TApplication(int& argc, char** argv, const QString& catalogue)
    : QApplication(HoldMessagesDuringStart(argc, argv), argv)
{
    RefuseScreenQtCannotPaint();
    ReleaseHeldMessages();
    Application = this;
    Fonts::SubstituteDesignedFaces();
    Translations::Install(this, catalogue);
    QAccessible::installFactory(&NotificationAccessible::Create);
    QAccessible::installFactory(&ComboBoxAccessible::Create);
}

TApplication::~TApplication()
{
    for (const QPointer<QWidget>& form : forms_)
        delete form.data();
    if (Application == this)
        Application = nullptr;
}

void TApplication::Initialize()
{
}

void TApplication::SetTitle(const QString& title)
{
    setApplicationDisplayName(title);
}

QString TApplication::Title() const
{
    return applicationDisplayName();
}

int TApplication::Run()
{
    return exec();
}

void TApplication::ShowException(const Exception& exception)
{
    if (dynamic_cast<const EAbort*>(&exception) != nullptr)
        return;
    QMessageBox box(QMessageBox::Critical, Title(), WithFullStop(exception.Message()), QMessageBox::Ok,
                    mainForm_.data());
    // A message is never markup, whatever characters it holds.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

QString TApplication::WithFullStop(const QString& message)
{
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + QLatin1Char('.');
    return message;
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const Exception& exception) {
        ShowException(exception);
        return false;
    }
}

void TApplication::Adopt(QWidget* form)
{
    forms_.append(form);
    if (mainForm_.isNull())
        mainForm_ = form;
}
