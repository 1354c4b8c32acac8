// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

#include <functional>

// The program's font policy, whole: which installed face stands in for each face the layout was
// designed with, what size a font height stored in the layout asks for, and how a text that does
// not fit the room the layout gives it is made to fit. Used by the application (before any font
// is looked up), the form (the stored heights) and the controls that fit their text (TLabel,
// TMemo).
class Fonts
{
public:
    Fonts() = delete;

    // Names the installed face that stands in for each designed face ("MS Sans Serif", "Arial"):
    // a face with Arial's metrics where the machine has one, so the captions keep their designed
    // widths, the machine's own sans face otherwise. Once, before any font is looked up.
    static void SubstituteDesignedFaces();

    // The font at a height stored in the layout, in pixels at 96 dpi: a negative height is the
    // height of the characters (the font's pixel size), a positive one that of the whole line. The
    // size is worked out for the face the font names (the designed one) and the font then names
    // the installed face in its place, so no font is ever looked up under a name the machine lacks.
    static QFont AtStoredHeight(QFont font, int height);

    // How far a text reaches in a font: the width of a line's letters, or the bottom of a box's
    // last line. Lays the text out in that font as a side effect.
    using Reach = std::function<qreal(const QFont&)>;
    // A line condensed fits the same row; a box of lines the layout broke keeps its breaks and its
    // words under one another only with all its letters smaller.
    enum class Shape { OneLine, Lines };

    // The one rule for a text that must stay inside its room: the font as it is when the text
    // fits; otherwise, for one line, the letters condensed just enough (never below half their
    // width; a face that cannot be condensed is left as it is); then, for as long as the text still
    // does not fit, a pixel smaller at a time down to the smallest readable size. The text is left
    // laid out in the font returned. A room of 0 or less is no limit.
    static QFont Fitted(QFont font, qreal room, Shape shape, const Reach& reach);
};
