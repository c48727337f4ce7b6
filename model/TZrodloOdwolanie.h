#pragma once

#include "model/CzescRzadka.h"
#include "model/PulaRekordow.h"
#include "model/QMData.h"

#include <QString>

// A source citation: which source a record cites, where and how reliably.
// The XML reader sets its members one by one.
class TZrodloOdwolanie : public WPuli<TZrodloOdwolanie>
{
public:
    /// Sets attached file 1 or 2; any other number changes nothing.
    void UstawPlik(int ktory, const QString &plik);
    /// Attached file 1 or 2 as stored or resolved; "" for any other number.
    QString Plik(int ktory, bool jakZapisany) const;

    const QMData &WpisData() const { return m_rzadkie.Rzadkie().WpisData; }
    void UstawWpisData(const QMData &data) { m_rzadkie.UstawRzadkie(&Rzadkie::WpisData, data); }
    const QString &WpisTekst() const { return m_rzadkie.Rzadkie().WpisTekst; }
    void UstawWpisTekst(const QString &tekst) { m_rzadkie.UstawRzadkie(&Rzadkie::WpisTekst, tekst); }
    const QString &WpisUwagi() const { return m_rzadkie.Rzadkie().WpisUwagi; }
    void UstawWpisUwagi(const QString &uwagi) { m_rzadkie.UstawRzadkie(&Rzadkie::WpisUwagi, uwagi); }

    /// Where in the source: a page, a folio, an entry number.
    const QString &Strona() const { return m_wskazanie.Rzadkie().Strona; }
    void UstawStrone(const QString &strona) { m_wskazanie.UstawRzadkie(&Wskazanie::Strona, strona); }
    /// What kind of entry or event the citation is for.
    const QString &Typ() const { return m_wskazanie.Rzadkie().Typ; }
    void UstawTyp(const QString &typ) { m_wskazanie.UstawRzadkie(&Wskazanie::Typ, typ); }

    int Id = 0;
    int IdObiektu = -1;
    int TypObiektu = 0; // 1 person, 2 family
    int IdZrodla = -1;
    int Wiarygodnosc = 0;
    int Prywatne = 10;

private:
    // Most citations of a careful file name a page or an event, but a bare
    // list of millions names neither; apart, such a citation costs 40 bytes.
    struct Wskazanie
    {
        QString Strona;
        QString Typ;
    };

    // What most citations leave empty.
    struct Rzadkie
    {
        QMData WpisData;
        QString WpisTekst;
        QString WpisUwagi;
        QString Plik;
        QString Plik2;
    };

    CzescRzadka<Wskazanie> m_wskazanie;
    CzescRzadka<Rzadkie> m_rzadkie;
};
