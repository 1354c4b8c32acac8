// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the program's pixel-art icon for the build: at a larger size for the desktop's icon
// theme, or as C++ source of its pixels for the program to build in. Each pixel of the drawing
// becomes a square block of pixels (nearest neighbour), so the enlarged icon stays as sharp as
// the drawing. Usage: render_icon DRAWING SIZE TARGET.png|TARGET.h
#include <QFile>
#include <QImage>
#include <QString>

#include <cstdio>

namespace {

int Fail(const char* what, const char* argument)
{
    std::fprintf(stderr, "render_icon: %s: %s\n", what, argument);
    return 1;
}

// The pixels as an array of 0xAARRGGBB values, row by row: QImage::Format_ARGB32 as it lies in
// memory, so the program makes its icon from them without decoding anything.
QByteArray PixelSource(const QImage& icon)
{
    QByteArray source = "// Made by the build from the icon's drawing (assets/prognoz.xpm); edit the drawing instead.\n"
                        "#pragma once\n\n#include <cstdint>\n\n";
    source += "inline constexpr int Program_icon_size = " + QByteArray::number(icon.width()) + ";\n";
    source += "inline constexpr std::uint32_t Program_icon_pixels[] = {\n";
    for (int y = 0; y < icon.height(); ++y) {
        source += "   ";
        for (int x = 0; x < icon.width(); ++x)
            source += " 0x" + QByteArray::number(icon.pixel(x, y), 16).rightJustified(8, '0') + "u,";
        source += '\n';
    }
    source += "};\n";
    return source;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: render_icon DRAWING SIZE TARGET.png|TARGET.h\n");
        return 2;
    }
    const QImage drawing(QString::fromLocal8Bit(argv[1]));
    if (drawing.isNull())
        return Fail("cannot read the drawing", argv[1]);
    bool isNumber = false;
    const int size = QString::fromLocal8Bit(argv[2]).toInt(&isNumber);
    // Only whole multiples give every pixel of the drawing a block of the same size.
    if (!isNumber || size <= 0 || drawing.width() != drawing.height() || size % drawing.width() != 0)
        return Fail("the size is no whole multiple of the square drawing's size", argv[2]);
    const QImage icon = drawing.convertToFormat(QImage::Format_ARGB32)
                            .scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QString target = QString::fromLocal8Bit(argv[3]);
    if (target.endsWith(QLatin1String(".h"))) {
        QFile file(target);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(PixelSource(icon)) < 0 ||
            !file.flush())
            return Fail("cannot write", argv[3]);
        return 0;
    }
    if (!icon.save(target, "PNG"))
        return Fail("cannot write", argv[3]);
    return 0;
}
