#include "import/PlikGedcom.h"

#include "import/Ansel.h"
#include "model/ConvertError.h"
#include "model/DelphiStrings.h"
#include "platform/codepage/KodowanieAnsi.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace {

using Kodowanie = PlikGedcom::Kodowanie;

// Where the bytes alone decide: a byte-order mark, or the NUL bytes of
// UTF-16 text that starts with the level "0". Returns the length of the mark.
std::optional<Kodowanie> kodowanieZBajtow(const QByteArray &dane, qsizetype &znacznik)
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

// The CHAR value of a file's header. The header is ASCII in every 8-bit
// set, so a Latin-1 reading of the start of the file is enough; the start
// read grows until the header is seen whole.
QString charZNaglowka(const QByteArray &dane)
{
    qsizetype dlugosc = 64 * 1024;
    while (true) {
        dlugosc = std::min(dlugosc, dane.size());
        const NaglowekGedcom naglowek =
            CzytajNaglowek(LinieGedcom(QString::fromLatin1(QByteArrayView(dane).first(dlugosc))));
        if (naglowek.Zakonczony || dlugosc == dane.size())
            return naglowek.Char;
        dlugosc *= 4;
    }
}

bool deklarujeUtf8(const QString &znaki)
{
    return delphi::SameText(znaki, QStringLiteral("UTF-8")) || delphi::SameText(znaki, QStringLiteral("UTF8"));
}

// Files that declare ASCII, UNICODE or nothing may be UTF-8 (checked when
// decoding); any other 8-bit set is taken at its word.
Kodowanie kodowanieZChar(const QString &znaki)
{
    if (delphi::SameText(znaki, QStringLiteral("ANSEL")))
        return Kodowanie::Ansel;
    const bool bez8Bitowego = deklarujeUtf8(znaki) || znaki.isEmpty()
                              || delphi::SameText(znaki, QStringLiteral("ASCII"))
                              || delphi::SameText(znaki, QStringLiteral("UNICODE"));
    return bez8Bitowego ? Kodowanie::Utf8 : Kodowanie::Ansi;
}

QString dekodujUnicode(QByteArrayView bajty, QStringConverter::Encoding kodowanie, bool *blad = nullptr)
{
    QStringDecoder dekoder(kodowanie, QStringConverter::Flag::Stateless);
    QString tekst = dekoder.decode(bajty);
    if (blad)
        *blad = dekoder.hasError();
    return tekst;
}

} // namespace

bool PlikGedcom::niepowodzenie(const QString &blad)
{
    m_linie = LinieGedcom();
    m_naglowek = NaglowekGedcom();
    m_blad = blad;
    return false;
}

bool PlikGedcom::Wczytaj(const QString &sciezka)
{
    // Devices and pipes have no size to check and may never end.
    if (!QFileInfo(sciezka).isFile())
        return niepowodzenie(QStringLiteral("not a file: ") + sciezka);
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly))
        return niepowodzenie(QStringLiteral("cannot open the file: ") + plik.errorString());
    if (plik.size() > MaksymalnyRozmiar)
        return niepowodzenie(QStringLiteral("the file is too large"));
    QByteArray dane = plik.readAll();
    if (plik.error() != QFileDevice::NoError)
        return niepowodzenie(QStringLiteral("cannot read the file: ") + plik.errorString());
    return WczytajDane(std::move(dane));
}

bool PlikGedcom::WczytajDane(QByteArray dane)
{
    if (dane.size() > MaksymalnyRozmiar)
        return niepowodzenie(QStringLiteral("the file is too large"));
    try {
        qsizetype znacznik = 0;
        QString tekst;
        if (const auto zBajtow = kodowanieZBajtow(dane, znacznik)) {
            m_kodowanie = *zBajtow;
            const QByteArrayView bajty = QByteArrayView(dane).sliced(znacznik);
            tekst = dekodujUnicode(bajty, m_kodowanie == Kodowanie::Utf8      ? QStringConverter::Utf8
                                          : m_kodowanie == Kodowanie::Utf16LE ? QStringConverter::Utf16LE
                                                                              : QStringConverter::Utf16BE);
        } else {
            const QString znaki = charZNaglowka(dane);
            m_kodowanie = kodowanieZChar(znaki);
            if (m_kodowanie == Kodowanie::Utf8) {
                bool bladUtf8 = false;
                tekst = dekodujUnicode(dane, QStringConverter::Utf8, &bladUtf8);
                if (bladUtf8 && !deklarujeUtf8(znaki))
                    m_kodowanie = Kodowanie::Ansi;
            }
            if (m_kodowanie == Kodowanie::Ansel)
                tekst = DekodujAnsel(dane);
            else if (m_kodowanie == Kodowanie::Ansi)
                tekst = DekodujAnsi(dane);
        }
        dane.clear();
        m_linie = LinieGedcom(std::move(tekst));
        m_naglowek = CzytajNaglowek(m_linie);
    } catch (const EConvertError &e) {
        return niepowodzenie(QStringLiteral("header: ") + e.message());
    }
    m_blad.clear();
    return true;
}
