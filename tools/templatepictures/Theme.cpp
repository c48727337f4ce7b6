/*
 * Holds the five base palettes and maps each template id to one of them, some with their motifs
 * changed. Each palette is an aggregate that lists its colours in the struct's field order,
 * followed by the flourish, band and leaf indices and leafiness. varied copies a palette and
 * overrides only those motif fields, so templates that share a palette share its colours exactly.
 */
#include "tools/templatepictures/Theme.h"

namespace {

// The five palettes; templates pick one and vary its motifs.
const Theme Parchment{
    {246, 234, 205}, {196, 160, 108}, {92, 58, 30}, {150, 108, 48}, {112, 80, 52}, {62, 42, 26},
    {QColor(96, 128, 58), QColor(124, 150, 70), QColor(78, 108, 52), QColor(150, 160, 80)},
    {255, 252, 243}, {255, 251, 238}, 0, 0, 0, 1.0};
const Theme Sage{
    {236, 238, 222}, {150, 162, 126}, {46, 70, 52}, {104, 126, 86}, {104, 92, 74}, {58, 52, 42},
    {QColor(84, 124, 86), QColor(118, 150, 104), QColor(66, 104, 80), QColor(140, 160, 110)},
    {251, 252, 246}, {250, 251, 242}, 1, 1, 2, 1.0};
const Theme Slate{
    {234, 236, 236}, {138, 152, 166}, {38, 56, 84}, {86, 112, 146}, {92, 86, 84}, {48, 46, 48},
    {QColor(70, 118, 124), QColor(96, 140, 138), QColor(58, 96, 112), QColor(120, 156, 150)},
    {250, 251, 252}, {249, 250, 251}, 2, 2, 1, 1.0};
const Theme Burgundy{
    {244, 230, 214}, {180, 132, 112}, {98, 28, 36}, {160, 92, 60}, {98, 66, 50}, {56, 34, 28},
    {QColor(150, 52, 44), QColor(186, 104, 46), QColor(118, 40, 46), QColor(200, 146, 66)},
    {255, 250, 244}, {255, 249, 240}, 0, 1, 0, 1.0};
const Theme Ochre{
    {242, 226, 186}, {178, 134, 62}, {84, 54, 22}, {170, 122, 36}, {118, 84, 46}, {70, 48, 24},
    {QColor(176, 120, 34), QColor(142, 138, 50), QColor(196, 150, 54), QColor(112, 118, 44)},
    {255, 251, 238}, {255, 250, 232}, 1, 0, 1, 1.0};

// The theme is taken by value, so the named palettes themselves are never altered.
Theme varied(Theme t, int flourish, int band, int leaf, double leafiness = 1.0)
{
    t.flourish = flourish;
    t.band = band;
    t.leaf = leaf;
    t.leafiness = leafiness;
    return t;
}

} // namespace

Theme themeFor(int templateId)
{
    // Neighbours in the picker and templates of one layout family differ.
    switch (templateId) {
    case 1: return Parchment;
    case 2: return varied(Sage, 0, 1, 2);
    case 3: return Burgundy;
    case 4: return Slate;
    case 5: return Ochre;
    case 6: return varied(Parchment, 2, 1, 2);
    case 7: return Sage;
    case 8: return varied(Slate, 0, 2, 1);
    // Template 9 also thins the foliage to 0.6 of the usual leaf and twig counts.
    case 9: return varied(Parchment, 1, 2, 0, 0.6);
    case 10: return varied(Burgundy, 2, 0, 0);
    case 11: return varied(Ochre, 0, 2, 1);
    case 12: return varied(Slate, 1, 0, 2);
    case 13: return varied(Sage, 2, 0, 0);
    case 14: return varied(Burgundy, 1, 2, 2);
    // Any other id, 0 and negatives included, gets Parchment with its own motifs, the same as
    // template 1.
    default: return Parchment;
    }
}
