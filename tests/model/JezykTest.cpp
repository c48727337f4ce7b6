/*
 * Tests the two text lookups. VX_Lang maps string keys to interface texts and fixes its language
 * at the first lookup, while GenTeksty maps numbers to texts and reads its language code on every
 * call. Other cases check that the English and Polish resource tables hold the same keys, and that
 * every number the program asks for has text in both. A last case checks that ResetujGlobalne
 * brings the shared globals back to their start values.
 */
#include "model/GenTeksty.h"
#include "tests/model/ModelTestSupport.h"
#include "model/TabelaTekstow.h"
#include "model/VX_Lang.h"

#include <QSet>

namespace {

// Reads a text table resource and keeps only its keys, so two tables can be compared whatever
// their texts; a key listed twice counts once.
QSet<QString> klucze(const QString &zasob)
{
    QSet<QString> wynik;
    for (const auto &para : CzytajTabeleTekstow(zasob))
        wynik.insert(para.first);
    return wynik;
}

} // namespace

class JezykTest : public ModelTest {};

TEST_F(JezykTest, LanguageChosenAtFirstLookup)
{
    struct Przypadek { const char *kod; const char *uwaga; };
    // The exact code "EN" gives English, while lowercase "en", an empty code and "DE" all fall
    // back to Polish.
    const Przypadek przypadki[] = {
        {"EN", "Attention"}, {"PL", "Uwaga"}, {"en", "Uwaga"}, {"", "Uwaga"}, {"DE", "Uwaga"},
    };
    for (const Przypadek &p : przypadki) {
        // A fresh object per case, because a used object keeps the language of its first lookup.
        VX_Lang jezyk;
        jezyk.KodJezyka = QString::fromLatin1(p.kod);
        EXPECT_EQ(jezyk.Pobierz(QStringLiteral("TXT_UWAGA")), QString::fromLatin1(p.uwaga)) << p.kod;
    }

    VX_Lang jezyk;
    jezyk.KodJezyka = QStringLiteral("PL");
    // The key is matched without regard to case.
    EXPECT_EQ(jezyk.Pobierz(QStringLiteral("txt_uwaga")), QStringLiteral("Uwaga"));
    jezyk.KodJezyka = QStringLiteral("EN"); // too late: the table is built
    EXPECT_EQ(jezyk.Pobierz(QStringLiteral("TXT_UWAGA")), QStringLiteral("Uwaga"));
    // An unknown or empty key gives an empty string.
    EXPECT_EQ(jezyk.Pobierz(QStringLiteral("NIE_MA_TAKIEGO")), QString());
    EXPECT_EQ(jezyk.Pobierz(QString()), QString());
}

TEST_F(JezykTest, TextsKeepSpacingAndLineBreaks)
{
    // The fixture's reset makes sure no earlier test built gJezyk's table, so this code is still
    // read.
    gJezyk.KodJezyka = QStringLiteral("EN");
    EXPECT_EQ(gJezyk.Pobierz(QStringLiteral("TXT_BRAK_PLIKU")),
              QStringLiteral("File not found [%s].\nPlease select the valid file  (*.GED, *.QM8 lub *.QM)."));
    EXPECT_EQ(gJezyk.Pobierz(QStringLiteral("TXT_KOM_NIEZNANY_FORMAT")),
              QStringLiteral("Error reading from file [%s].\nPlease select the valid file (*.GED, *.QM8 lub *.QM)."));

    VX_Lang polski;
    EXPECT_EQ(polski.Pobierz(QStringLiteral("TXT_PROJEKT_JUZ_ISTNIEJE")),
              U("Jest już plik o nazwie:\n[%s]\n\nCzy chcesz otworzyć ten projekt?"));
    EXPECT_EQ(polski.Pobierz(QStringLiteral("TXT_KOM_NIEZNANY_FORMAT")),
              U("Błąd odczytu danych z pliku [%s].\nWybierz plik w formacie  (*.GED, *.QM8 lub *.QM)."));
    EXPECT_EQ(polski.Pobierz(QStringLiteral("APP_NAME")), QStringLiteral("Arvelin"));
    EXPECT_TRUE(polski.Pobierz(QStringLiteral("APP_WWW")).startsWith(QLatin1String("https://")));
}

