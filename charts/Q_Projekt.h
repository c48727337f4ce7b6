#pragma once

// One chart project: settings, its own copy of the template and the data of its frames.

#include "charts/Q_RamkaDane.h"
#include "charts/Q_Szablon.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

class TekstKluczy;

class Q_Projekt
{
public:
    /// Turns a photo reference (of a project file or the data) into the path to open.
    using PobieranieZdjecia = std::function<QString(const QString &)>;

    /// Sets how photo references are turned into the files to open; an empty
    /// function restores the default, which leaves every reference unchanged.
    static void UstawPobieranieZdjec(PobieranieZdjecia pobieranie);

    /// The file to open for a photo reference. Each reference goes to the
    /// resolver once in this project's life and its answer is kept, so that a
    /// web address named by many frames is asked about once per opening.
    QString PlikZdjecia(const QString &odnosnik);
    /// Resolves the photos of the items a frame of SzablonProjektu shows; the
    /// others stay as read, since nothing shows them.
    void PobierzZdjeciaRamek();

    /// Appends a copy of frame data at the end of Items.
    void DodajRamkeDane(const Q_RamkaDane &dane);
    /// The first entry for a frame number, or null; valid until Items change.
    Q_RamkaDane *ZnajdzRamkeDane(int numer);
    /// Copy of the first entry for a frame number, or a new record when there is none.
    Q_RamkaDane DaneRamki(int numer) const;
    /// Removes all frame data.
    void UsunRamkiDane();

    /// Writes the project to PlikProjektu, replacing the file only when the whole
    /// file was written. False when writing failed or when the template copy has
    /// no frames (every frame's data would be dropped).
    bool Zapisz() const;
    /// Reads PlikProjektu into this freshly created project, photo references as
    /// the file holds them; false when the file cannot be read or an integer key
    /// holds no integer.
    bool Wczytaj();

    int Szablon = -1;
    QString Name;
    QString PlikProjektu;  // not stored in the file
    QString File;
    QString Probant;
    int ProbantID = -1;
    QString FormatDaty;
    bool FormatNazwisko = true;
    Q_Szablon SzablonProjektu;  // not stored: taken from a fresh catalogue by Szablon
    int Tlo = 1;                // 1 plain picture, anything else the "K_" picture
    QString Font = QStringLiteral("Tahoma");
    int Font_Kolor = 8421504;
    QList<Q_RamkaDane> Items;

private:
    void czytajRamki(const TekstKluczy &t);

    QHash<QString, QString> m_plikiZdjec;  ///< photo reference -> the resolver's answer
};
