#include "import/StrumienGedcom.h"

#include "import/Ansel.h"
#include "import/LinieGedcom.h"
#include "import/NaglowekGedcom.h"
#include "model/ConvertError.h"
#include "model/DelphiStrings.h"
#include "model/Globals.h"
#include "platform/TextFile.h"
#include "platform/codepage/KodowanieAnsi.h"

#include <QBuffer>
#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cassert>
#include <cstring>
#include <optional>

namespace {

using Kodowanie = StrumienGedcom::Kodowanie;

// Bytes asked of the file at a time.
constexpr qsizetype rozmiarOdczytu = qsizetype(1) << 20;

// UTF-32, with or without its byte-order mark: a first character whose
// other three bytes are NUL, which no text in UTF-16 or in 8 bits starts with.
bool jestUtf32(QByteArrayView dane)
{
    if (dane.size() < 4)
        return false;
    const auto zero = [&](qsizetype i) { return dane[i] == '\0'; };
    return (!zero(0) && zero(1) && zero(2) && zero(3)) || (zero(0) && zero(1) && zero(2) && !zero(3))
           || dane.startsWith(QByteArrayView("\xFF\xFE\0\0", 4)) || dane.startsWith(QByteArrayView("\0\0\xFE\xFF", 4));
}

// Where the bytes alone decide: a byte-order mark, or the NUL bytes of
// UTF-16 text that starts with the level "0". Returns the length of the mark.
std::optional<Kodowanie> kodowanieZBajtow(QByteArrayView dane, qsizetype &znacznik)
{
    znacznik = 0;
    if (dane.startsWith("\xEF\xBB\xBF")) {
        znacznik = 3;
        return Kodowanie::Utf8;
    }
    if (dane.startsWith("\xFF\xFE")) {
        znacznik = 2;
        return Kodowanie::Utf16LE;
    }
    if (dane.startsWith("\xFE\xFF")) {
        znacznik = 2;
        return Kodowanie::Utf16BE;
    }
    if (dane.startsWith(QByteArrayView("0\0", 2)))
        return Kodowanie::Utf16LE;
    if (dane.startsWith(QByteArrayView("\0" "0", 2)))
        return Kodowanie::Utf16BE;
    return std::nullopt;
}

bool deklarujeUtf8(const QString &znaki)
{
    return delphi::SameText(znaki, QStringLiteral("UTF-8")) || delphi::SameText(znaki, QStringLiteral("UTF8"));
}

// Files that declare ASCII, UNICODE or nothing may be UTF-8 (checked before
// reading); any other 8-bit set is taken at its word.
Kodowanie kodowanieZChar(const QString &znaki)
{
    if (delphi::SameText(znaki, QStringLiteral("ANSEL")))
        return Kodowanie::Ansel;
    const bool bez8Bitowego = deklarujeUtf8(znaki) || znaki.isEmpty()
                              || delphi::SameText(znaki, QStringLiteral("ASCII"))
                              || delphi::SameText(znaki, QStringLiteral("UNICODE"));
    return bez8Bitowego ? Kodowanie::Utf8 : Kodowanie::Ansi;
}

QStringConverter::Encoding kodowanieQt(Kodowanie k)
{
    return k == Kodowanie::Utf16LE ? QStringConverter::Utf16LE
           : k == Kodowanie::Utf16BE ? QStringConverter::Utf16BE
                                     : QStringConverter::Utf8;
}

bool jestUnicode(Kodowanie k)
{
    return k == Kodowanie::Utf8 || k == Kodowanie::Utf16LE || k == Kodowanie::Utf16BE;
}

// The bytes of a file in pieces cut before a line break, so that no
// character is cut between two pieces and each piece decodes as it would
// inside the whole text. A piece with no line break grows until one comes
// or the file ends, up to StrumienGedcom::MaksymalnaLinia bytes.
class Kawalki
{
public:
    /// rozmiar: the bytes the device is expected to hold from where it
    /// stands; kodowanie: how they are decoded (only the UTF-16 orders
    /// matter: their line breaks are code units of two bytes).
    Kawalki(QIODevice &urzadzenie, Kodowanie kodowanie, qint64 rozmiar)
        : m_urzadzenie(urzadzenie), m_kodowanie(kodowanie),
          m_jednostka(kodowanie == Kodowanie::Utf16LE || kodowanie == Kodowanie::Utf16BE ? 2 : 1),
          m_rozmiar(rozmiar)
    {
    }

