#include "import/ImportGedcom.h"

#include "import/Gedcom.h"
#include "import/KonwersjaGedcom.h"
#include "import/LinieGedcom.h"
#include "import/PrzebiegiGedcom.h"
#include "import/StrumienGedcom.h"
#include "model/ConvertError.h"
#include "model/Globals.h"
#include "model/QMBaza.h"
#include "platform/KnownFolders.h"

#include <QFileInfo>

#include <array>
#include <functional>
#include <initializer_list>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

using Rodzaj = PrzebiegiGedcom::Rodzaj;

// Memory freed in the heap stays with the process until given back; after a
// large import the next one would build its database beside what the first
// left, rather than in its place.
void oddajWolnaPamiec()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

bool poziomZero(QStringView linia)
{
    return linia.size() >= 2 && linia[0] == u'0' && (linia[1] == u' ' || linia[1] == u'\t');
}

// Gathers, from the GEDCOM lines of a file in order, the records of the
// kinds asked for, each whole in one set of lines: a level-0 line opens a
// record and the lines up to the next are its own. Lines before the first
// level-0 line belong to none.
class ZbieraczRekordow
{
public:
    using Rekord = std::function<void(Rodzaj rodzaj, qsizetype pierwszaWPliku)>;

    ZbieraczRekordow(LinieGedcom &rekord, std::initializer_list<Rodzaj> rodzaje, Rekord gotowy)
        : m_rekord(rekord), m_gotowy(std::move(gotowy))
    {
        for (const Rodzaj r : rodzaje)
            m_rodzaje[size_t(r)] = true;
    }

    /// Takes the next line.
    void Linia(QStringView linia, std::uint32_t numer)
    {
        if (poziomZero(linia)) {
            Koniec();
            const Rodzaj rodzaj = PrzebiegiGedcom::RodzajRekordu(linia);
            m_zbierany = m_rodzaje[size_t(rodzaj)];
            m_rodzaj = rodzaj;
            m_pierwszaWPliku = m_liczbaLinii;
            Zakres &z = m_zakresy[size_t(rodzaj)];
            if (z.pierwszy < 0)
                z.pierwszy = m_liczbaLinii;
            z.ostatni = m_liczbaLinii;
        }
        if (m_zbierany)
            m_rekord.Dodaj(linia, numer);
        ++m_liczbaLinii;
    }

    /// True when every record of kind `b` among the lines so far comes
    /// after every record of kind `a` (or there are none of either).
    bool PoKolei(Rodzaj a, Rodzaj b) const
    {
        const Zakres &za = m_zakresy[size_t(a)];
        const Zakres &zb = m_zakresy[size_t(b)];
        return za.pierwszy < 0 || zb.pierwszy < 0 || zb.pierwszy > za.ostatni;
    }

    /// Hands on the record being gathered, if any.
    void Koniec()
    {
        if (m_zbierany)
            m_gotowy(m_rodzaj, m_pierwszaWPliku);
        m_zbierany = false;
        m_rekord.Wyczysc();
    }

private:
    // The level-0 lines of one kind of record: the first and the last, as
    // indexes among the lines; -1 when there is none.
    struct Zakres
    {
        qsizetype pierwszy = -1;
        qsizetype ostatni = -1;
    };

    LinieGedcom &m_rekord;
    std::array<bool, size_t(Rodzaj::Inny) + 1> m_rodzaje{};
    std::array<Zakres, size_t(Rodzaj::Inny) + 1> m_zakresy{};
    Rekord m_gotowy;
    bool m_zbierany = false;
    Rodzaj m_rodzaj = Rodzaj::Inny;
    qsizetype m_pierwszaWPliku = 0;
    qsizetype m_liczbaLinii = 0;
};

// One import: the file is walked two or three times, so that only one
// person or family record of it is in memory at a time and the database is
// filled in the order of the whole-store conversion: the header, sources and
// pictures first (the file counts as read once this walk succeeds), then
// each person converted as it is read, then each family (in the same walk
// when the families all follow the persons).
class Import
{
public:
    Import(QMBaza &baza, const QString &plik)
        : m_baza(baza), m_plik(plik), m_przebiegi(m_rekord, [](int numer) { return gTeksty.Tekst(numer); })
    {
    }

