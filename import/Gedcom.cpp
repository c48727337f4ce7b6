/*
 * Holds the program's one record store, emptied whenever the globals are reset, and finds source
 * and picture records by cross-reference through indexes that znajdz extends lazily as records are
 * appended.
 */
#include "import/Gedcom.h"

#include "model/Globals.h"

_Gedcom GedcomDane;

namespace {

const bool resetZarejestrowany = DodajResetGlobalnych([] { GedcomDane.Wyczysc(); });

} // namespace

void _Gedcom::Wyczysc()
{
    *this = _Gedcom();
}

template <class Rekord>
qsizetype _Gedcom::znajdz(Indeks &indeks, const std::vector<Rekord> &rekordy, const QString &odnosnik)
{
    // A vector now shorter than the part already indexed: the index starts over rather than point
    // past its end.
    if (rekordy.size() < indeks.zaindeksowano)
        indeks = Indeks();
    for (; indeks.zaindeksowano < rekordy.size(); ++indeks.zaindeksowano) {
        const QString &klucz = rekordy[indeks.zaindeksowano].Odnosnik;
        // Only the first record with a duplicated cross-reference is kept: with S1 at positions 0
        // and 3, S1 finds 0.
        if (!indeks.pierwszy.contains(klucz))
            indeks.pierwszy.insert(klucz, qsizetype(indeks.zaindeksowano));
    }
    return indeks.pierwszy.value(odnosnik, -1);
}

int _Gedcom::ZnajdzZrodlo(const QString &odnosnik) const
{
    const _SOURCE *r = ZnajdzRekordZrodla(odnosnik);
    return r ? r->Id : -1;
}

const _SOURCE *_Gedcom::ZnajdzRekordZrodla(const QString &odnosnik) const
{
    const qsizetype i = znajdz(m_zrodla, RekordyZrodel, odnosnik);
    return i < 0 ? nullptr : &RekordyZrodel[size_t(i)];
}

_PICTURE *_Gedcom::ZnajdzZdjecie(const QString &odnosnik)
{
    const qsizetype i = znajdz(m_zdjecia, RekordyZdjec, odnosnik);
    return i < 0 ? nullptr : &RekordyZdjec[size_t(i)];
}
