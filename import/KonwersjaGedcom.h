#pragma once

// The conversion of the GEDCOM record store into the database: sources, then
// persons with their photos and citations, then families with spouses,
// children, the adopted child, citations and photos. Every new record takes
// the next id of the database. References that name nothing are dropped and
// listed.

#include "import/BledyGedcom.h"
#include "import/Gedcom.h"
#include "import/OdnosnikiOsob.h"
#include "import/TekstyWspolne.h"

#include <QHash>

#include <QString>

#include <memory>
#include <vector>

class QMBaza;
class TDaneOsoby;
class TZdjecie;

class KonwersjaGedcom
{
public:
    /// Converts from `dane` into `baza`: unions, children and running numbers
    /// are linked there. Photo paths relative to nothing are taken as
    /// relative to `folderPliku`, the folder of the GEDCOM file.
    KonwersjaGedcom(_Gedcom &dane, QMBaza &baza, QString folderPliku);

    /// Converts the whole store; writes each source and person record's Id
    /// (and the person made) back into the store. What is converted is let
    /// go: a person record keeps only its keys (cross-reference, adoptive
    /// family, Id, the person made; its Tresc is null); family records are
    /// emptied.
    void PrzeniesDoBazy();

    // The steps of PrzeniesDoBazy, for an import that converts records as
    // it reads them: all sources first, then each person record, then each
    // family record, in file order.

    /// Converts every source record of the store.
    void DodajZrodla();
    /// Converts the person record at index `i` with its citations, and lets
    /// its texts and lists go. The families look the person up by its cross-reference
    /// through the conversion alone, so the record itself may go after.
    void DodajOsobe(size_t i);
    /// Converts a family record, emptying its lists of citations and media
    /// links as they are converted; the spouses, children and the adopted
    /// child must be among the person records converted before.
    void DodajRodzine(_Fam &r);
    /// After the last family: lists the adoptive families that persons name
    /// and no family record converted had.
    void SprawdzAdopcje();

    /// The references that named no record converted, in the order met:
    /// each with its line, which is left out.
    const BledyGedcom &Bledy() const { return m_bledy; }

    /// The person of the person record at index `i`, with its photos (which
    /// are added to the database; the record's media links are emptied as
    /// they are converted); null for a record without cross-reference or one
    /// already converted.
    /// The caller adds the person.
    std::unique_ptr<TDaneOsoby> UtworzOsobe(size_t i);

    /// The id of the person made from the first person record with this
    /// cross-reference; -1 when there is none or it gave no person.
    int ZnajdzOsobe(const QString &odnosnik);

private:
    TDaneOsoby *utworzonaOsoba(const QString &odnosnik);
    void dodajOdwolania(ListaWBlokach<_ODWOLANIE> &odwolania, int idWlasciciela, int typWlasciciela,
                        std::vector<int> &listaWlasciciela);
    TZdjecie *dodajZdjecie(const QString &nazwa, const QString &sciezka, const QString &opis,
                           std::vector<int> &listaWlasciciela);
    void dodajMultimedia(ListaWBlokach<_Multimedia> &multimedia, std::vector<int> &listaWlasciciela, int &idDomyslnego);
    void dodajZdjeciaPicture(const _OsobaRzadkie &r, TDaneOsoby &osoba);
    QString sciezkaZdjecia(const QString &plik) const;
    void brakCelu(int wiersz, QStringView znacznik, const QString &odnosnik);

    _Gedcom &m_dane;
    QMBaza &m_baza;
    QString m_folderPliku;
    bool m_folderDanych; ///< photos are copied into the data folder
    // Given names cut from the names the records carry, held once.
    TekstyWspolne m_imiona;
    // The persons converted, by the cross-reference of their record.
    OdnosnikiOsob m_osoby;
    // Family cross-reference -> the first person record adopted into it
    // that gave a person.
    struct Adoptowany
    {
        int Id = -1;
        int Wiersz = 0;            ///< of the person's FAMC
        bool RodzinaZnaleziona = false;
    };
    QHash<QString, Adoptowany> m_adoptowani;
    BledyGedcom m_bledy;
};
