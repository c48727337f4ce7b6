#include "import/FiltrLinii.h"

#include "model/Globals.h"

namespace {

// Why a line was not read, in words that follow its quote.
QString powod(RodzajLinii rodzaj)
{
    switch (rodzaj) {
    case RodzajLinii::BezPoziomu:
        return QStringLiteral("TXT_GEDCOM_POWOD_BEZ_POZIOMU");
    case RodzajLinii::BezZnacznika:
        return QStringLiteral("TXT_GEDCOM_POWOD_BEZ_ZNACZNIKA");
    case RodzajLinii::SkokPoziomu:
        return QStringLiteral("TXT_GEDCOM_POWOD_SKOK_POZIOMU");
    case RodzajLinii::ZnacznikSpozaGedcom:
        return QStringLiteral("TXT_GEDCOM_POWOD_NIEZNANY_ZNACZNIK");
    case RodzajLinii::ZlyOdnosnik:
        return QStringLiteral("TXT_GEDCOM_POWOD_ZLY_ODNOSNIK");
    case RodzajLinii::BezRekordu:
        return QStringLiteral("TXT_GEDCOM_POWOD_BEZ_REKORDU");
    case RodzajLinii::Gedcom:
    case RodzajLinii::PodPominieta:
        break;
    }
    return {};
}

} // namespace

std::optional<QStringView> FiltrLinii::Dodaj(QStringView linia, std::uint32_t numer)
{
    const RodzajLinii rodzaj = m_kontrola.Sprawdz(linia);
    if (rodzaj == RodzajLinii::PodPominieta) {
        ++m_pominieta.podNia;
        m_pominieta.ostatnia = numer;
        return std::nullopt;
    }
    wymien();
    if (rodzaj != RodzajLinii::Gedcom) {
        m_pominieta.rodzaj = rodzaj;
        m_pominieta.poziomZero = m_kontrola.Poziom() == 0;
        m_pominieta.numer = numer;
        // A file of millions of such lines costs their count alone.
        if (m_pominiete.Pierwsze().size() < BledyGedcom::Pokazywane)
            m_pominieta.cytat = CytatWiersza(linia);
        return std::nullopt;
    }
    if (m_kontrola.MaleLitery() && !m_maleLiteryOdnotowane) {
        m_maleLiteryOdnotowane = true;
        m_pominiete.Dodaj(KomunikatGedcom(QStringLiteral("TXT_GEDCOM_MALE_LITERY"),
                                          {QString::number(numer), CytatWiersza(linia)}));
    }
    if (!m_kontrola.DoPoprawy())
        return linia;
    PoprawLinie(linia, m_poprawiona);
    return QStringView(m_poprawiona);
}

void FiltrLinii::Koniec()
{
    wymien();
}

// Lists the line held back, with the lines that went with it.
void FiltrLinii::wymien()
{
    const Pominieta &p = m_pominieta;
    if (p.rodzaj == RodzajLinii::Gedcom)
        return;
    m_pominiete.Dodaj([&p] {
        QString razem;
        if (p.podNia == 1)
            razem = KomunikatGedcom(QStringLiteral("TXT_GEDCOM_Z_WIERSZEM"), {QString::number(p.ostatnia)});
        else if (p.podNia > 1)
            razem = KomunikatGedcom(QStringLiteral("TXT_GEDCOM_Z_WIERSZAMI"),
                                    {QString::number(p.podNia), QString::number(p.ostatnia)});
        // A level-0 line that opens a record with a broken first line takes
        // the whole record; one that opens none is told as a line.
        const bool rekord = p.poziomZero && p.rodzaj != RodzajLinii::BezRekordu;
        return KomunikatGedcom(rekord ? QStringLiteral("TXT_GEDCOM_REKORD_POMINIETY")
                                      : QStringLiteral("TXT_GEDCOM_WIERSZ_POMINIETY"),
                               {QString::number(p.numer), p.cytat, gJezyk.Pobierz(powod(p.rodzaj)), razem});
    });
    m_pominieta = Pominieta();
}
