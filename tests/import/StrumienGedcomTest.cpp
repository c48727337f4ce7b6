#include "import/Ansel.h"
#include "import/StrumienGedcom.h"
#include "model/Globals.h"
#include "tests/import/GedcomTestUtil.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

namespace {

using Kodowanie = StrumienGedcom::Kodowanie;

QStringList linieStrumienia(StrumienGedcom &strumien)
{
    QStringList linie;
    EXPECT_TRUE(strumien.Przejdz([&](QStringView linia, std::uint32_t numer) {
        linie.append(QString::number(numer) + u':' + linia.toString());
    })) << strumien.Blad().toStdString();
    return linie;
}

QStringList linieTekstu(const QString &tekst)
{
    QStringList linie;
    DzielnikLinii().Dodaj(tekst, true, [&](QStringView linia, std::uint32_t numer) {
        linie.append(QString::number(numer) + u':' + linia.toString());
    });
    return linie;
}

// Lines of every length up to far beyond the size read at a time, with
// Polish letters, a mark of ANSEL and line breaks of every kind, so that the
// pieces are cut at many places and before every kind of break.
QString dlugiTekst()
{
    QString tekst = QStringLiteral("0 HEAD\r\n1 CHAR X\r\n");
    const QString przerwy[] = {QStringLiteral("\r\n"), QStringLiteral("\n"), QStringLiteral("\r"),
                               QStringLiteral("\n\r")};
    for (int i = 0; tekst.size() < 2 * 1024 * 1024 + 1000; ++i) {
        tekst += QStringLiteral("1 NOTE Zażółć gęślą ");
        tekst += QString(i % 5000, u'ą');
        tekst += przerwy[i % 4];
    }
    return tekst + QStringLiteral("0 TRLR");
}

// A file read in pieces gives the lines of its whole decoded text, in every
// encoding the reader decodes.
TEST(StrumienGedcom, PiecesGiveTheLinesOfTheWholeDecodedText)
{
    const QString tekst = dlugiTekst();
    struct Przypadek
    {
        const char *opis;
        QByteArray bajty;
        Kodowanie kodowanie;
        QString oczekiwany;
    };
    const auto koduj = [&](QStringConverter::Encoding k, bool bom) -> QByteArray {
        return QStringEncoder(k, bom ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default)
            .encode(QString(tekst).replace(QStringLiteral("CHAR X"), QStringLiteral("CHAR UNICODE")));
    };
    QByteArray ansel = tekst.toLatin1().replace("CHAR X", "CHAR ANSEL");
    // Each letter "ą" becomes a and the ogonek written before it.
    ansel.replace('?', "\xF1" "a");
    const Przypadek przypadki[] = {
        {"UTF-8", QString(tekst).replace(QStringLiteral("CHAR X"), QStringLiteral("CHAR UTF-8")).toUtf8(),
         Kodowanie::Utf8, {}},
        {"UTF-16LE with a mark", koduj(QStringConverter::Utf16LE, true), Kodowanie::Utf16LE, {}},
        {"UTF-16BE without one", koduj(QStringConverter::Utf16BE, false), Kodowanie::Utf16BE, {}},
        {"ANSEL", ansel, Kodowanie::Ansel, DekodujAnsel(ansel)},
    };
    for (const Przypadek &p : przypadki) {
        StrumienGedcom strumien;
        ASSERT_TRUE(strumien.OtworzDane(p.bajty)) << p.opis;
        EXPECT_EQ(strumien.UzyteKodowanie(), p.kodowanie) << p.opis;
        const QString oczekiwany = p.oczekiwany.isEmpty()
                                       ? QString(tekst).replace(QStringLiteral("CHAR X"),
                                                                p.kodowanie == Kodowanie::Utf8
                                                                    ? QStringLiteral("CHAR UTF-8")
                                                                    : QStringLiteral("CHAR UNICODE"))
                                       : p.oczekiwany;
        const QStringList linie = linieStrumienia(strumien);
        EXPECT_TRUE(linie == linieTekstu(oczekiwany)) << p.opis;
        // A second walk gives the same.
        EXPECT_TRUE(linieStrumienia(strumien) == linie) << p.opis;
    }
}

// A file that may be UTF-8 but is not, with the first byte that is not
// far behind the header, is read as the 8-bit code page from its start.
TEST(StrumienGedcom, ABrokenUtf8ByteFarOnMakesTheWholeFileAnsi)
{
    QByteArray bajty = "0 HEAD\n1 CHAR ASCII\n0 @I1@ INDI\n1 NAME \xC5\xBC\n";
    while (bajty.size() < 2 * 1024 * 1024 + 1000)
        bajty += "1 NOTE ascii only\n";
    bajty += "1 NOTE \xB9\n";
    StrumienGedcom strumien;
    ASSERT_TRUE(strumien.OtworzDane(bajty));
    EXPECT_EQ(strumien.UzyteKodowanie(), Kodowanie::Ansi);
    const QStringList linie = linieStrumienia(strumien);
    ASSERT_GE(linie.size(), 4);
    EXPECT_EQ(linie[3], QStringLiteral("4:1 NAME ĹĽ"));
    EXPECT_EQ(linie.last().section(u':', 1), QStringLiteral("1 NOTE ą"));
}

// The header is read as the records are: a tag in small letters and a tab
// between the fields of a line decide the character set too.
TEST(StrumienGedcom, CharInSmallLettersAfterATabDecidesTheSet)
{
    StrumienGedcom strumien;
    ASSERT_TRUE(strumien.OtworzDane("0 head\n1\tchar\tansel\n0 @I1@ INDI\n1 NAME \xE2" "e /X/\n0 TRLR\n"));
    EXPECT_EQ(strumien.UzyteKodowanie(), Kodowanie::Ansel);
    const QStringList linie = linieStrumienia(strumien);
    ASSERT_EQ(linie.size(), 5);
    EXPECT_EQ(linie[0], QStringLiteral("1:0 HEAD"));
    EXPECT_EQ(linie[3], QStringLiteral("4:1 NAME \u00E9 /X/"));
}

// The walks after the first read the file again: one that has grown or
// shrunk since it was opened is reported, not read as something else.
TEST(StrumienGedcom, AFileChangedBetweenWalksIsReported)
{
    QTemporaryDir folder;
    const QString sciezka = folder.filePath(QStringLiteral("a.ged"));
    QFile plik(sciezka);
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.write("0 HEAD\n1 CHAR UTF-8\n0 TRLR\n");
    plik.close();
    StrumienGedcom strumien;
    ASSERT_TRUE(strumien.Otworz(sciezka));
    EXPECT_EQ(linieStrumienia(strumien).size(), 3);
    ASSERT_TRUE(plik.open(QIODevice::Append));
    plik.write("0 @I1@ INDI\n");
    plik.close();
    EXPECT_FALSE(strumien.Przejdz([](QStringView, std::uint32_t) {}));
    EXPECT_EQ(strumien.Blad(), gJezyk.Pobierz(QStringLiteral("TXT_PLIK_ZMIENIONY")));
}

} // namespace