    /// The next piece; an empty one at the end. False when reading fails or
    /// a line is too long to hold (ZaDlugaLinia).
    bool Nastepny(QByteArrayView &kawalek)
    {
        std::memmove(m_bufor.data(), m_bufor.constData() + m_oddane, size_t(m_dane - m_oddane));
        m_dane -= m_oddane;
        m_oddane = 0;
        while (true) {
            const qsizetype przeszukane = m_dane;
            if (!m_koniecPliku && !doczytaj())
                return false;
            const qsizetype koniec = m_koniecPliku ? m_dane : koniecOstatniejLinii(przeszukane);
            if (koniec > 0 || m_koniecPliku) {
                m_pierwszaLinia = m_pierwszaLinia && koniec == 0;
                m_oddane = koniec;
                kawalek = QByteArrayView(m_bufor.constData(), koniec);
                return true;
            }
            if (m_dane > StrumienGedcom::MaksymalnaLinia) {
                m_zaDlugaLinia = true;
                return false;
            }
        }
    }

    /// The bytes read so far.
    qint64 Przeczytane() const { return m_przeczytane; }
    /// The last Nastepny failed on a line longer than the bound.
    bool ZaDlugaLinia() const { return m_zaDlugaLinia; }
    /// No line break has been found yet.
    bool PierwszaLinia() const { return m_pierwszaLinia; }

private:
    bool doczytaj()
    {
        // A small file takes a small buffer; one byte more than expected
        // shows a file that has grown. The buffer holds at most one byte
        // more than the longest line.
        const qint64 reszta = std::max<qint64>(m_rozmiar - m_przeczytane, 0);
        const qsizetype ile = qsizetype(std::min<qint64>(
            {rozmiarOdczytu, reszta + 1, qint64(StrumienGedcom::MaksymalnaLinia) + 1 - m_dane}));
        if (m_bufor.size() < m_dane + ile)
            m_bufor.resize(m_dane + ile);
        const qint64 n = m_urzadzenie.read(m_bufor.data() + m_dane, ile);
        if (n < 0)
            return false;
        m_koniecPliku = n == 0;
        m_dane += n;
        m_przeczytane += n;
        return true;
    }

    // Where the last CR or LF of whole code units (of m_jednostka bytes)
    // starts; 0 when none. The break opens the
    // next piece, so that a piece never ends in a half-read character and
    // a CR and its LF split between two pieces join again in the line
    // splitter. Only the code units from `od` on are looked at: before them
    // the buffer holds no break but the one that opens it, so a long line
    // costs its length once, not once per read.
    qsizetype koniecOstatniejLinii(qsizetype od) const
    {
        const char *b = m_bufor.constData();
        const qsizetype najnizszy = (od / m_jednostka) * m_jednostka;
        for (qsizetype i = (m_dane / m_jednostka) * m_jednostka - m_jednostka; i >= najnizszy; i -= m_jednostka) {
            char znak = b[i];
            if (m_kodowanie == Kodowanie::Utf16LE)
                znak = b[i + 1] == 0 ? b[i] : 0;
            else if (m_kodowanie == Kodowanie::Utf16BE)
                znak = b[i] == 0 ? b[i + 1] : 0;
            if (znak == '\n' || znak == '\r')
                return i;
        }
        return 0;
    }

    QIODevice &m_urzadzenie;
    const Kodowanie m_kodowanie;
    const qsizetype m_jednostka;
    const qint64 m_rozmiar;
    QByteArray m_bufor;
    qsizetype m_dane = 0;   ///< bytes in the buffer
    qsizetype m_oddane = 0; ///< bytes at its front handed out last
    qint64 m_przeczytane = 0;
    bool m_koniecPliku = false;
    bool m_zaDlugaLinia = false;
    bool m_pierwszaLinia = true;
};

} // namespace

StrumienGedcom::StrumienGedcom() = default;
StrumienGedcom::~StrumienGedcom() = default;

bool StrumienGedcom::niepowodzenie(const QString &blad)
{
    m_blad = blad;
    return false;
}

