#include "import/Gedcom.h"

_Gedcom GedcomDane;

void _Gedcom::Wyczysc()
{
    *this = _Gedcom();
}

template <class Rekord>
qsizetype _Gedcom::znajdz(Indeks &indeks, const std::vector<Rekord> &rekordy, const QString &odnosnik)
{
    if (rekordy.size() < indeks.zaindeksowano)
        indeks = Indeks();
    for (; indeks.zaindeksowano < rekordy.size(); ++indeks.zaindeksowano) {
        const QString &klucz = rekordy[indeks.zaindeksowano].Odnosnik;
        if (!indeks.pierwszy.contains(klucz))
            indeks.pierwszy.insert(klucz, qsizetype(indeks.zaindeksowano));
    }
    return indeks.pierwszy.value(odnosnik, -1);
}

int _Gedcom::ZnajdzZrodlo(const QString &odnosnik) const
{
    const qsizetype i = znajdz(m_zrodla, RekordyZrodel, odnosnik);
    return i < 0 ? -1 : RekordyZrodel[size_t(i)].Id;
}

_PICTURE *_Gedcom::ZnajdzZdjecie(const QString &odnosnik)
{
    const qsizetype i = znajdz(m_zdjecia, RekordyZdjec, odnosnik);
    return i < 0 ? nullptr : &RekordyZdjec[size_t(i)];
}

_Osoba *_Gedcom::ZnajdzOsobe(const QString &odnosnik)
{
    const qsizetype i = znajdz(m_osoby, RekordyOsob, odnosnik);
    return i < 0 ? nullptr : &RekordyOsob[size_t(i)];
}

const _Osoba *_Gedcom::ZnajdzAdoptowanego(const QString &odnosnikRodziny) const
{
    if (RekordyOsob.size() < m_adopcjeZaindeksowano) {
        m_adopcje.clear();
        m_adopcjeZaindeksowano = 0;
    }
    for (; m_adopcjeZaindeksowano < RekordyOsob.size(); ++m_adopcjeZaindeksowano) {
        const QString &rodzina = RekordyOsob[m_adopcjeZaindeksowano].RodzinaAdopcyjna;
        if (!rodzina.isEmpty())
            m_adopcje[rodzina].push_back(qsizetype(m_adopcjeZaindeksowano));
    }
    const auto it = m_adopcje.constFind(odnosnikRodziny);
    if (it == m_adopcje.cend())
        return nullptr;
    for (const qsizetype i : *it) {
        if (RekordyOsob[size_t(i)].Id != -1)
            return &RekordyOsob[size_t(i)];
    }
    return nullptr;
}
