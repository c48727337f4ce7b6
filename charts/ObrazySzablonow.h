#pragma once

#include <QSize>
#include <QString>

// Files of the template pictures in the templates folder.

class Q_Szablon;

// Returns the background picture file to load for a variant (1 plain, any
// other value the "K_" picture). With jawny the JPEG path in the templates
// folder, whether it exists or not; otherwise the enciphered picture
// deciphered into "_tempfileshp" in the per-user folder, or an empty text
// when it is missing, cannot be deciphered or is no JPEG picture.
QString PlikTla(const Q_Szablon &szablon, int wariant, bool jawny);

// Returns the path of the deciphered background picture, "_tempfileshp" in the per-user folder.
QString PlikOdszyfrowanegoTla();

// Returns whether a template has one background for both variants (10 and 13).
bool JedenObrazTla(int idSzablonu);

// Returns the path of a template's thumbnail for the template picker.
QString PlikMiniatury(const QString &folderSzablonow, int idSzablonu);

// Size of the picker's thumbnails.
inline constexpr QSize RozmiarMiniatury(179, 125);
