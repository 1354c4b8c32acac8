// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>

#include <algorithm>

namespace {

// "MS Sans Serif" is a raster face: it comes only in a few sizes, given here as line height
// and character height in pixels at 96 dpi. A request for a line height gets the largest size
// whose line fits, which is what layouts made with it were measured with.
constexpr struct {
    int line;
    int characters;
} rasterSizes[] = {{13, 11}, {16, 13}, {20, 16}, {24, 19}, {29, 24}, {37, 32}};

int RasterCharacterHeight(int lineHeight)
{
    int characters = rasterSizes[0].characters;
    for (auto size : rasterSizes)
        if (size.line <= lineHeight)
            characters = size.characters;
    return characters;
}

// Narrowest the letters are condensed to, in percent of their width.
constexpr int narrowestStretch = 50;

// Below this the letters are no longer worth reading.
constexpr int smallestPixelSize = 6;

}  // namespace

// The layout names the faces it was designed with. Liberation Sans and Arimo have Arial's
// metrics; "MS Sans Serif" is a raster face that no outline face matches, and the same face stands
// in for it at the raster sizes worked out below. Without either, the machine's own sans face
// stands in and the controls fit their texts to their rooms.
void Fonts::SubstituteDesignedFaces()
{
    // The installed families only: asking for each name would have fontconfig resolve it
    // through its rules, which costs more than the rest of start-up's font work.
    const QStringList installed = QFontDatabase::families();
    QString face;
    for (const QString& candidate : {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")})
        if (installed.contains(candidate)) {
            face = candidate;
            break;
        }
    if (face.isEmpty())
        face = QFontInfo(QFont(QStringLiteral("sans-serif"))).family();
    for (const QString& designed : {QStringLiteral("MS Sans Serif"), QStringLiteral("Arial")})
        QFont::insertSubstitution(designed, face);
}

QFont Fonts::AtStoredHeight(QFont font, int height)
{
    const QString designed = font.family();
    font.setFamily(QFont::substitute(designed));
    if (height < 0) {
        font.setPixelSize(-height);
    } else if (designed == QLatin1String("MS Sans Serif")) {
        font.setPixelSize(RasterCharacterHeight(height));
    } else {
        int size = height;
        do
            font.setPixelSize(size);
        while (QFontMetrics(font).height() > height && --size > 1);
    }
    return font;
}

QFont Fonts::Fitted(QFont font, qreal room, Shape shape, const Reach& reach)
{
    qreal reached = reach(font);
    if (room <= 0 || reached <= room)
        return font;
    // Whether the text is laid out in the font at hand, as the caller is promised.
    bool laidOut = true;
    if (shape == Shape::OneLine) {
        // Condensed in proportion first; rounding in the face can leave it a pixel over.
        const QFont wide = font;
        const qreal wideReach = reached;
        int stretch = std::max(narrowestStretch, int(100 * room / reached));
        font.setStretch(stretch);
        reached = reach(font);
        while (reached > room && reached < wideReach && stretch > narrowestStretch) {
            font.setStretch(--stretch);
            reached = reach(font);
        }
        if (reached >= wideReach) {
            font = wide;
            laidOut = false;
        }
    }
    for (int size = QFontInfo(font).pixelSize(); reached > room && size > smallestPixelSize;) {
        font.setPixelSize(--size);
        reached = reach(font);
        laidOut = true;
    }
    if (!laidOut)
        reach(font);
    return font;
}

