#pragma once

// The rules of the photo viewer that need no window: which files it shows,
// how a description's line breaks are read and how large a zoom makes the
// picture.

#include <QSize>
#include <QString>

/// Returns whether the viewer shows the file: it exists and its extension,
/// in any case, is .bmp, .gif, .jpg, .jpeg or .png.
bool PlikDoPowiekszenia(const QString &plik);

/// Returns the description as the viewer shows it: lone LFs become CR LF,
/// unless the text already holds a CR LF somewhere (then it stays as it is).
QString OpisDoPokazania(const QString &opis);

/// Returns the size of the picture's panel at a zoom in percent of the
/// picture's pixel size, truncated.
QSize RozmiarPowiekszenia(QSize zdjecie, int procent);
