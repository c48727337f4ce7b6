#pragma once

#include <QSize>
#include <QString>

// Files of the template pictures in the templates folder.

// Returns whether a template has one background for both variants (10 and 13).
bool JedenObrazTla(int idSzablonu);

// Returns the path of a template's thumbnail for the template picker.
QString PlikMiniatury(const QString &folderSzablonow, int idSzablonu);

// Size of the picker's thumbnails.
inline constexpr QSize RozmiarMiniatury(179, 125);
