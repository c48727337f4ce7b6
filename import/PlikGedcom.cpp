/*
 * Loads a GEDCOM file or an in-memory byte buffer through StrumienGedcom, gathers every decoded
 * line, then scans the header. Both entry points share wczytaj, which resets the lines and header
 * first. A failure to open, decode or read the header empties the lines and leaves the reason in
 * m_blad.
 */
#include "import/PlikGedcom.h"

#include "model/ConvertError.h"
#include "model/Globals.h"

bool PlikGedcom::Wczytaj(const QString &sciezka)
{
    StrumienGedcom strumien;
    const bool otwarty = strumien.Otworz(sciezka);
    return wczytaj(strumien, otwarty);
}

bool PlikGedcom::WczytajDane(QByteArray dane)
{
    StrumienGedcom strumien;
    const bool otwarty = strumien.OtworzDane(std::move(dane));
    return wczytaj(strumien, otwarty);
}

bool PlikGedcom::wczytaj(StrumienGedcom &strumien, bool otwarty)
{
    m_linie = LinieGedcom();
    m_naglowek = NaglowekGedcom();
    // When opening failed, Przejdz is never called and the stream's own error is reported.
    if (!otwarty || !strumien.Przejdz([this](QStringView linia, std::uint32_t numer) { m_linie.Dodaj(linia, numer); })) {
        m_linie = LinieGedcom();
        m_blad = strumien.Blad();
        return false;
    }
    m_kodowanie = strumien.UzyteKodowanie();
    try {
        m_naglowek = CzytajNaglowek(m_linie);
    } catch (const EConvertError &e) {
        m_linie = LinieGedcom();
        m_blad = gJezyk.Pobierz(QStringLiteral("TXT_BLAD_NAGLOWKA_GEDCOM"), e.message());
        return false;
    }
    m_blad.clear();
    return true;
}
