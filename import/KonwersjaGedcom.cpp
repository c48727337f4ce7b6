#include "import/KonwersjaGedcom.h"

#include "model/DelphiStrings.h"
#include "model/Globals.h"
#include "platform/KnownFolders.h"
#include "model/Pliki.h"
#include "model/QMBaza.h"
#include "model/RozbijListeLiczb.h"

#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace {

constexpr int WlascicielOsoba = 1;
constexpr int WlascicielRodzina = 2;
constexpr int RodzajZdjecia = 10;
constexpr int PrywatneDomyslnego = 10;
constexpr int MaksymalnieDrugieImie = 200;

bool literaAscii(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool jestSeparatorem(QChar c)
{
    return c == u'\\' || c == u'/' || c == u':';
}

// The extension with its dot ("" when none), after the last separator of
// either kind or a drive's colon.
QString rozszerzenie(const QString &plik)
{
    for (qsizetype i = plik.size() - 1; i >= 0 && !jestSeparatorem(plik.at(i)); --i) {
        if (plik.at(i) == u'.')
            return plik.mid(i);
    }
    return QString();
}

// Pictures a chart can show, by extension or by the declared form.
bool jestObrazem(const _Multimedia &m)
{
    static const QString obrazy[] = {QStringLiteral(".JPG"), QStringLiteral(".JPEG"), QStringLiteral(".PNG"),
                                     QStringLiteral(".GIF"), QStringLiteral(".BMP")};
    const QString ext = delphi::UpperCase(rozszerzenie(m.Plik));
    for (const QString &obraz : obrazy) {
        if (ext == obraz)
            return true;
    }
    return m.Forma == u"image/jpeg" || m.Forma == u"image/png";
}

// "http:", "mailto:" and the like: two or more letters, digits, "+", "-" or
// "." from a letter on, then a colon (one letter and a colon is a drive).
bool maSchemat(const QString &plik)
{
    const qsizetype dwukropek = plik.indexOf(u':');
    if (dwukropek < 2 || !literaAscii(plik.at(0)))
        return false;
    for (qsizetype i = 1; i < dwukropek; ++i) {
        const QChar c = plik.at(i);
        if (!literaAscii(c) && !(c >= u'0' && c <= u'9') && c != u'+' && c != u'-' && c != u'.')
            return false;
    }
    return true;
}

// A path that names its file on its own: absolute here or on Windows (drive,
// root, network share), a media path ("[#]") or an address.
bool jestBezwzgledna(const QString &plik)
{
    if (plik.startsWith(u'/') || plik.startsWith(u'\\') || plik.startsWith(QLatin1String("[#]")))
        return true;
    if (plik.size() >= 2 && plik.at(1) == u':' && literaAscii(plik.at(0)))
        return true;
    return maSchemat(plik);
}

} // namespace

KonwersjaGedcom::KonwersjaGedcom(_Gedcom &dane, QMBaza &baza, QString folderPliku)
    : m_dane(dane), m_baza(baza), m_folderPliku(std::move(folderPliku)),
      m_folderDanych(!gFolderDanych.isEmpty() && QFileInfo(gFolderDanych).isDir())
{
}

void KonwersjaGedcom::PrzeniesDoBazy()
{
    DodajZrodla();
    for (size_t i = 0; i < m_dane.RekordyOsob.size(); ++i)
        DodajOsobe(i);
    for (_Fam &r : m_dane.RekordyRodzin) {
        DodajRodzine(r);
        // Nothing looks a family record up again.
        r.Wyczysc();
    }
    SprawdzAdopcje();
}

void KonwersjaGedcom::DodajZrodla()
{
    for (_SOURCE &r : m_dane.RekordyZrodel) {
        auto zrodlo = std::make_unique<TZrodlo>();
        zrodlo->Id = m_baza.NoweId();
        zrodlo->Nazwa = r.Skrot;
        zrodlo->Tytul = r.Tytul;
        zrodlo->Autor = r.Autor;
        zrodlo->Publikacja = r.Publikacja;
        zrodlo->Numer = r.Sygnatura;
        zrodlo->Typ = r.Nosnik;
        zrodlo->Tekst = r.Tekst;
        r.Id = zrodlo->Id;
        m_baza.DodajZrodlo(std::move(zrodlo));
    }
    // The sources are all in: the one each record's Id finds no longer
    // changes, and the citations need it.
    for (_SOURCE &r : m_dane.RekordyZrodel)
        r.Utworzone = m_baza.ZnajdzZrodlo(r.Id);
}

