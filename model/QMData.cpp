/*
 * Turns genealogical dates between their stored form, free text and display text, and derives sort
 * keys and earliest and latest moments from them. UstawZZapisu reads the stored form "#QDDMMYYYY"
 * and hands any other text to UstawZTekstu, which reads a qualifier word, a range or a lone date.
 * Both parse through czytajZapisCzesci or czytajTekstCzesci into the two CzescDaty parts. Tekst
 * goes the other way through tekstCzesci and the two word tables, following the language and
 * ending settings in the globals. A failed parse leaves empty parts with the qualifier exact,
 * never half-filled ones.
 */
#include "model/QMData.h"

#include "model/DelphiDateFormat.h"
#include "model/DelphiStrings.h"
#include "model/Globals.h"

namespace {

// Only caps the text after a space or a dash. Since czytajTekstCzesci accepts only lengths 10, 7
// and 4, a longer part still comes out empty.
constexpr int MaksDlugoscCzesci = 100;

struct SlowoKwalifikatora
{
    const char16_t *slowo;
    int kod;
};

// The words free text may start with; compared whole and with letter case.
constexpr SlowoKwalifikatora SlowaKwalifikatorow[] = {
    {u"dookoło", 9}, {u"odokoło", 8}, {u"~", 7},      {u"about", 7}, {u"from", 4},
    {u"to", 5},      {u"before", 2},  {u"<", 2},      {u"\u02C2", 2}, {u"after", 3},
    {u">", 3},       {u"\u02C3", 3},  {u"około", 7}, {u"od", 4},    {u"do", 5},
    {u"przed", 2},   {u"po", 3},
};

// Reads the integer at [start, start + length) of the text; false when it is none.
bool pole(QStringView tekst, qsizetype start, qsizetype dlugosc, int &wartosc)
{
    return delphi::TryStrToInt(tekst.mid(start, dlugosc), wartosc);
}

// One part of the stored form: DDMMYYYY from position `start`. A component
// out of its range, or three components that name no day, fail.
bool czytajZapisCzesci(const QString &tekst, qsizetype start, CzescDaty &czesc)
{
    int d = 0, m = 0, r = 0;
    if (!pole(tekst, start, 2, d) || !pole(tekst, start + 2, 2, m) || !pole(tekst, start + 4, 4, r))
        return false;
    // A zero component means "not given", so a part such as day 0, month 6, year 1990 is accepted
    // without a calendar check.
    if (d < 0 || d > 31 || m < 0 || m > 12 || r < 0 || r > delphi::MaxYear)
        return false;
    if (d != 0 && m != 0 && r != 0 && !delphi::IsValidDate(r, m, d))
        return false;
    czesc.Ustaw(d, m, r);
    return true;
}

// One part of free text by its length: DD.MM.YYYY, MM.YYYY or YYYY (the
// separators are not looked at); anything else leaves the part empty.
void czytajTekstCzesci(QStringView tekst, CzescDaty &czesc)
{
    int d = 0, m = 0, r = 0;
    switch (tekst.size()) {
    // For example "15.06.1990" reads the day at 0, the month at 3 and the year at 6.
    case 10:
        if (pole(tekst, 0, 2, d) && pole(tekst, 3, 2, m) && pole(tekst, 6, 4, r)
            && delphi::IsValidDate(r, m, d))
            czesc.Ustaw(d, m, r);
        break;
    case 7:
        if (pole(tekst, 0, 2, m) && pole(tekst, 3, 4, r) && delphi::IsValidDate(r, m, 1))
            czesc.Ustaw(0, m, r);
        break;
    case 4:
        if (pole(tekst, 0, 4, r) && r >= delphi::MinYear && r <= delphi::MaxYear)
            czesc.Ustaw(0, 0, r);
        break;
    default:
        break;
    }
}

// The words for the first part. Code 1 has none here, since Tekst never asks for it.
QString slowoKwalifikatora(int kod, bool polski)
{
    switch (kod) {
    case 2: return polski ? QStringLiteral("przed") : QStringLiteral("before");
    case 3: return polski ? QStringLiteral("po") : QStringLiteral("after");
    case 4: return polski ? QStringLiteral("od") : QStringLiteral("from");
    case 5: return polski ? QStringLiteral("do") : QStringLiteral("to");
    case 6:
    case 7: return polski ? QStringLiteral("około") : QStringLiteral("about");
    case 0:
    case 8: return polski ? QStringLiteral("od około") : QStringLiteral("from");
    case 9: return polski ? QStringLiteral("do około") : QStringLiteral("to");
    default: return QString();
    }
}

// The word between the parts of a range. Languages other than Polish and
// English have none, and neither do other qualifiers.
QString slowoZakresu(int kod, const QString &jezyk)
{
    const bool polski = jezyk == QLatin1String("PL");
    if (!polski && jezyk != QLatin1String("EN"))
        return QString();
    switch (kod) {
    case 0:
    case 4: return polski ? QStringLiteral(" do ") : QStringLiteral(" to ");
    case 8: return polski ? QStringLiteral(" do około ") : QStringLiteral(" to ");
    default: return QString();
    }
}

// A part as text: a whole day with gFormatDaty, else the month as two digits
// and the year. A day without a month names nothing and is left out; a day
// and month without a year are written "DD-MM".
QString tekstCzesci(const CzescDaty &czesc, const QString &koncowka)
{
    if (czesc.JestPelna())
        return delphi::FormatDateTime(gFormatDaty, czesc.Wartosc()) + koncowka;
    // For example month 5 of year 1850 gives "05-1850", and day 3 of month 5 with no year gives
    // "03-05".
    const auto dwieCyfry = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    QString s;
    if (czesc.Miesiac != 0)
        s = (czesc.Dzien != 0 ? dwieCyfry(czesc.Dzien) + QLatin1Char('-') : QString())
          + dwieCyfry(czesc.Miesiac);
    if (czesc.Rok != 0)
        s += (czesc.Miesiac != 0 ? QStringLiteral("-") : QString()) + QString::number(czesc.Rok)
           + koncowka;
    return s;
}

} // namespace

