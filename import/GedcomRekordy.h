#pragma once

// The plain records into which the GEDCOM record passes copy what they read,
// as texts, for the conversion into the database.

#include "import/ListaWBlokach.h"
#include "model/CzescRekordu.h"
#include "model/CzescRzadka.h"

#include <QString>

#include <memory>
#include <vector>

class TDaneOsoby;
class TZdjecie;
class TZrodlo;

/// A residence address.
struct _Adres
{
    QString Ulica;       ///< ADDR, or ADR1 when present
    QString Miejscowosc; ///< CITY, else PLAC
    QString Woj;         ///< STAE
    QString Kod;         ///< POST
    QString Panstwo;     ///< CTRY

    /// Empties every text.
    void Wyczysc() { *this = _Adres(); }
};

/// One OBJE entry of a person or family.
struct _Multimedia
{
    QString Forma;   ///< FORM
    QString Plik;    ///< FILE
    QString Tytul;   ///< TITL
    QString Notatka; ///< NOTE with its continuations
};

/// One source citation. What a bare "SOUR @S1@" line leaves empty is held
/// apart, so that a record of millions of them holds 40 bytes for each.
struct _ODWOLANIE
{
    struct Szczegoly
    {
        QString Strona;    ///< PAGE
        QString Typ;       ///< EVEN, or the name of the enclosing event
        QString WpisData;  ///< DATE, converted to the program's date text
        QString WpisTekst; ///< TEXT with its continuations
    };

    QString OdnosnikZrodla; ///< cross-reference of the cited source
    int Wiarygodnosc = 0;   ///< QUAY
    int Wiersz = 0;         ///< the line of the citation in the file

    /// The fields held apart; all empty when none was set.
    const Szczegoly &Rzadkie() const { return m_rzadkie.Rzadkie(); }
    /// One of them, to write; an empty text allocates nothing.
    void Ustaw(QString Szczegoly::*pole, const QString &wartosc) { m_rzadkie.UstawRzadkie(pole, wartosc); }
    /// The same, to append to; made on first use.
    QString &DoDopisania(QString Szczegoly::*pole) { return m_rzadkie.RzadkieDoZapisu().*pole; }
    /// Whether one of them was written.
    bool MaRzadkie() const { return m_rzadkie.MaDaneRzadkie(); }

private:
    CzescRzadka<Szczegoly> m_rzadkie;
};

/// The fields of an INDI record that few records have, held apart so that a
/// record without any costs one pointer for them.
struct _OsobaRzadkie
{
    QString Tytul;
    QString Sufiks;
    QString Narodowosc;
    QString Religia;
    QString NazwiskoPoSlubie;
    QString PrzyczynaZgonu;
    QString OdnosnikiZdjec;
    int WierszZdjec = 0; ///< the line of PICTURES in the file
    QString ZdjecieGlowne;
    int WierszAdopcji = 0; ///< the line of the adoptive family's FAMC in the file
    _Adres Adres;
    ListaWBlokach<_Multimedia> ListaMultimediow;
};

/// What an INDI record holds besides the keys that later look-ups need.
struct _OsobaTresc
{
    QString Nazwa;
    QString NazwiskoRodowe;
    QString Imiona;
    QString Nazwisko;
    QString Plec;
    QString DataUrodzenia, MiejsceUrodzenia;
    QString DataChrztu, MiejsceChrztu;
    bool Zmarla = false;
    QString DataZgonu, MiejsceZgonu;
    QString Zawod;
    QString DataPochowku, MiejscePochowku;
    QString Notatki;
    ListaWBlokach<_ODWOLANIE> ListaOdwolan;

    /// The fields few records have; all empty when none was set.
    const _OsobaRzadkie &Rzadkie() const;
    /// The same for writing, made on first use.
    _OsobaRzadkie &RzadkieDoZapisu() { return m_rzadkie.Utworz(); }
    /// Whether one of the fields few records have was written.
    bool MaRzadkie() const { return m_rzadkie.get() != nullptr; }

    /// Fills the given names and the surname from the NAME value when no
    /// GIVN or SURN gave them, and the maiden name from the surname.
    void RozdzielImieNazwisko();

private:
    CzescRekordu<_OsobaRzadkie> m_rzadkie;
};

/// One INDI record: its keys, and its texts until the conversion lets them go.
struct _Osoba
{
    int Id = -1; ///< the person id the conversion gives it
    QString Odnosnik;
    QString RodzinaAdopcyjna;
    TDaneOsoby *UtworzonaOsoba = nullptr; ///< not owned: the person made from this record
    int PierwszaLinia = -1; ///< index of the line after the level-0 line
    int OstatniaLinia = -1; ///< index of the record's last line
    /// Null once the record is converted: a store of a million persons then
    /// keeps their keys alone beside the database.
    CzescRekordu<_OsobaTresc> Tresc = CzescRekordu<_OsobaTresc>::Nowa();

    /// Every field back to its initial value.
    void Wyczysc() { *this = _Osoba(); }
};

/// One FAM record.
struct _Fam
{
    QString Odnosnik;
    QString Maz, Zona;
    int WierszMeza = 0, WierszZony = 0; ///< the lines of HUSB and WIFE in the file
    int Slub = 0; ///< 1 when a MARR line was seen
    QString SlubData, SlubMiejsce;
    int Zareczyny = 0; ///< 1 when an ENGA line was seen
    QString ZareczynyData, ZareczynyMiejsce;
    int Koniec = 0; ///< end of the union: 1 annulment, 2 divorce
    QString KoniecData, KoniecMiejsce;
    QString Notatki;
    int PierwszaLinia = -1;
    int OstatniaLinia = -1;
    std::vector<QString> ListaDzieci;
    std::vector<int> WierszeDzieci; ///< the line in the file of each child's CHIL
    ListaWBlokach<_ODWOLANIE> ListaOdwolan;
    ListaWBlokach<_Multimedia> ListaMultimediow;

    /// Every field back to its initial value.
    void Wyczysc() { *this = _Fam(); }
};

/// One SOUR record.
struct _SOURCE
{
    int Id = -1; ///< the source id the conversion gives it
    QString Odnosnik;
    QString Tytul;      ///< TITL
    QString Publikacja; ///< PUBL
    QString Autor;      ///< AUTH
    QString Skrot;      ///< ABBR
    QString Sygnatura;  ///< CALN
    QString Nosnik;     ///< MEDI
    QString Tekst;      ///< TEXT with its continuations
    int PierwszaLinia = -1;
    int OstatniaLinia = -1;
    /// The source the conversion made from it, as the database finds it by
    /// Id; not owned.
    TZrodlo *Utworzone = nullptr;

    /// Every field back to its initial value.
    void Wyczysc() { *this = _SOURCE(); }
};

/// One level-0 "Picture" record (not a standard record type).
struct _PICTURE
{
    int Id = -1;
    QString Odnosnik;
    QString Sciezka; ///< PATH
    QString Nazwa;   ///< NAME
    QString Opis;    ///< DESCRIPTION
    int PierwszaLinia = -1;
    int OstatniaLinia = -1;
    /// The path as the database takes it (Sciezka joined to the GEDCOM
    /// file's folder), made by the conversion at the first person naming the
    /// picture and shared by every photo made from it.
    QString SciezkaWBazie;
    /// The first photo made from it, whose texts the later ones share; not
    /// owned.
    const TZdjecie *PierwszeZdjecie = nullptr;

    /// Every field back to its initial value.
    void Wyczysc() { *this = _PICTURE(); }
};
