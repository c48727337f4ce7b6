#pragma once

#include <QColor>

#include <array>

// Colours and motifs of one template picture. Every theme keeps its cards and
// pools light enough for dark or mid-grey text.
struct Theme
{
    QColor paper;       // the ground at its lightest
    QColor paperShade;  // mottling and the vignette toward the edges
    QColor ink;         // border lines and card outlines
    QColor accent;      // inner lines, flourishes, mounts
    QColor bark;
    QColor barkShade;
    std::array<QColor, 4> leaves;
    QColor card;        // fill of cards and cartouches
    QColor pool;        // soft light behind text where there are no cards
    int flourish = 0;   // corner flourish: 0 scrolls, 1 vine, 2 fan
    int band = 0;       // border band: 0 beads, 1 twisted rope, 2 dashes and diamonds
    int leaf = 0;       // leaf shape: 0 ovate, 1 round, 2 slender
    double leafiness = 1.0;
};

// The colour with another alpha.
inline QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// Returns the theme of a template, by its id.
Theme themeFor(int templateId);