// The narrowing to two bytes is lossless only for the checked ranges that both parsers pass in.
void CzescDaty::Ustaw(int dzien, int miesiac, int rok)
{
    Dzien = std::int16_t(dzien);
    Miesiac = std::int16_t(miesiac);
    Rok = rok;
}

delphi::TDateTime CzescDaty::Wartosc() const
{
    delphi::TDateTime wartosc = 0;
    // Stays 0 when the part is not whole or its three components make no calendar day.
    if (JestPelna())
        delphi::TryEncodeDate(Rok, Miesiac, Dzien, wartosc);
    return wartosc;
}

void CzescDaty::Wyczysc()
{
    Dzien = 0;
    Miesiac = 0;
    Rok = 0;
}

void QMData::Wyczysc()
{
    Data1.Wyczysc();
    Data2.Wyczysc();
    // Nieznana is left alone, so each reader must set it itself.
    Kwalifikator = 1;
}

void QMData::UstawZZapisu(const QString &tekst)
{
    Wyczysc();
    // Set after Wyczysc so each call decides it again from the text. "#NN#" is then read as free
    // text and leaves both parts empty.
    Nieznana = tekst == ZapisNieznanej;
    if ((tekst.size() != 10 && tekst.size() != 19) || !tekst.startsWith(QLatin1Char('#'))) {
        UstawZTekstu(tekst);
        return;
    }
    // For example "#215061990" gives qualifier 2 (before) and Data1 15.06.1990. If the qualifier
    // digit or the first part fails, the whole date goes back to empty and exact.
    int kwalifikator = 1;
    if (pole(tekst, 1, 1, kwalifikator) && czytajZapisCzesci(tekst, 2, Data1))
        Kwalifikator = std::uint8_t(kwalifikator);
    else
        Wyczysc();
    // The second part is read from position 11 even when the first part failed. A bad second part
    // alone clears only Data2.
    if (tekst.size() == 19 && !czytajZapisCzesci(tekst, 11, Data2))
        Data2.Wyczysc();
}

