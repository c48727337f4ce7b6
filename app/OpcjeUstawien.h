#pragma once

// What the settings and export-options dialog decides, apart from the window:
// the font list, the chosen folder's form, and the checks made at "Zapisz".

#include <QString>
#include <QStringList>

#include <optional>

/// The fonts the dialog recommends, in the order it lists them.
const QStringList &PolecaneCzcionki();

/// The screen fonts installed, each family once (without its foundry).
QStringList ZainstalowaneCzcionki();

struct ListaCzcionek
{
    QStringList nazwy;
    int wybrana = -1;  ///< the entry to select, -1 for none
};

/// The font list: the recommended fonts that are installed or whose drawing
/// family (drawnFontFamily) is (or every installed font), with `nazwaCzcionki`
/// added at the end when it or its drawing family is installed but it is not
/// listed. Selected: `nazwaCzcionki`, else "Tahoma", else "Verdana".
/// Names match without regard to letter case, as font names do.
ListaCzcionek ZbudujListeCzcionek(bool wszystkie, const QStringList &zainstalowane, const QString &nazwaCzcionki);

/// The folder with exactly one "/" at its end.
QString FolderZSeparatorem(const QString &folder);

/// The largest margin in millimetres: a third of the shorter side of the
/// landscape page (A4 210 mm, A3 297 mm).
int NajwiekszyMargines(bool a4);

/// The margin typed, when it is a whole number from 0 to NajwiekszyMargines.
std::optional<int> CzytajMargines(const QString &tekst, bool a4);


/// Why "Zapisz" may not close the dialog: a language-table key and its placeholder text.
struct BladOpcji
{
    QString klucz;
    QString wstawka;
};

/// The first problem of page `strona`: an empty export file name, or on the
/// PDF page a margin out of range. Page 1 has nothing to check.
std::optional<BladOpcji> SprawdzOpcje(int strona, const QString &plik, const QString &margines, bool a4);