TEST_F(JezykTest, BothLanguageTablesHoldTheSameKeys)
{
    const QSet<QString> en = klucze(QStringLiteral(":/lang/en.txt"));
    // Pinning the count catches a key added to or dropped from both tables at once, which the
    // equality check alone would miss.
    EXPECT_EQ(en.size(), 91);
    EXPECT_EQ(en, klucze(QStringLiteral(":/lang/pl.txt")));
}

TEST_F(JezykTest, EveryNumberAskedForHasTextsInBothLanguages)
{
    QSet<QString> uzywane;
    GenTeksty pl;
    pl.KodJezyka = QStringLiteral("PL");
    GenTeksty en;
    en.KodJezyka = QStringLiteral("EN");
    for (int numer : NumeryTekstow()) {
        EXPECT_FALSE(pl.Tekst(numer).isEmpty()) << numer;
        EXPECT_FALSE(en.Tekst(numer).isEmpty()) << numer;
        // Numbers are kept as decimal strings because the text tables are keyed that way.
        uzywane.insert(QString::number(numer));
    }
    // And no text under a number nothing asks for (a mistyped number).
    EXPECT_EQ(klucze(QStringLiteral(":/texts/pl.txt")), uzywane);
    EXPECT_EQ(klucze(QStringLiteral(":/texts/en.txt")), uzywane);
}

TEST_F(JezykTest, NumberedTextsFollowTheirOwnLanguageCode)
{
    gTeksty.KodJezyka = QStringLiteral("PL");
    EXPECT_EQ(gTeksty.Tekst(TekstNr::ZdarzenieSlub), U("Ślub"));
    EXPECT_EQ(gTeksty.Tekst(TekstNr::PrzyczynaZgonu + 3), U("wypadek"));
    EXPECT_EQ(gTeksty.Tekst(99999), QString());
    // Unlike VX_Lang, switching the code after a lookup takes effect at once.
    gTeksty.KodJezyka = QStringLiteral("EN");
    EXPECT_EQ(gTeksty.Tekst(TekstNr::ZdarzenieSlub), QStringLiteral("Marriage"));

    struct Przypadek { const char *kod; int typ; int numer; const char *nazwa; };
    // For kind 1, numbers 0 to 6 have names, while 7, -1 and kind 2 give an empty string;
    // lowercase "pl" gives English.
    const Przypadek przypadki[] = {
        {"PL", 1, 0, "nieznany"}, {"EN", 1, 0, "unknown"}, {"pl", 1, 0, "unknown"},
        {"PL", 1, 1, "rzymskokatolicki"}, {"EN", 1, 6, "other"},
        {"PL", 1, 7, ""}, {"PL", 1, -1, ""}, {"PL", 2, 1, ""},
    };
    for (const Przypadek &p : przypadki) {
        GenTeksty t;
        t.KodJezyka = QString::fromLatin1(p.kod);
        EXPECT_EQ(t.NazwaRodzaju(p.typ, p.numer), QString::fromUtf8(p.nazwa)) << p.kod << p.numer;
    }
}

TEST_F(JezykTest, ResetRestoresStartValues)
{
    gJezyk.KodJezyka = QStringLiteral("EN");
    // This lookup builds the English table, so the check after the reset shows that the built
    // table is discarded, not just the code.
    gJezyk.Pobierz(QStringLiteral("TXT_UWAGA"));
    gFormatDaty = QStringLiteral("d");
    gIDJakoLiczba = false;
    ResetujGlobalne();
    EXPECT_EQ(gJezyk.Pobierz(QStringLiteral("TXT_UWAGA")), QStringLiteral("Uwaga"));
    EXPECT_EQ(gFormatDaty, QStringLiteral("dd-MMM-yyyy"));
    EXPECT_TRUE(gIDJakoLiczba);
    EXPECT_EQ(gBaza, nullptr);
    EXPECT_EQ(gPokazOpisZwiazekSposob, 2);
}
