/*
 * Keeps ordered key=value lines along with a hash from each lower-cased name to the first line
 * carrying it, so lookups ignore letter case and the earliest line wins. Lines enter only through
 * the constructor or Dodaj, and both index them with indeksuj. ZTekstu and ZPliku split text, or a
 * UTF-16LE file, into lines, and ZapiszDoPliku writes them back. The free Zapisz and Czytaj
 * functions form the name as sekcja_klucz and go through Dodaj and Wartosc.
 */
#include "charts/TekstKluczy.h"

#include "model/DelphiStrings.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>

namespace {

const QLatin1String kCrLf("\r\n");

QString nazwaLinii(const QString &sekcja, const QString &klucz)
{
    return sekcja + QLatin1Char('_') + klucz;
}

// One setting is one line: a line break inside a value would cut it and let the
// rest of the value pose as a line of its own.
QString bezLamaniaLinii(const QString &tekst)
{
    QString wynik = tekst;
    // CR LF is replaced first, so the pair becomes one blank rather than two.
    wynik.replace(kCrLf, QStringLiteral(" "));
    wynik.replace(QLatin1Char('\r'), QLatin1Char(' '));
    wynik.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return wynik;
}

} // namespace

TekstKluczy::TekstKluczy(const QStringList &linie)
    : m_linie(linie)
{
    for (qsizetype i = 0; i < m_linie.size(); ++i)
        indeksuj(i);
}

TekstKluczy TekstKluczy::ZTekstu(const QString &tekst)
{
    QStringList linie;
    qsizetype poczatek = 0;
    const qsizetype n = tekst.size();
    // For example, "a\r\nb\n\nc" gives "a", "b", "" and "c"; a final line break adds no empty line
    // at the end.
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = tekst.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        linie.append(tekst.mid(poczatek, i - poczatek));
        if (c == QLatin1Char('\r') && i + 1 < n && tekst.at(i + 1) == QLatin1Char('\n'))
            ++i;
        poczatek = i + 1;
    }
    if (poczatek < n)
        linie.append(tekst.mid(poczatek));
    return TekstKluczy(linie);
}

std::optional<TekstKluczy> TekstKluczy::ZPliku(const QString &sciezka)
{
    QFile plik(sciezka);
    // The size is checked before reading and again after, since the file may grow in between.
    if (!isRegularFile(sciezka) || !plik.open(QIODevice::ReadOnly) || plik.size() > NajwiekszyPlik)
        return std::nullopt;
    const QByteArray bajty = readAtMost(plik, NajwiekszyPlik);
    if (plik.error() != QFileDevice::NoError || bajty.size() > NajwiekszyPlik)
        return std::nullopt;

    qsizetype start = 0;
    // The byte-order mark is skipped only when present; the bytes are read as little-endian either
    // way.
    if (bajty.startsWith("\xFF\xFE"))
        start = 2;
    const qsizetype znaki = (bajty.size() - start) / 2; // an odd last byte is no character
    QString tekst(znaki, Qt::Uninitialized);
    qFromLittleEndian<char16_t>(bajty.constData() + start, znaki, tekst.data());
    return ZTekstu(tekst);
}

bool TekstKluczy::ZapiszDoPliku(const QString &sciezka) const
{
    const QString tekst = Tekst();
    // The buffer holds two bytes for the mark plus two bytes per UTF-16 unit.
    QByteArray bajty(2 + tekst.size() * 2, Qt::Uninitialized);
    bajty[0] = '\xFF';
    bajty[1] = '\xFE';
    qToLittleEndian<char16_t>(tekst.constData(), tekst.size(), bajty.data() + 2);

    QSaveFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly))
        return false;
    if (plik.write(bajty) != bajty.size()) {
        // Cancelling keeps the existing file untouched after a short write.
        plik.cancelWriting();
        return false;
    }
    return plik.commit();
}

