#include "import/DataGedcom.h"

#include "model/DelphiStrings.h"

#include <vector>

namespace {

// Copy with 1-based positions as stored texts expect it: a start below 1
// counts as 1, a count running past the end or below 0 is cut.
QString kopia(const QString &s, qsizetype start, qsizetype ile)
{
    if (start < 1)
        start = 1;
    if (ile <= 0 || start > s.size())
        return {};
    return s.mid(start - 1, ile);
}

// The characters from position k on, at most 100 of them.
QString od(const QString &s, qsizetype k)
{
    return kopia(s, k, 100);
}

// 1-based position of the first occurrence, 0 when absent.
qsizetype pozycja(const QString &szukany, const QString &s)
{
    return s.indexOf(szukany) + 1;
}

struct Zamiana
{
    QString z;
    QString na;
};

// ' JAN ' -> '-01-' for every month, then 'JAN ' -> '01-', in this order.
const std::vector<Zamiana> &zamianyMiesiecy()
{
    static const std::vector<Zamiana> zamiany = [] {
        static const char *const miesiace[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                               "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
        std::vector<Zamiana> w;
        for (const bool wSrodku : {true, false}) {
            for (int m = 0; m < 12; ++m) {
                const QString nazwa = QString::fromLatin1(miesiace[m]) + u' ';
                const QString numer = QStringLiteral("%1-").arg(m + 1, 2, 10, QLatin1Char('0'));
                w.push_back(wSrodku ? Zamiana{u' ' + nazwa, u'-' + numer} : Zamiana{nazwa, numer});
            }
        }
        return w;
    }();
    return zamiany;
}

void zamienMiesiace(QString &data)
{
    for (const Zamiana &z : zamianyMiesiecy()) {
        // Looking first is much cheaper than a replace that finds nothing.
        if (data.contains(z.z))
            data.replace(z.z, z.na);
    }
}

void dopelnijDzien(QString &data)
{
    if (data.size() == 9)
        data.prepend(u'0');
}

} // namespace

bool JestLiczba(const QString &tekst)
{
    int wartosc = 0;
    return delphi::TryStrToInt(tekst, wartosc);
}

QString KonwertujDate(const QString &data)
{
    const QString s = data.toUpper();
    if (s.isEmpty())
        return {};
    if (s.size() == 4)
        return JestLiczba(s) ? s : QString();

    QString kwalifikator;
    QString d1 = s;
    QString d2;
    const QString h = s.left(3);
    if (h == u"ABT" || h == u"BEF" || h == u"AFT" || h == u"CAL" || h == u"EST") {
        kwalifikator = h + u' ';
        d1 = od(s, 5);
    } else if (h == u"TO ") {
        kwalifikator = QStringLiteral("TO ");
        d1 = od(s, 4);
    } else if (h == u"FRO") {
        const qsizetype t = pozycja(QStringLiteral("TO"), s);
        if (t == 0) {
            kwalifikator = QStringLiteral("FROM ");
            d1 = od(d1, 6);
        } else {
            d2 = od(s, t + 3);
            d1 = od(kopia(s, 1, t - 2), 6);
        }
    } else if (h == u"BET") {
        const qsizetype a = pozycja(QStringLiteral("AND"), s);
        if (a == 0) {
            // A range without its second date is the first date alone.
            d1 = od(s, 5);
        } else {
            d2 = od(s, a + 4);
            d1 = od(kopia(s, 1, a - 2), 5);
        }
    }

    zamienMiesiace(d1);
    if (!d2.isEmpty())
        zamienMiesiace(d2);

    if (!kwalifikator.isEmpty()) {
        kwalifikator.replace(QStringLiteral("FROM"), QStringLiteral("od"));
        kwalifikator.replace(QStringLiteral("TO"), QStringLiteral("do"));
        kwalifikator.replace(QStringLiteral("CAL"), QStringLiteral("ABT"));
        kwalifikator.replace(QStringLiteral("EST"), QStringLiteral("ABT"));
        kwalifikator.replace(QStringLiteral("ABT"), QStringLiteral("około"));
        kwalifikator.replace(QStringLiteral("BEF"), QStringLiteral("przed"));
        kwalifikator.replace(QStringLiteral("AFT"), QStringLiteral("po"));
    }

    dopelnijDzien(d1);
    dopelnijDzien(d2);

    return delphi::Trim(d2.isEmpty() ? kwalifikator + d1 : d1 + QStringLiteral(" - ") + d2);
}
