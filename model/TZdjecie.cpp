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

void ustawOpis(TZdjecie &zdjecie, const QString &opis)
{
    zdjecie.UstawOpis(opis);
}

void ustawKategorie(TZdjecie &zdjecie, const QString &kategoria)
{
    zdjecie.UstawKategorie(kategoria);
}

} // namespace

const TabelaAtrybutow<TZdjecie> &TZdjecie::Tabela()
{
    static const TabelaAtrybutow<TZdjecie> t{
        {"Nazwa", 1, &TZdjecie::Nazwa},
        {"Data", 2, ustawDate},
        {"Opis", 3, ustawOpis},
        {"Plik", 4, &TZdjecie::m_plik},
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
    return jakZapisany ? m_plik : RozwinSciezke(m_plik, QString());
}

void TZdjecie::UstawPlik(const QString &plik)
{
    m_plik = plik;
    ZaznaczZmiane();
}

void TZdjecie::UstawNazwe(const QString &nazwa)
{
    Nazwa = nazwa;
    ZaznaczZmiane();
}

void TZdjecie::ZaznaczZmiane()
{
    if (m_baza)
        m_baza->UstawZmianyZdjec();
}
