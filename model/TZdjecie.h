#pragma once

#include "model/CzescRzadka.h"
#include "model/PulaRekordow.h"
#include "model/QMData.h"

#include <QSharedData>
#include <QString>

#include <cstdint>

class ListaAtrybutow;
class QMBaza;
template<class R>
class TabelaAtrybutow;

// A photo or other media file. The photo-owner pass of the database fills the
// owner fields and the two caption texts.
class TZdjecie : public WPuli<TZdjecie>
{
public:
    /// Clears the list when asked, then appends every attribute name with its code.
    static void KatalogAtrybutow(ListaAtrybutow &lista, bool wyczysc);
    /// Stores a text under an attribute code with that code's conversion.
    static void UstawAtrybut(TZdjecie &zdjecie, int kod, const QString &wartosc);

    const QString &Nazwa() const { return teksty().Nazwa; }
    /// The path as stored, or resolved ("[#]" stands for the media folder).
    QString Plik(bool jakZapisany) const;
    const QString &Opis() const { return teksty().Opis; }
    /// Sets the path and marks the photos of the database holding it as changed.
    void UstawPlik(const QString &plik);
    /// Sets the name and marks the photos of the database holding it as changed.
    void UstawNazwe(const QString &nazwa);
    void UstawOpis(const QString &opis) { ustawTekst(&Teksty::Opis, opis); }
    /// Where this photo's name, path and description equal those of `wzor`,
    /// holds them in one store with it; a later change to either separates them.
    void DzielTekstyZ(const TZdjecie &wzor);

    const QMData &Data() const { return m_rzadkie.Rzadkie().Data; }
    void UstawDate(const QMData &data) { m_rzadkie.UstawRzadkie(&Rzadkie::Data, data); }
    const QString &Kategoria() const { return m_rzadkie.Rzadkie().Kategoria; }
    void UstawKategorie(const QString &kategoria) { m_rzadkie.UstawRzadkie(&Rzadkie::Kategoria, kategoria); }
    /// Caption: who owns the photo.
    const QString &OpisWlasciciela() const { return m_rzadkie.Rzadkie().OpisWlasciciela; }
    /// Caption: what kind of record owns it.
    const QString &NazwaTypuWlasciciela() const { return m_rzadkie.Rzadkie().NazwaTypuWlasciciela; }
    /// Sets both owner captions.
    void UstawPodpisWlasciciela(const QString &opis, const QString &nazwaTypu)
    {
        m_rzadkie.UstawRzadkie(&Rzadkie::OpisWlasciciela, opis);
        m_rzadkie.UstawRzadkie(&Rzadkie::NazwaTypuWlasciciela, nazwaTypu);
    }

    int Id = 0;
    int Prywatne = 0;
    int Typ = 1;
    int IdWlasciciela = -1;
    // Set by the owner pass alone.
    std::int8_t TypWlasciciela = -1; // 1 person, 2 family, 3 event, 4 grave card, 5 place
    std::int8_t TypWlasciciela2 = -10;
    bool Widoczny = true;
    bool Domyslne = false; // the owner's default photo

private:
    friend class QMBaza;

    static const TabelaAtrybutow<TZdjecie> &Tabela();
    void ZaznaczZmiane();

    // The texts, shared by the photos that many persons' links make of one
    // picture; none at all for a bare media link.
    struct Teksty : QSharedData
    {
        QString Nazwa;
        QString Plik;
        QString Opis;
    };
    const Teksty &teksty() const;
    void ustawTekst(QString Teksty::*pole, const QString &wartosc);

    // What GEDCOM photos never have and the owner pass alone fills.
    struct Rzadkie
    {
        QMData Data;
        QString Kategoria;
        QString OpisWlasciciela;
        QString NazwaTypuWlasciciela;
    };

    QSharedDataPointer<Teksty> m_teksty;
    QMBaza *m_baza = nullptr; // the database holding the photo
    CzescRzadka<Rzadkie> m_rzadkie;
};
