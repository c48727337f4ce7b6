#pragma once

// What the new-project dialog decides, apart from the window: the project
// file a name leads to, the checks made at OK, and how the collected settings
// are written into a project, both for a new one and for one being edited.

#include <QString>

#include <optional>

class Q_Projekt;

/// The settings the dialog collects, as its controls hold them.
struct UstawieniaProjektu
{
    QString Nazwa;
    QString PlikProjektu;
    int NrSzablonu = 1;
    bool DaneZPliku = false;  ///< the project takes its data from a data file
    QString PlikDanych;
    QString Probant;          ///< the proband's description
    int IdProbanta = -1;
    QString FormatDaty;
    bool NazwiskoRodowe = true;
    QString Czcionka;         ///< empty when the font list selects nothing
    int KolorTekstow = 8421504;
    bool BialeTlo = true;     ///< the plain background picture, else the "K_" one
};

/// The project file for a typed name: the projects folder, one "/", the
/// name without separators or "..", and ".pdr".
QString PlikProjektuZNazwy(const QString &folderProjektow, const QString &nazwa);

/// Why OK may not close the dialog: a language-table key and the control to
/// put right.
struct BladUstawienProjektu
{
    enum Pole { Nazwa, PlikDanych, Probant };
    QString klucz;
    Pole pole;
};

/// The first problem: no name (or one that, as a file name, shows no
/// character: blanks only); with data from a file, no data file or no proband.
std::optional<BladUstawienProjektu> SprawdzUstawieniaProjektu(const UstawieniaProjektu &ustawienia);

/// Writes the data settings (data file, proband, date pattern, maiden names;
/// cleared without data from a file) and the background variant.
void ZapiszDaneProjektu(const UstawieniaProjektu &ustawienia, Q_Projekt &projekt);

/// What OK writes into an edited project: the data settings, the background,
/// the text colour and the font (an empty font keeps the project's own).
void ZapiszEdycjeProjektu(const UstawieniaProjektu &ustawienia, Q_Projekt &projekt);

/// Sets up a new project: name, project file, template, the given font and
/// colour, then the data settings and the background.
void UstawNowyProjekt(const UstawieniaProjektu &ustawienia, const QString &czcionka, int kolor,
                      Q_Projekt &projekt);