bool StrumienGedcom::Otworz(const QString &sciezka)
{
    m_urzadzenie.reset();
    // Devices and pipes have no size to check and may never end.
    if (!isRegularFile(sciezka))
        return niepowodzenie(gJezyk.Pobierz(QStringLiteral("TXT_TO_NIE_PLIK"), sciezka));
    auto plik = std::make_unique<QFile>(sciezka);
    if (!plik->open(QIODevice::ReadOnly))
        return niepowodzenie(gJezyk.Pobierz(QStringLiteral("TXT_BLAD_OTWARCIA_PLIKU"), plik->errorString()));
    return otworz(std::move(plik));
}

bool StrumienGedcom::OtworzDane(QByteArray dane)
{
    m_urzadzenie.reset();
    auto bufor = std::make_unique<QBuffer>();
    bufor->setData(std::move(dane));
    bufor->open(QIODevice::ReadOnly);
    return otworz(std::move(bufor));
}

bool StrumienGedcom::otworz(std::unique_ptr<QIODevice> urzadzenie)
{
    m_rozmiar = urzadzenie->size();
    if (m_rozmiar > MaksymalnyRozmiar)
        return niepowodzenie(gJezyk.Pobierz(QStringLiteral("TXT_PLIK_ZA_DUZY")));
    m_urzadzenie = std::move(urzadzenie);
    try {
        if (!ustalKodowanie()) {
            m_urzadzenie.reset();
            return false;
        }
    } catch (const EConvertError &e) {
        m_urzadzenie.reset();
        return niepowodzenie(gJezyk.Pobierz(QStringLiteral("TXT_BLAD_NAGLOWKA_GEDCOM"), e.message()));
    }
    m_blad.clear();
    return true;
}

bool StrumienGedcom::czytajPoczatek(qint64 dlugosc, QByteArray &bajty)
{
    if (!m_urzadzenie->seek(0))
        return bladOdczytu();
    bajty = m_urzadzenie->read(dlugosc);
    return bajty.size() == dlugosc || bladOdczytu();
}

bool StrumienGedcom::bladOdczytu()
{
    return niepowodzenie(gJezyk.Pobierz(QStringLiteral("TXT_BLAD_ODCZYTU_PLIKU"), m_urzadzenie->errorString()));
}

bool StrumienGedcom::bladKawalka(bool zaDlugaLinia, bool pierwszaLinia)
{
    if (!zaDlugaLinia)
        return bladOdczytu();
    // A GEDCOM file opens with a short header line: this is some other data,
    // or UTF-16 under a mark of another order.
    if (pierwszaLinia)
        return niepowodzenie(gJezyk.Pobierz(QStringLiteral("TXT_GEDCOM_BRAK_DANYCH")));
    return niepowodzenie(
        gJezyk.Pobierz(QStringLiteral("TXT_GEDCOM_DLUGI_WIERSZ"), QString::number(MaksymalnaLinia >> 20)));
}

// The bytes' own marks decide first. Else the header's CHAR. A file that
// may be UTF-8 is read once through to see that it is.
bool StrumienGedcom::ustalKodowanie()
{
    QByteArray poczatek;
    if (!czytajPoczatek(std::min<qint64>(4, m_rozmiar), poczatek))
        return false;
    if (jestUtf32(poczatek))
        return niepowodzenie(gJezyk.Pobierz(QStringLiteral("TXT_GEDCOM_UTF32")));
    if (const auto zBajtow = kodowanieZBajtow(poczatek, m_znacznik)) {
        m_kodowanie = *zBajtow;
        return true;
    }
    QString znaki;
    if (!czytajZnakiNaglowka(znaki))
        return false;
    m_kodowanie = kodowanieZChar(znaki);
    if (m_kodowanie == Kodowanie::Utf8 && !deklarujeUtf8(znaki)) {
        bool bladUtf8 = false;
        if (!przejdzUnicode({}, &bladUtf8))
            return false;
        if (bladUtf8)
            m_kodowanie = Kodowanie::Ansi;
    }
    return true;
}

