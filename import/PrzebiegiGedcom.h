#pragma once

// The record passes: they walk the lines of a loaded GEDCOM file and copy
// what they understand of its INDI, FAM, SOUR and "Picture" records, as
// texts, into the record store.

#include "import/BledyGedcom.h"
#include "import/Gedcom.h"
#include "import/LinieGedcom.h"
#include "import/TekstyWspolne.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class PrzebiegiGedcom
{
public:
    /// The kinds of records the passes read.
    enum class Rodzaj : std::uint8_t { Osoba, Rodzina, Zrodlo, Zdjecie, Inny };

    /// Gives the numbered text with that number (the event names 499-507).
    using TekstNumerowany = std::function<QString(int numer)>;

    /// Passes over these lines (which must outlive them), naming events
    /// with the numbered texts.
    PrzebiegiGedcom(const LinieGedcom &linie, const TekstNumerowany &tekst);

    /// Empties the store, then fills it: the INDI, FAM, SOUR and Picture
    /// passes in this order. A record in which an error arises is left out
    /// and its error recorded; the passes go on with the next record.
    void Wczytaj(_Gedcom &dane);

    /// The kind of the record that this level-0 line opens; Inny for any
    /// line that opens none the passes read.
    static Rodzaj RodzajRekordu(QStringView linia);

    /// Reads the one record that the lines hold, from their first line, a
    /// level-0 line of that kind, to their last, and appends it to the
    /// store's records of its kind as Wczytaj would; a record with an error
    /// is left out and its error recorded. pierwszaWPliku is the index its
    /// first line has among the lines of the whole file.
    void WczytajRekord(Rodzaj rodzaj, _Gedcom &dane, qsizetype pierwszaWPliku);

    /// The errors of the records left out since the last Wczytaj: those of
    /// person records first, then of families, sources and pictures, each
    /// kind in file order.
    BledyGedcom Bledy() const;

private:
    // Eight bytes: a large file has millions of records, and line indexes
    // fit in 32 bits as the text's positions do.
    struct Poczatek
    {
        std::uint32_t indeks; ///< the record's level-0 line
        Rodzaj rodzaj;
    };

    // Each reads the record on the lines [pierwsza, koniec).
    void wczytaj(Rodzaj rodzaj, qsizetype pierwsza, qsizetype koniec, _Gedcom &dane, qsizetype pierwszaWPliku);
    void wczytajOsobe(qsizetype pierwsza, qsizetype koniec, _Gedcom &dane, qsizetype pierwszaWPliku);
    void wczytajRodzine(qsizetype pierwsza, qsizetype koniec, _Gedcom &dane, qsizetype pierwszaWPliku);
    void wczytajZrodlo(qsizetype pierwsza, qsizetype koniec, _Gedcom &dane, qsizetype pierwszaWPliku);
    void wczytajZdjecie(qsizetype pierwsza, qsizetype koniec, _Gedcom &dane, qsizetype pierwszaWPliku);

    void znajdzRekordy();
    template <class Rekord, class Linia, class Koniec, class Nazwa>
    void przejdz(Rodzaj rodzaj, qsizetype pierwsza, qsizetype koniecRekordu, qsizetype pierwszaWPliku,
                 std::vector<Rekord> &cel, Linia linia, Koniec koniec, Nazwa nazwa);
    template <class Obsluga>
    void przejdzPodstrukture(qsizetype indeks, const LiniaGedcom &naglowek, Obsluga obsluga) const;

    _Multimedia czytajMultimedia(qsizetype indeks, const LiniaGedcom &obje) const;
    _ODWOLANIE czytajOdwolanie(qsizetype indeks, const LiniaGedcom &sour, const QString &zdarzenie) const;
    void rozbijRekord(qsizetype pierwsza, qsizetype koniec);
    /// Line j of the record being read, split: as split before, or split
    /// into miejsce.
    const LiniaGedcom &rozbita(qsizetype j, LiniaGedcom &miejsce) const;
    QString znajdzPodtag(qsizetype indeks, QStringView znacznik, bool tylkoDzieci) const;
    QString podtag(qsizetype indeks, QStringView znacznik) const;
    QString podtagBezposredni(qsizetype indeks, QStringView znacznik) const;
    void podtagi(qsizetype indeks, bool tylkoDzieci,
                 std::initializer_list<std::pair<QStringView, QString *>> pola) const;
    const QString &nazwaZdarzenia(int numer) const;

    const LinieGedcom &m_linie;
    std::array<QString, 9> m_nazwyZdarzen; ///< numbered texts 499 to 507
    std::vector<Poczatek> m_poczatki;
    qsizetype m_koniecRekordu = 0; ///< index of the line after the record being read
    qsizetype m_pierwszaRozbita = 0; ///< index of the record's level-0 line
    std::vector<LiniaGedcom> m_rozbite; ///< the record's first lines, split in order
    std::array<BledyGedcom, 4> m_bledy; ///< by kind, in the order of Rodzaj
    // Values that many records repeat and the database keeps as text
    // (places, names, pages), held once for the store and the database.
    mutable TekstyWspolne m_wspolne;
    mutable QString m_odnosnikZrodla; ///< the source reference of the last citation read
};
