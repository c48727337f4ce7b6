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
// or the file ends.
class Kawalki
{
public:
    /// rozmiar: the bytes the device is expected to hold from where it stands.
    Kawalki(QIODevice &urzadzenie, qsizetype jednostka, qint64 rozmiar)
        : m_urzadzenie(urzadzenie), m_jednostka(jednostka), m_rozmiar(rozmiar)
    {
    }

    /// The next piece; an empty one at the end. False when reading fails.
    bool Nastepny(QByteArrayView &kawalek)
    {
        std::memmove(m_bufor.data(), m_bufor.constData() + m_oddane, size_t(m_dane - m_oddane));
        m_dane -= m_oddane;
        m_oddane = 0;
        while (true) {
            if (!m_koniecPliku && !doczytaj())
                return false;
            const qsizetype koniec = m_koniecPliku ? m_dane : koniecOstatniejLinii();
            if (koniec > 0 || m_koniecPliku) {
                m_oddane = koniec;
                kawalek = QByteArrayView(m_bufor.constData(), koniec);
                return true;
            }
        }
    }

    /// The bytes read so far.
    qint64 Przeczytane() const { return m_przeczytane; }

private:
    bool doczytaj()
    {
        // A small file takes a small buffer; one byte more than expected
        // shows a file that has grown.
        const qint64 reszta = std::max<qint64>(m_rozmiar - m_przeczytane, 0);
        const qsizetype ile = qsizetype(std::min<qint64>(rozmiarOdczytu, reszta + 1));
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

    // Where the last CR or LF of whole code units (of m_jednostka bytes,
    // little- or big-endian alike) starts; 0 when none. The break opens the
    // next piece, so that a piece never ends in a half-read character and
    // a CR and its LF split between two pieces join again in the line
    // splitter.
    qsizetype koniecOstatniejLinii() const
    {
        const char *b = m_bufor.constData();
        for (qsizetype i = (m_dane / m_jednostka) * m_jednostka - m_jednostka; i >= 0; i -= m_jednostka) {
            bool przerwa = false;
            if (m_jednostka == 1) {
                przerwa = b[i] == '\n' || b[i] == '\r';
            } else {
                const char lo = b[i] ? b[i] : b[i + 1];
                przerwa = (b[i] == 0 || b[i + 1] == 0) && (lo == '\n' || lo == '\r');
            }
            if (przerwa)
                return i;
        }
        return 0;
    }

    QIODevice &m_urzadzenie;
    const qsizetype m_jednostka;
    const qint64 m_rozmiar;
    QByteArray m_bufor;
    qsizetype m_dane = 0;   ///< bytes in the buffer
    qsizetype m_oddane = 0; ///< bytes at its front handed out last
    qint64 m_przeczytane = 0;
    bool m_koniecPliku = false;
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

// The bytes' own marks decide first. Else the header's CHAR: the header is
// ASCII in every 8-bit set, so a Latin-1 reading of the start of the file
// finds it, the start read growing until the header is seen whole. A file
// that may be UTF-8 is read once through to see that it is.
bool StrumienGedcom::ustalKodowanie()
{
    qint64 dlugosc = std::min<qint64>(64 * 1024, m_rozmiar);
    QByteArray poczatek;
    if (!czytajPoczatek(dlugosc, poczatek))
        return false;
    if (const auto zBajtow = kodowanieZBajtow(poczatek, m_znacznik)) {
        m_kodowanie = *zBajtow;
        return true;
    }
    NaglowekGedcom naglowek = CzytajNaglowek(LinieGedcom(QString::fromLatin1(poczatek)));
    while (!naglowek.Zakonczony && dlugosc < m_rozmiar) {
        dlugosc = std::min(dlugosc * 4, m_rozmiar);
        if (!czytajPoczatek(dlugosc, poczatek))
            return false;
        naglowek = CzytajNaglowek(LinieGedcom(QString::fromLatin1(poczatek)));
    }
    m_kodowanie = kodowanieZChar(naglowek.Char);
    if (m_kodowanie == Kodowanie::Utf8 && !deklarujeUtf8(naglowek.Char)) {
        bool bladUtf8 = false;
        if (!przejdzUnicode({}, &bladUtf8))
            return false;
        if (bladUtf8)
            m_kodowanie = Kodowanie::Ansi;
    }
    return true;
}

bool StrumienGedcom::Przejdz(const Linia &linia)
{
    assert(m_urzadzenie);
    const bool odczytano = jestUnicode(m_kodowanie) ? przejdzUnicode(linia, nullptr) : przejdz8Bit(linia);
    if (odczytano)
        m_blad.clear();
    return odczytano;
}

// Each piece is decoded on its own, as the whole text would be; only the
// first can start with a byte-order mark, which is left out.
bool StrumienGedcom::przejdzUnicode(const Linia &linia, bool *bladDekodowania)
{
    if (!m_urzadzenie->seek(m_znacznik))
        return bladOdczytu();
    const QStringConverter::Encoding kodowanie = kodowanieQt(m_kodowanie);
    Kawalki kawalki(*m_urzadzenie, kodowanie == QStringConverter::Utf8 ? 1 : 2, m_rozmiar - m_znacznik);
    DzielnikLinii dzielnik;
    QString tekst;
    while (true) {
        QByteArrayView bajty;
        if (!kawalki.Nastepny(bajty))
            return bladOdczytu();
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
            dzielnik.Dodaj(tekst, bajty.isEmpty(), linia);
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
    Kawalki kawalki(*m_urzadzenie, 1, m_rozmiar);
    DzielnikLinii dzielnik;
    while (true) {
        QByteArrayView bajty;
        if (!kawalki.Nastepny(bajty))
            return bladOdczytu();
        const QString tekst = m_kodowanie == Kodowanie::Ansel ? DekodujAnsel(bajty) : DekodujAnsi(bajty);
        dzielnik.Dodaj(tekst, bajty.isEmpty(), linia);
        if (bajty.isEmpty())
            break;
    }
    if (kawalki.Przeczytane() != m_rozmiar)
        return niepowodzenie(gJezyk.Pobierz(QStringLiteral("TXT_PLIK_ZMIENIONY")));
    return true;
}
