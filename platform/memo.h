// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTextEdit>

// A read-only multi-line text box with a sunken edge: plain text, every line centred, words
// wrapped, no scroll bars; a face too large for the box is fitted to it (Fonts::Fitted).
// When disabled it keeps the colours of its palette (background and text) so the text stays
// readable; it then takes no input, focus or selection.
class TMemo : public QTextEdit
{
    Q_OBJECT
    Q_PROPERTY(QString lines READ Lines WRITE setLines)

public:
    explicit TMemo(QWidget* parent = nullptr);

    // Lines separated by "\n"; a trailing "\n" leaves an empty last line. Held as given.
    QString Lines() const;
    void setLines(const QString& lines);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void KeepColoursWhenDisabled();
    void FitText();
};