void KonwersjaGedcom::DodajOsobe(size_t i)
{
    std::unique_ptr<TDaneOsoby> nowa = UtworzOsobe(i);
    _Osoba &r = m_dane.RekordyOsob[i];
    if (!nowa) {
        m_osoby.Dodaj(r.Odnosnik, {});
        return;
    }
    TDaneOsoby *osoba = m_baza.DodajOsobe(std::move(nowa));
    r.Id = osoba->Id;
    r.UtworzonaOsoba = osoba;
    m_osoby.Dodaj(r.Odnosnik, {osoba->Id, osoba});
    if (!r.RodzinaAdopcyjna.isEmpty() && !m_adoptowani.contains(r.RodzinaAdopcyjna))
        m_adoptowani.insert(r.RodzinaAdopcyjna, {osoba->Id, r.Tresc->Rzadkie().WierszAdopcji});
    dodajOdwolania(r.Tresc->ListaOdwolan, osoba->Id, WlascicielOsoba, osoba->Odwolania);
    // Later look-ups need the keys alone; the texts are not held twice
    // while the database grows.
    r.Tresc.reset();
}

std::unique_ptr<TDaneOsoby> KonwersjaGedcom::UtworzOsobe(size_t i)
{
    _Osoba &rekord = m_dane.RekordyOsob.at(i);
    if (rekord.Odnosnik.isEmpty() || !rekord.Tresc.get())
        return nullptr;
    _OsobaTresc &r = *rekord.Tresc;
    const _OsobaRzadkie &rzadkie = r.Rzadkie();
    auto osoba = std::make_unique<TDaneOsoby>();
    osoba->Id = m_baza.NoweId();
    osoba->NadajIdentyfikator(m_baza);
    osoba->UstawNazwisko(r.Nazwisko);
    osoba->Rodowe = r.NazwiskoRodowe;

    // 'Jan Maria Józef' gives 'Jan' and 'Maria Józef'.
    const QStringView imiona = delphi::Trim(QStringView(r.Imiona));
    osoba->ImiePierwsze = m_imiona.Tekst(imiona);
    if (const qsizetype odstep = imiona.indexOf(u' '); odstep >= 0) {
        osoba->ImiePierwsze = m_imiona.Tekst(delphi::Trim(imiona.left(odstep)));
        osoba->ImieDrugie = m_imiona.Tekst(delphi::Trim(imiona.mid(odstep, MaksymalnieDrugieImie)));
    }
    // The married name becomes the surname; the maiden name stays.
    if (!rzadkie.NazwiskoPoSlubie.isEmpty())
        osoba->UstawNazwisko(rzadkie.NazwiskoPoSlubie);

    osoba->Dataur.UstawZTekstu(r.DataUrodzenia);
    osoba->DataChrztu.UstawZTekstu(r.DataChrztu);
    osoba->Datazg.UstawZTekstu(r.DataZgonu);
    osoba->Datapoc.UstawZTekstu(r.DataPochowku);

    osoba->MiejsceChrztu = r.MiejsceChrztu;
    osoba->Miejsceur = r.MiejsceUrodzenia;
    osoba->Miejscezg = r.MiejsceZgonu;
    osoba->UstawRzadkie(&TDaneOsoby::DaneRzadkie::Przyczynazgonu, rzadkie.PrzyczynaZgonu);
    osoba->Miejscepochowku = r.MiejscePochowku;
    osoba->UstawTekst(TDaneOsoby::Zawodwykonywany, r.Zawod);
    osoba->UstawTekst(TDaneOsoby::Tytul, rzadkie.Tytul);
    osoba->UstawTekst(TDaneOsoby::Sufiks, rzadkie.Sufiks);
    osoba->UstawTekst(TDaneOsoby::Nar, rzadkie.Narodowosc);
    osoba->UstawTekst(TDaneOsoby::Rel, rzadkie.Religia);
    osoba->UstawTekst(TDaneOsoby::Notatki, r.Notatki);
    osoba->UstawRzadkie(&TDaneOsoby::DaneRzadkie::Miejscowosc, rzadkie.Adres.Miejscowosc);
    osoba->UstawTekst(TDaneOsoby::Woj, rzadkie.Adres.Woj);
    osoba->UstawTekst(TDaneOsoby::Kod, rzadkie.Adres.Kod);
    osoba->UstawTekst(TDaneOsoby::Panstwo, rzadkie.Adres.Panstwo);
    osoba->UstawUlice(1, rzadkie.Adres.Ulica);

    osoba->Zmarla = r.Zmarla;
    osoba->Plec = r.Plec == u"F" ? 0 : r.Plec == u"M" ? 1 : 2;

    osoba->IdZdjecieDomyslne = -1;
    if (r.MaRzadkie())
        dodajMultimedia(r.RzadkieDoZapisu().ListaMultimediow, osoba->Zdjecia, osoba->IdZdjecieDomyslne);
    dodajZdjeciaPicture(rzadkie, *osoba);
    return osoba;
}

