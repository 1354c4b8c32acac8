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
