/*
 * Maps stored Windows font family names to the installed families that draw them. One fixed table
 * does this and also gives the order in which the dialogs list the recommended fonts.
 */
#include "platform/FontFamilies.h"

// The function-local static table is built once, on the first call, and every later call returns a
// reference to the same list.
const QList<FontFamilyMapping> &recommendedFontFamilies()
{
    // Metric-compatible where a clone exists (Liberation, Carlito, Caladea),
    // else the nearest look-alike; DejaVu Sans stands in for the humanist
    // screen sans faces it was drawn after.
    static const QList<FontFamilyMapping> mapa = {
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Book Antiqua"), QStringLiteral("P052")},
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("Trebuchet MS"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("Segoe Print"), QStringLiteral("Comic Neue")},
        {QStringLiteral("Segoe Script"), QStringLiteral("Z003")},
        {QStringLiteral("Segoe UI"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("Arial Unicode MS"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue")},
        {QStringLiteral("Lucida Sans Unicode"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("Calibri"), QStringLiteral("Carlito")},
        {QStringLiteral("Cambria"), QStringLiteral("Caladea")},
        {QStringLiteral("Bookman Old Style"), QStringLiteral("URW Bookman")},
        {QStringLiteral("Georgia"), QStringLiteral("DejaVu Serif")},
        {QStringLiteral("Batang"), QStringLiteral("DejaVu Serif")},
        {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans")},
    };
    return mapa;
}

QString drawnFontFamily(const QString &name)
{
    // A linear search over the table; the first entry whose name matches, letter case ignored,
    // gives the drawn family.
    for (const FontFamilyMapping &m : recommendedFontFamilies()) {
        if (m.windows.compare(name, Qt::CaseInsensitive) == 0)
            return m.drawn;
    }
    // Any name not in the table, such as a family that is already installed, is drawn under its
    // own name.
    return name;
}
