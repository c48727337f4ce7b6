#pragma once

// A display-filter profile of the other genealogy program: which groups of a
// person's data its views show, the person description format, the date
// modes and the privacy options. That program keeps its profiles in the
// current user's registry; this one only reads them.

#include <QString>

#include <vector>

class FiltrDanych
{
public:
    /// Reads the named profile; true when every value was read.
    bool Wczytaj(const QString &nazwaProfilu);

    /// Reads the named profile from the current user's registry; true when
    /// every value was read. A missing key leaves the profile untouched; a
    /// failure after it opened keeps the values read up to that point.
    bool WczytajZRejestru(const QString &nazwaProfilu);

    /// Sets the defaults of profile type 0, 10/30, 11/13/31/33 or 12/32 (other
    /// types keep every field) and rebuilds the attribute codes from the full
    /// or the short default list.
    void UstawDomyslne(int typProfilu, bool pelnaLista);

    /// Whether every field equals the other profile's.
    bool operator==(const FiltrDanych &) const = default;

    // Groups of data shown (2 and 1 show, 0 hides).
    qint32 Historia = 2;
    qint32 Zdarzenia = 2;
    qint32 Dokumentacja = 2;
    qint32 Multimedia = 2;
    qint32 Monografie = 2;
    qint32 OdwolaniaZrodla = 2;
    qint32 ZdjeciaGrupowe = 2;
    qint32 KartyGrobu = 1;
    qint32 Komentarze = 0;
    qint32 OsobaNotatki = 0;
    qint32 OsobaKartaGrobu = 0;
    qint32 ZwiazkiNotatki = 0;
    qint32 ZwiazkiOpis = 1;
    qint32 ZwiazkiSwiadkowie = 1;
    qint32 ZwiazkiDaneDodatkowe = 1;
    qint32 ZwiazkiDaneWyliczeniowe = 1;
    qint32 ZwiazkiMiejsca = 1;
    qint32 Rodzice = 1;
    qint32 Zwiazki = 1;
    qint32 Rodzenstwo = 1;
    qint32 RodzenstwoPrzyrodnie = 1;
    qint32 Dzieci = 1;
    qint32 DolaczZdjDomyslne = 1;
    qint32 PokazWKolumnach = 0;
    qint32 PokazMiejsceUr = 1;
    qint32 PokazMiejsceZg = 1;
    qint32 PokazMiejscePoch = 1;
    /// Index of the person description format; stored as read, unchecked.
    qint32 RodzajOpisu = 9;
    /// Person attribute codes in the stored order.
    std::vector<int> KodAtrybutow;
    qint32 KodAtrybutowAll = 0;
    // Date modes: 1 full date, 2 year only, anything else no date.
    qint32 DataUrZyjacych = 1;
    qint32 DataUrZmarlych = 1;
    qint32 DataZgonu = 1;
    qint32 DatyZwiazkow = 1;
    QString ListaRodzin;
    QString Folder;
    QString PlikStartowy;
    /// Hide the data of restricted persons.
    bool UsunDaneZastrzezone = false;
    /// Show restricted persons by name only.
    bool DlaZastrzezonychPokazImieiNazwisko = false;
    qint32 Profil = 1;
};