QString TekstKluczy::Tekst() const
{
    QString wynik;
    for (const QString &linia : m_linie)
        wynik += linia + kCrLf;
    return wynik;
}

void TekstKluczy::Dodaj(const QString &linia)
{
    m_linie.append(linia);
    // A later line with a name already indexed is stored, but lookups still return the earlier
    // line.
    indeksuj(m_linie.size() - 1);
}

std::optional<QString> TekstKluczy::Wartosc(const QString &nazwa) const
{
    const auto it = m_pierwszaLinia.constFind(delphi::LowerCase(nazwa));
    if (it == m_pierwszaLinia.constEnd())
        return std::nullopt;
    const QString &linia = m_linie.at(it.value());
    // The value is everything after the first '=', so "a=b=c" yields "b=c". Indexed lines always
    // hold an '=', so indexOf cannot return -1 here.
    return linia.mid(linia.indexOf(QLatin1Char('=')) + 1);
}

QSet<int> TekstKluczy::NumeryPozycji() const
{
    // Index keys are lower-cased, so this prefix matches "Items_Items_" in any letter case.
    static const QLatin1String prefiks("items_items_");
    QSet<int> numery;
    for (auto it = m_pierwszaLinia.constBegin(); it != m_pierwszaLinia.constEnd(); ++it) {
        const QString &nazwa = it.key();
        if (!nazwa.startsWith(prefiks))
            continue;
        // For "items_items_12_name" the number is read from "12"; a name with no '_' after the
        // number, such as "items_items_5", is skipped.
        const qsizetype koniec = nazwa.indexOf(QLatin1Char('_'), prefiks.size());
        int numer = 0;
        if (koniec > 0 && delphi::TryStrToInt(nazwa.mid(prefiks.size(), koniec - prefiks.size()), numer)
            && numer > 0)
            numery.insert(numer);
    }
    return numery;
}

void TekstKluczy::indeksuj(qsizetype pozycja)
{
    const QString &linia = m_linie.at(pozycja);
    const qsizetype rownasie = linia.indexOf(QLatin1Char('='));
    if (rownasie < 0)
        return;
    const QString nazwa = delphi::LowerCase(linia.left(rownasie));
    // Only the first line with a name is indexed, which is what makes the first line win.
    if (!m_pierwszaLinia.contains(nazwa))
        m_pierwszaLinia.insert(nazwa, pozycja);
}

void ZapiszString(TekstKluczy &lista, const QString &sekcja, const QString &klucz, const QString &tekst)
{
    lista.Dodaj(nazwaLinii(sekcja, klucz) + QLatin1Char('=') + bezLamaniaLinii(tekst));
}

void ZapiszInt(TekstKluczy &lista, const QString &sekcja, const QString &klucz, int wartosc)
{
    ZapiszString(lista, sekcja, klucz, QString::number(wartosc));
}

void ZapiszBool(TekstKluczy &lista, const QString &sekcja, const QString &klucz, bool wartosc)
{
    ZapiszString(lista, sekcja, klucz, wartosc ? QStringLiteral("1") : QStringLiteral("0"));
}

QString CzytajString(const TekstKluczy &lista, const QString &sekcja, const QString &klucz,
                     const QString &domyslny)
{
    return lista.Wartosc(nazwaLinii(sekcja, klucz)).value_or(domyslny);
}

int CzytajInt(const TekstKluczy &lista, const QString &sekcja, const QString &klucz, int domyslny)
{
    const std::optional<QString> wartosc = lista.Wartosc(nazwaLinii(sekcja, klucz));
    return wartosc ? delphi::StrToInt(*wartosc) : domyslny;
}

bool CzytajBool(const TekstKluczy &lista, const QString &sekcja, const QString &klucz, bool domyslny)
{
    const std::optional<QString> wartosc = lista.Wartosc(nazwaLinii(sekcja, klucz));
    // Any value other than "1", such as "true" or "2", reads as false.
    return wartosc ? *wartosc == QLatin1String("1") : domyslny;
}
