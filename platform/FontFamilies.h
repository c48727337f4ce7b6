#pragma once

// Font names as projects and settings store them are Windows family names.
// None of them is installed on Linux, so each recommended one is drawn with
// an installed look-alike or metric-compatible family (Debian font packages
// that scripts/setup installs); the stored name itself never changes.

#include <QList>
#include <QString>

struct FontFamilyMapping
{
    QString windows; ///< the name the dialogs show and projects store
    QString drawn;   ///< the family that draws it
};

/// The fonts the settings and project dialogs recommend, in the order they
/// list them, each with the family that draws it.
const QList<FontFamilyMapping> &recommendedFontFamilies();

/// Returns the family that draws a stored font name: the mapped family for a
/// recommended Windows name (letter case ignored), the name itself otherwise.
QString drawnFontFamily(const QString &name);
