/*
 * Sets and reads a photo's attributes and texts. Name, path and description live in one optional
 * store, which photos with equal texts can share copy-on-write. Date, category and owner captions
 * live in the rarely-set part. Path and name setters called by the program mark the database's
 * photos as changed; the table's setters used while reading do not.
 */
#include "model/TZdjecie.h"

#include "model/Pliki.h"
#include "model/QMBaza.h"
#include "model/TabelaAtrybutow.h"

namespace {

void ustawDate(TZdjecie &zdjecie, const QString &zapis)
{
    QMData data;
    data.UstawZZapisu(zapis);
    zdjecie.UstawDate(data);
}

void ustawKategorie(TZdjecie &zdjecie, const QString &kategoria)
{
    zdjecie.UstawKategorie(kategoria);
}

} // namespace

const TabelaAtrybutow<TZdjecie> &TZdjecie::Tabela()
{
    // Prywatne falls back to 10 for a text that is not an integer; Domyslne is listed, but its
    // value is dropped.
    static const TabelaAtrybutow<TZdjecie> t{
        // Written as read, with no change mark.
        {"Nazwa", 1, [](TZdjecie &z, const QString &w) { z.ustawTekst(&Teksty::Nazwa, w); }},
        {"Data", 2, ustawDate},
        {"Opis", 3, [](TZdjecie &z, const QString &w) { z.ustawTekst(&Teksty::Opis, w); }},
        {"Plik", 4, [](TZdjecie &z, const QString &w) { z.ustawTekst(&Teksty::Plik, w); }},
        {"Prywatne", 5, &TZdjecie::Prywatne, 10},
        {"Typ", 10, &TZdjecie::Typ, 1},
        {"Domyslne", 11, std::monostate()},
        {"Kategoria", 20, ustawKategorie},
    };
    return t;
}

void TZdjecie::KatalogAtrybutow(ListaAtrybutow &lista, bool wyczysc)
{
    Tabela().DodajDoKatalogu(lista, wyczysc);
}

void TZdjecie::UstawAtrybut(TZdjecie &zdjecie, int kod, const QString &wartosc)
{
    Tabela().Ustaw(zdjecie, kod, wartosc);
}

QString TZdjecie::Plik(bool jakZapisany) const
{
    const QString &plik = teksty().Plik;
    return jakZapisany ? plik : RozwinSciezke(plik, QString());
}

void TZdjecie::UstawPlik(const QString &plik)
{
    ustawTekst(&Teksty::Plik, plik);
    ZaznaczZmiane();
}

void TZdjecie::UstawNazwe(const QString &nazwa)
{
    ustawTekst(&Teksty::Nazwa, nazwa);
    ZaznaczZmiane();
}

void TZdjecie::DzielTekstyZ(const TZdjecie &wzor)
{
    // Nothing to do when both photos already share one store or both have none.
    if (m_teksty == wzor.m_teksty)
        return;
    const Teksty &a = teksty();
    const Teksty &b = wzor.teksty();
    // A photo without a store reads as three empty texts. So a store holding only empty texts
    // gives way to the pattern's missing one.
    if (a.Nazwa == b.Nazwa && a.Plik == b.Plik && a.Opis == b.Opis)
        m_teksty = wzor.m_teksty;
}

const TZdjecie::Teksty &TZdjecie::teksty() const
{
    static const Teksty puste;
    return m_teksty ? *m_teksty : puste;
}

void TZdjecie::ustawTekst(QString Teksty::*pole, const QString &wartosc)
{
    // An empty text needs no store, since a missing store reads as empty; a bare link with no
    // texts allocates nothing.
    if (!m_teksty) {
        if (wartosc.isEmpty())
            return;
        m_teksty = new Teksty;
    }
    // A shared store is copied first: the other photos keep their texts.
    m_teksty.data()->*pole = wartosc;
}

void TZdjecie::ZaznaczZmiane()
{
    // A photo held by no database marks nothing.
    if (m_baza)
        m_baza->UstawZmianyZdjec();
}
