// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// The one base of every error that crosses layers. The start-up guard and the application's
// event dispatch catch exactly this type and show its message in the error box.
class Exception : public std::exception
{
public:
    explicit Exception(QString message);

    const QString& Message() const;
    // The message in UTF-8, for code that only knows std::exception.
    const char* what() const noexcept override;

private:
    QString message_;
    QByteArray utf8_;
};

// A silent abort: unwinds like any error but is never shown.
class EAbort : public Exception
{
public:
    using Exception::Exception;
};

// Any failure to read or decode a JPEG picture.
class EJPEG : public Exception
{
public:
    using Exception::Exception;
};
