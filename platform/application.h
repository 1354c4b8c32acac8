// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QString>

class Exception;
class QWidget;

// The application object: owns the program's windows, runs the message loop and shows any
// Exception that escapes an event handler. Exactly one exists, reachable as Application.
class TApplication : public QApplication
{
    Q_OBJECT

public:
    // If no display can be reached, or the display has fewer than 15 bits per pixel (Qt cannot
    // paint there), prints one line to standard error and exits with code 1. Speaks the user's
    // language where catalogue (the program's built-in translations, see Translations) has it, and
    // Russian otherwise, Qt's own texts too; names the installed faces that stand in for the
    // layout's fonts (Fonts) and tells assistive technology how to read the platform's own kinds
    // of widget (TNotification).
    TApplication(int& argc, char** argv, const QString& catalogue = QString());
    // Destroys the windows it created.
    ~TApplication() override;

    // Kept for the program's start-up sequence; there is nothing to initialise.
    void Initialize();

    // The application's name as the user sees it; the caption of every error box.
    void SetTitle(const QString& title);
    QString Title() const;

    // Creates a Form, stores it in reference and owns it; the first one is the main window.
    // The form shows itself once its layout is applied (TForm::Loaded).
    template <class Form>
    void CreateForm(Form*& reference);

    // The message loop; returns when the last window has closed.
    int Run();

    // A modal error box: stop icon, one OK button, Title() as caption, the message with
    // WithFullStop applied. An EAbort shows nothing.
    void ShowException(const Exception& exception);

    // The error box's text: a full stop is appended when the message is not empty and its last
    // character's code is above that of the full stop (a letter, digit, "?" or ":" gets one;
    // ".", "!", ")" or a blank does not).
    static QString WithFullStop(const QString& message);

    // Shows an Exception escaping any event handler, then carries on; other types pass through.
    bool notify(QObject* receiver, QEvent* event) override;

private:
    void Adopt(QWidget* form);

    QList<QPointer<QWidget>> forms_;
    QPointer<QWidget> mainForm_;
};

// The one application object; set while a TApplication exists, null otherwise.
extern TApplication* Application;

template <class Form>
void TApplication::CreateForm(Form*& reference)
{
    reference = new Form();
    Adopt(reference);
}
