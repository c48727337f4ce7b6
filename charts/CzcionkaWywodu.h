#pragma once

// The font of every chart text, on screen, in the picture export and in the
// PDF, and the width a text takes in it, so that all of them measure alike.

#include <QFont>
#include <QString>

// Returns the font of a chart text: the family that draws the stored name
// (a Windows name is mapped to its installed look-alike), a size in pixels,
// bold for style 1 and 3, italic for 2 and 3; unhinted, so that a text keeps
// its proportions at every scale, and without ligatures, so that text read
// back from a PDF is the text typed.
QFont CzcionkaWywodu(const QString &nazwa, int styl, int rozmiarPikseli);

// Returns the width in pixels of the widest line of a text in
// CzcionkaWywodu at a size in pixels; line breaks start new lines.
double SzerokoscTekstu(const QString &tekst, const QString &nazwa, int styl, int rozmiarPikseli);