int KonwersjaGedcom::ZnajdzOsobe(const QString &odnosnik)
{
    const OdnosnikiOsob::Osoba *o = m_osoby.Znajdz(odnosnik);
    return o ? o->Id : -1;
}

// The person made from the first person record with the cross-reference,
// or null: the very person, even where an earlier record of the database
// has the same id.
TDaneOsoby *KonwersjaGedcom::utworzonaOsoba(const QString &odnosnik)
{
    const OdnosnikiOsob::Osoba *o = m_osoby.Znajdz(odnosnik);
    return o ? o->Utworzona : nullptr;
}

void KonwersjaGedcom::DodajRodzine(_Fam &r)
{
    auto rodzina = std::make_unique<TRodzina>();
    rodzina->Id = m_baza.NoweId();
    rodzina->NadajUserId(m_baza);

    rodzina->MazOsoba = utworzonaOsoba(r.Maz);
    rodzina->ZonaOsoba = utworzonaOsoba(r.Zona);
    if (!rodzina->MazOsoba && !r.Maz.isEmpty())
        brakCelu(r.WierszMeza, u"HUSB", r.Maz);
    if (!rodzina->ZonaOsoba && !r.Zona.isEmpty())
        brakCelu(r.WierszZony, u"WIFE", r.Zona);
    for (TDaneOsoby *malzonek : {rodzina->MazOsoba, rodzina->ZonaOsoba}) {
        if (malzonek)
            malzonek->DodajZwiazek(rodzina->Id);
    }
    rodzina->Maz = rodzina->MazOsoba ? rodzina->MazOsoba->Id : -1;
    rodzina->Zona = rodzina->ZonaOsoba ? rodzina->ZonaOsoba->Id : -1;

    rodzina->SK = r.Slub;
    rodzina->SK_D.UstawZTekstu(r.SlubData);
    rodzina->SK_P = r.SlubMiejsce;
    rodzina->UstawRzadkie(&TRodzina::DaneRzadkie::ENGA, r.Zareczyny);
    if (!r.ZareczynyData.isEmpty())
        rodzina->RzadkieDoZapisu().ENGA_D.UstawZTekstu(r.ZareczynyData);
    rodzina->UstawRzadkie(&TRodzina::DaneRzadkie::ENGA_P, r.ZareczynyMiejsce);
    rodzina->UstawRzadkie(&TRodzina::DaneRzadkie::END, r.Koniec);
    if (!r.KoniecData.isEmpty())
        rodzina->RzadkieDoZapisu().END_D.UstawZTekstu(r.KoniecData);
    rodzina->UstawRzadkie(&TRodzina::DaneRzadkie::END_P, r.KoniecMiejsce);
    rodzina->UstawRzadkie(&TRodzina::DaneRzadkie::Notatki, r.Notatki);
    rodzina->IdZdjecieDom = -1;

    // The order is the place in the CHIL list: a reference to nobody leaves a gap.
    for (size_t k = 0; k < r.ListaDzieci.size(); ++k) {
        const int id = ZnajdzOsobe(r.ListaDzieci[k]);
        if (id != -1)
            rodzina->DodajDziecko({id, int(k) + 1, 0});
        else
            brakCelu(k < r.WierszeDzieci.size() ? r.WierszeDzieci[k] : 0, u"CHIL", r.ListaDzieci[k]);
    }
    if (const auto adoptowany = m_adoptowani.find(r.Odnosnik); adoptowany != m_adoptowani.end()) {
        rodzina->DodajDziecko({adoptowany->Id, 0, 1});
        adoptowany->RodzinaZnaleziona = true;
    }

    dodajOdwolania(r.ListaOdwolan, rodzina->Id, WlascicielRodzina, rodzina->Odwolania);
    dodajMultimedia(r.ListaMultimediow, rodzina->Zdjecia, rodzina->IdZdjecieDom);
    m_baza.DodajRodzine(std::move(rodzina));
}

