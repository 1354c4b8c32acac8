// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/exception.h"

#include <utility>

// utf8_ is encoded from message_, not from the moved-from argument; this holds only while message_
// is declared before utf8_.
Exception::Exception(QString message)
    : message_(std::move(message))
    , utf8_(message_.toUtf8())
{
}

const QString& Exception::Message() const
{
    return message_;
}

const char* Exception::what() const noexcept
{
    // The pointer lives as long as this exception, because it points into its member.
    return utf8_.constData();
}