bool QMData::UstawZTekstu(const QString &tekst)
{
    Wyczysc();
    if (tekst.isEmpty())
        return true;
    // A range always gets qualifier 4, whatever words stand around the dash.
    const qsizetype mysli = tekst.indexOf(QLatin1String(" - "));
    if (mysli >= 0) {
        Kwalifikator = 4;
        czytajTekstCzesci(delphi::Trim(QStringView(tekst).left(mysli)), Data1);
        czytajTekstCzesci(delphi::Trim(QStringView(tekst).mid(mysli + 3, MaksDlugoscCzesci)), Data2);
        return true;
    }
    const qsizetype spacja = tekst.indexOf(QLatin1Char(' '));
    if (spacja < 0) {
        czytajTekstCzesci(delphi::Trim(QStringView(tekst)), Data1);
        return true;
    }
    // An unknown first word keeps the qualifier exact, but the text after the space is still read
    // as the date.
    const QStringView slowo = delphi::Trim(QStringView(tekst).left(spacja));
    for (const SlowoKwalifikatora &s : SlowaKwalifikatorow) {
        if (slowo == QStringView(s.slowo)) {
            Kwalifikator = std::uint8_t(s.kod);
            break;
        }
    }
    czytajTekstCzesci(delphi::Trim(QStringView(tekst).mid(spacja + 1, MaksDlugoscCzesci)), Data1);
    return true;
}

QString QMData::Tekst(bool tylkoRok) const
{
    if (Nieznana)
        return TekstNieznanej;
    const bool polski = gTeksty.JestPolski();
    // The " r." ending is added only in Polish and only when gDodajKoncowke is set.
    const QString koncowka = polski && gDodajKoncowke ? QStringLiteral(" r.") : QString();
    QString s = Kwalifikator != 1 ? slowoKwalifikatora(Kwalifikator, polski) : QString();
    if (tylkoRok) {
        if (Data1.Rok == 0)
            return QString();
        return delphi::Trim(s + QLatin1Char(' ') + QString::number(Data1.Rok) + koncowka);
    }
    // For example qualifier 4 with years 1850 and 1860 in Polish with the ending gives "od" + "
    // 1850 r." + " do " + "1860 r." = "od 1850 r. do 1860 r.".
    const QString pierwsza = tekstCzesci(Data1, koncowka);
    if (!pierwsza.isEmpty())
        s += QLatin1Char(' ') + pierwsza;
    if (!Data2.JestPusta()) {
        // A range is never glued together: without a word its parts get a dash.
        QString slowo = slowoZakresu(Kwalifikator, gTeksty.KodJezyka);
        if (slowo.isEmpty())
            slowo = pierwsza.isEmpty() ? QStringLiteral(" ") : QStringLiteral(" - ");
        s += slowo + tekstCzesci(Data2, koncowka);
    }
    return delphi::Trim(s);
}

double QMData::KluczSortowania() const
{
    if (Nieznana)
        return -1;
    if (Data1.JestPusta())
        return -2;
    // 440 exceeds 12 × 32 + 31 = 415 and 32 exceeds any day, so year, then month, then day decide
    // the order. For example 15.06.1990 gives 875600 + 192 + 15 = 875807.
    return double(Data1.Rok) * 440 + Data1.Miesiac * 32 + Data1.Dzien;
}

int QMData::Skladnik(int rodzaj) const
{
    switch (rodzaj) {
    case 1: return Data1.Dzien;
    case 2: return Data1.Miesiac;
    case 3: return Data1.Rok;
    default: return 0;
    }
}

bool QMData::NajwczesniejszaData(delphi::TDateTime &wynik) const
{
    if (Data1.JestPusta())
        return false;
    if (Data1.JestPelna())
        return delphi::TryEncodeDate(Data1.Rok, Data1.Miesiac, Data1.Dzien, wynik);
    // A missing day means the 1st and a missing month means January, so a bare year gives 1
    // January at midnight.
    return delphi::TryEncodeDate(Data1.Rok, Data1.Miesiac == 0 ? 1 : Data1.Miesiac, 1, wynik);
}

bool QMData::NajpozniejszaData(delphi::TDateTime &wynik) const
{
    if (Data1.JestPusta())
        return false;
    if (Data1.JestPelna())
        return delphi::TryEncodeDate(Data1.Rok, Data1.Miesiac, Data1.Dzien, wynik);
    // A bare year gives 31 December, encoded at midnight.
    if (Data1.Miesiac == 0)
        return delphi::TryEncodeDate(Data1.Rok, 12, 31, wynik);
    // Guards the QDate built below, which would otherwise get an invalid month or year.
    if (!delphi::IsValidDate(Data1.Rok, Data1.Miesiac, 1))
        return false;
    const int ostatni = QDate(Data1.Rok, Data1.Miesiac, 1).daysInMonth();
    // For example 02.1900 gives daysInMonth 28, so 28.02.1900 23:59:59.999.
    return delphi::TryEncodeDateTime(Data1.Rok, Data1.Miesiac, ostatni, 23, 59, 59, 999, wynik);
}