void KonwersjaGedcom::dodajOdwolania(ListaWBlokach<_ODWOLANIE> &odwolania, int idWlasciciela, int typWlasciciela,
                                     std::vector<int> &listaWlasciciela)
{
    // The owner's list is made to size: one that doubles as it grows
    // leaves about a quarter of its room empty.
    listaWlasciciela.reserve(listaWlasciciela.size() + odwolania.size());
    odwolania.Oddaj([&](const _ODWOLANIE &r) {
        const _SOURCE *rekordZrodla = m_dane.ZnajdzRekordZrodla(r.OdnosnikZrodla);
        TZrodlo *zrodlo = rekordZrodla ? rekordZrodla->Utworzone : nullptr;
        if (!zrodlo) {
            brakCelu(r.Wiersz, u"SOUR", r.OdnosnikZrodla);
            return;
        }
        const int idZrodla = zrodlo->Id;
        auto odwolanie = std::make_unique<TZrodloOdwolanie>();
        odwolanie->Id = m_baza.NoweId();
        odwolanie->IdObiektu = idWlasciciela;
        odwolanie->TypObiektu = typWlasciciela;
        odwolanie->IdZrodla = idZrodla;
        odwolanie->Wiarygodnosc = r.Wiarygodnosc;
        if (r.MaRzadkie()) {
            const _ODWOLANIE::Szczegoly &rzadkie = r.Rzadkie();
            odwolanie->UstawStrone(rzadkie.Strona);
            odwolanie->UstawTyp(rzadkie.Typ);
            QMData wpisData;
            wpisData.UstawZTekstu(rzadkie.WpisData);
            odwolanie->UstawWpisData(wpisData);
            odwolanie->UstawWpisTekst(rzadkie.WpisTekst);
        }
        zrodlo->Odwolania.push_back(odwolanie->Id);
        listaWlasciciela.push_back(odwolanie->Id);
        m_baza.DodajOdwolanie(std::move(odwolanie));
    });
}

TZdjecie *KonwersjaGedcom::dodajZdjecie(const QString &nazwa, const QString &sciezka, const QString &opis,
                                        std::vector<int> &listaWlasciciela)
{
    auto zdjecie = std::make_unique<TZdjecie>();
    zdjecie->Id = m_baza.NoweId();
    zdjecie->UstawNazwe(nazwa);
    zdjecie->UstawPlik(sciezka);
    // Without a data folder the copy would keep the path as it is: no
    // file of the many photos of a large file needs looking at.
    if (m_folderDanych && PlikIstnieje(sciezka)) {
        const QString kopia = m_baza.KopiujPlikMultimediow(sciezka, false, RodzajZdjecia, QString());
        if (!kopia.isEmpty())
            zdjecie->UstawPlik(kopia);
    }
    zdjecie->Typ = 1;
    zdjecie->UstawOpis(opis);
    listaWlasciciela.push_back(zdjecie->Id);
    return m_baza.DodajZdjecie(std::move(zdjecie));
}