    void Wykonaj(const OpcjeImportuGedcom &opcje, WynikImportuGedcom &wynik)
    {
        GedcomDane.Wyczysc();
        wynik.Wczytano = m_strumien.Otworz(m_plik) && czytajNaglowekZrodlaIZdjecia(wynik);
        if (!wynik.Wczytano) {
            wynik.Blad = m_blad.isEmpty() ? m_strumien.Blad() : m_blad;
            return;
        }
        if (opcje.UsunDane)
            m_baza.Wyczysc();
        const QString folder = QFileInfo(KnownFolders::localPath(m_plik)).absolutePath();
        KonwersjaGedcom konwersja(GedcomDane, m_baza, folder);
        konwersja.DodajZrodla();
        // Each record goes once it is in the database.
        const auto dodaj = [&](Rodzaj rodzaj) {
            if (rodzaj == Rodzaj::Osoba && !GedcomDane.RekordyOsob.empty()) {
                konwersja.DodajOsobe(0);
                GedcomDane.RekordyOsob.pop_back();
            } else if (rodzaj == Rodzaj::Rodzina && !GedcomDane.RekordyRodzin.empty()) {
                konwersja.DodajRodzine(GedcomDane.RekordyRodzin.back());
                GedcomDane.RekordyRodzin.pop_back();
            }
        };
        // Families need every person converted first. Where the file keeps
        // them after the persons, as files usually do, one walk reads both
        // in that order.
        const bool przeczytany =
            m_rodzinyPoOsobach ? przejdz({Rodzaj::Osoba, Rodzaj::Rodzina}, dodaj)
                               : przejdz({Rodzaj::Osoba}, dodaj) && przejdz({Rodzaj::Rodzina}, dodaj);
        // The file changed or could not be read again after the first walk:
        // what it held then is in the database, but the import failed.
        if (!przeczytany) {
            wynik.Wczytano = false;
            wynik.Blad = m_strumien.Blad();
            return;
        }
        konwersja.SprawdzAdopcje();
        // The records left out first, then the lines in file order, then
        // the references that lead nowhere.
        wynik.Bledy = m_przebiegi.Bledy();
        wynik.Bledy.Dolacz(m_bledyLinii);
        wynik.Bledy.Dolacz(konwersja.Bledy());
    }

private:
    bool czytajNaglowekZrodlaIZdjecia(WynikImportuGedcom &wynik)
    {
        SkanerNaglowka naglowek;
        bool wNaglowku = true;
        bool trlr = false;
        bool rekordy = false;
        ZbieraczRekordow zbieracz(m_rekord, {Rodzaj::Zrodlo, Rodzaj::Zdjecie},
                                  [this](Rodzaj rodzaj, qsizetype pierwsza) {
                                      m_przebiegi.WczytajRekord(rodzaj, GedcomDane, pierwsza);
                                  });
        try {
            const bool przeczytany = m_strumien.Przejdz([&](QStringView linia, std::uint32_t numer) {
                if (wNaglowku)
                    wNaglowku = naglowek.Dodaj(linia);
                trlr = false;
                zbieracz.Linia(linia, numer);
                if (poziomZero(linia)) {
                    rekordy = true;
                    LiniaGedcom l;
                    RozbijLinie(linia, l);
                    trlr = l.Znacznik == u"TRLR";
                }
            });
            if (!przeczytany)
                return false;
            m_bledyLinii = m_strumien.PominieteLinie();
        } catch (const EConvertError &e) {
            m_blad = gJezyk.Pobierz(QStringLiteral("TXT_BLAD_NAGLOWKA_GEDCOM"), e.message());
            return false;
        }
        // An empty file, some other text, or UTF-16 read in the wrong byte
        // order: not a GEDCOM file cut short.
        if (!rekordy) {
            m_blad = gJezyk.Pobierz(QStringLiteral("TXT_GEDCOM_BRAK_DANYCH"));
            return false;
        }
        zbieracz.Koniec();
        m_rodzinyPoOsobach = zbieracz.PoKolei(Rodzaj::Osoba, Rodzaj::Rodzina);
        wynik.Naglowek = naglowek.Wynik();
        wynik.BezZakonczenia = !trlr;
        return true;
    }

    // Walks the file again for the records of these kinds; po(kind)
    // follows each.
    bool przejdz(std::initializer_list<Rodzaj> rodzaje, const std::function<void(Rodzaj)> &po)
    {
        ZbieraczRekordow zbieracz(m_rekord, rodzaje, [&](Rodzaj r, qsizetype pierwsza) {
            m_przebiegi.WczytajRekord(r, GedcomDane, pierwsza);
            // The passes took all they need: a record of millions of lines
            // is not held while its citations become the database's.
            m_rekord.Wyczysc();
            po(r);
        });
        if (!m_strumien.Przejdz([&](QStringView linia, std::uint32_t numer) { zbieracz.Linia(linia, numer); }))
            return false;
        zbieracz.Koniec();
        return true;
    }

    QMBaza &m_baza;
    const QString &m_plik;
    StrumienGedcom m_strumien;
    LinieGedcom m_rekord;
    PrzebiegiGedcom m_przebiegi;
    // The lines that are no GEDCOM lines, found in the first walk.
    BledyGedcom m_bledyLinii;
    QString m_blad;
    bool m_rodzinyPoOsobach = false;
};

} // namespace

WynikImportuGedcom ImportujGedcom(QMBaza &baza, const QString &plik, const OpcjeImportuGedcom &opcje)
{
    WynikImportuGedcom wynik;
    Import(baza, plik).Wykonaj(opcje, wynik);
    // The records were only the way from the file into the database.
    GedcomDane.Wyczysc();
    oddajWolnaPamiec();
    return wynik;
}