// The CHAR value of the header. The header is ASCII in every 8-bit set, so
// a Latin-1 reading finds it; the file is read in pieces only up to the
// header's end, so that a header that never ends costs no more memory than
// a piece.
bool StrumienGedcom::czytajZnakiNaglowka(QString &znaki)
{
    if (!m_urzadzenie->seek(0))
        return bladOdczytu();
    Kawalki kawalki(*m_urzadzenie, Kodowanie::Ansi, m_rozmiar);
    DzielnikLinii dzielnik;
    FiltrLinii filtr;
    SkanerNaglowka skaner;
    bool wNaglowku = true;
    while (wNaglowku) {
        QByteArrayView bajty;
        if (!kawalki.Nastepny(bajty))
            return bladKawalka(kawalki.ZaDlugaLinia(), kawalki.PierwszaLinia());
        dzielnik.Dodaj(QString::fromLatin1(bajty), bajty.isEmpty(), [&](QStringView linia, std::uint32_t numer) {
            if (const auto czytana = filtr.Dodaj(linia, numer))
                wNaglowku = wNaglowku && skaner.Dodaj(*czytana);
        });
        if (bajty.isEmpty())
            break;
    }
    znaki = skaner.Wynik().Char;
    return true;
}

bool StrumienGedcom::Przejdz(const Linia &linia)
{
    assert(m_urzadzenie);
    m_filtr = FiltrLinii();
    const bool odczytano = jestUnicode(m_kodowanie) ? przejdzUnicode(linia, nullptr) : przejdz8Bit(linia);
    if (odczytano) {
        m_filtr.Koniec();
        m_blad.clear();
    }
    return odczytano;
}

// A line that is read goes on to linia; any other is listed.
void StrumienGedcom::podaj(QStringView tekst, std::uint32_t numer, const Linia &linia)
{
    if (const auto czytana = m_filtr.Dodaj(tekst, numer))
        linia(*czytana, numer);
}

// Each piece is decoded on its own, as the whole text would be; only the
// first can start with a byte-order mark, which is left out.
bool StrumienGedcom::przejdzUnicode(const Linia &linia, bool *bladDekodowania)
{
    if (!m_urzadzenie->seek(m_znacznik))
        return bladOdczytu();
    const QStringConverter::Encoding kodowanie = kodowanieQt(m_kodowanie);
    Kawalki kawalki(*m_urzadzenie, m_kodowanie, m_rozmiar - m_znacznik);
    DzielnikLinii dzielnik;
    QString tekst;
    while (true) {
        QByteArrayView bajty;
        if (!kawalki.Nastepny(bajty))
            return bladKawalka(kawalki.ZaDlugaLinia(), kawalki.PierwszaLinia());
        QStringDecoder dekoder(kodowanie, QStringConverter::Flag::Stateless);
        tekst.resize(dekoder.requiredSpace(bajty.size()));
        QChar *koniec = dekoder.appendToBuffer(tekst.data(), bajty);
        tekst.truncate(koniec - tekst.constData());
        if (bladDekodowania) {
            // Only the check whether the bytes decode.
            if (dekoder.hasError()) {
                *bladDekodowania = true;
                return true;
            }
        } else {
            dzielnik.Dodaj(tekst, bajty.isEmpty(), [&](QStringView t, std::uint32_t n) { podaj(t, n, linia); });
        }
        if (bajty.isEmpty())
            break;
    }
    if (kawalki.Przeczytane() + m_znacznik != m_rozmiar)
        return niepowodzenie(gJezyk.Pobierz(QStringLiteral("TXT_PLIK_ZMIENIONY")));
    return true;
}

bool StrumienGedcom::przejdz8Bit(const Linia &linia)
{
    if (!m_urzadzenie->seek(0))
        return bladOdczytu();
    Kawalki kawalki(*m_urzadzenie, m_kodowanie, m_rozmiar);
    DzielnikLinii dzielnik;
    while (true) {
        QByteArrayView bajty;
        if (!kawalki.Nastepny(bajty))
            return bladKawalka(kawalki.ZaDlugaLinia(), kawalki.PierwszaLinia());
        const QString tekst = m_kodowanie == Kodowanie::Ansel ? DekodujAnsel(bajty) : DekodujAnsi(bajty);
        dzielnik.Dodaj(tekst, bajty.isEmpty(), [&](QStringView t, std::uint32_t n) { podaj(t, n, linia); });
        if (bajty.isEmpty())
            break;
    }
    if (kawalki.Przeczytane() != m_rozmiar)
        return niepowodzenie(gJezyk.Pobierz(QStringLiteral("TXT_PLIK_ZMIENIONY")));
    return true;
}