// The owner's first picture file becomes its default photo.
void KonwersjaGedcom::dodajMultimedia(ListaWBlokach<_Multimedia> &multimedia, std::vector<int> &listaWlasciciela,
                                      int &idDomyslnego)
{
    listaWlasciciela.reserve(listaWlasciciela.size() + multimedia.size());
    multimedia.Oddaj([&](const _Multimedia &m) {
        TZdjecie *zdjecie = dodajZdjecie(m.Tytul, sciezkaZdjecia(m.Plik), m.Notatka, listaWlasciciela);
        if (idDomyslnego == -1 && jestObrazem(m)) {
            zdjecie->Prywatne = PrywatneDomyslnego;
            idDomyslnego = zdjecie->Id;
        }
    });
}

// The "Picture" records that the person's PICTURES list names; the PRIMARY
// one becomes the default photo, whatever default came before.
void KonwersjaGedcom::dodajZdjeciaPicture(const _OsobaRzadkie &r, TDaneOsoby &osoba)
{
    if (r.OdnosnikiZdjec.isEmpty())
        return;
    const QStringList odnosniki = RozbijTekstPrzecinkowy(r.OdnosnikiZdjec);
    osoba.Zdjecia.reserve(osoba.Zdjecia.size() + size_t(odnosniki.size()));
    for (const QString &odnosnik : odnosniki) {
        _PICTURE *p = m_dane.ZnajdzZdjecie(odnosnik);
        if (!p) {
            brakCelu(r.WierszZdjec, u"PICTURES", odnosnik);
            continue;
        }
        // A picture that many persons name is joined once: its photos
        // share one path.
        if (p->SciezkaWBazie.isEmpty())
            p->SciezkaWBazie = sciezkaZdjecia(p->Sciezka);
        TZdjecie *zdjecie = dodajZdjecie(p->Nazwa, p->SciezkaWBazie, p->Opis, osoba.Zdjecia);
        if (p->PierwszeZdjecie)
            zdjecie->DzielTekstyZ(*p->PierwszeZdjecie);
        else
            p->PierwszeZdjecie = zdjecie;
        if (p->Odnosnik == r.ZdjecieGlowne) {
            zdjecie->Prywatne = PrywatneDomyslnego;
            osoba.IdZdjecieDomyslne = zdjecie->Id;
        }
    }
}

// In file order: the hash keeps none.
void KonwersjaGedcom::SprawdzAdopcje()
{
    std::vector<std::pair<int, QString>> bez;
    for (auto it = m_adoptowani.cbegin(); it != m_adoptowani.cend(); ++it) {
        if (!it->RodzinaZnaleziona)
            bez.emplace_back(it->Wiersz, it.key());
    }
    std::sort(bez.begin(), bez.end());
    for (const auto &[wiersz, odnosnik] : bez)
        brakCelu(wiersz, u"FAMC", odnosnik);
}

// A reference that names no record: a citation may instead be a source
// written out on its own line, which the conversion does not read.
void KonwersjaGedcom::brakCelu(int wiersz, QStringView znacznik, const QString &odnosnik)
{
    const bool odsylacz = odnosnik.size() > 2 && odnosnik.startsWith(u'@') && odnosnik.endsWith(u'@');
    m_bledy.Dodaj([&] {
        return KomunikatGedcom(odsylacz || znacznik != u"SOUR" ? QStringLiteral("TXT_GEDCOM_BRAK_CELU")
                                                               : QStringLiteral("TXT_GEDCOM_ZRODLO_W_WIERSZU"),
                               {QString::number(wiersz), CytatWiersza(znacznik.toString() + u' ' + odnosnik)});
    });
}

// A relative path is relative to the GEDCOM file's folder. Its separators
// stay as written; they are mapped when the file is opened.
QString KonwersjaGedcom::sciezkaZdjecia(const QString &plik) const
{
    if (plik.isEmpty() || jestBezwzgledna(plik))
        return plik;
    return KnownFolders::joinPath(m_folderPliku, plik);
}
