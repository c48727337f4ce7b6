/*
 * Tests the settings dialog's helpers: how the font list is built from installed families,
 * recommended names and a fallback choice; how installed families are listed; how a folder gets
 * its trailing separator; how page options (file name and margin range) are checked; and which PDF
 * passwords are allowed. Most tests are tables of cases. The second and fourth tests also read the
 * fonts installed on this machine, so their results depend on that setup.
 */
#include "app/OpcjeUstawien.h"
#include "charts/EksportPdf.h"
#include "platform/FontFamilies.h"

#include <gtest/gtest.h>

#include <QFontDatabase>

#include "tests/app/AppTestSupport.h"

namespace {

// Turns UTF-8 literals into a QStringList in the given order, keeping the case tables short.
QStringList lista(std::initializer_list<const char *> nazwy)
{
    QStringList wynik;
    for (const char *n : nazwy)
        wynik.append(QString::fromUtf8(n));
    return wynik;
}

TEST(OpcjeUstawienTest, FontListFollowsTheFallbackRule)
{
    // Mixed case ("tahoma") and an order unlike the recommended one show which order the builder
    // keeps and which spelling.
    const QStringList zainstalowane = lista({"Noto Sans", "Verdana", "tahoma", "Georgia", "Arial", "Zeta"});
    const struct {
        bool wszystkie;
        const char *nazwa;
        QStringList nazwy;
        // Index into nazwy of the selected entry, -1 when none.
        int wybrana;
    } przypadki[] = {
        // Recommended order, not the installed order; installed spelling kept.
        {false, "Tahoma", lista({"Arial", "tahoma", "Verdana", "Georgia"}), 1},
        {false, "georgia", lista({"Arial", "tahoma", "Verdana", "Georgia"}), 3},
        // Installed but not recommended: added at the end and selected.
        {false, "Noto Sans", lista({"Arial", "tahoma", "Verdana", "Georgia", "Noto Sans"}), 4},
        // Not installed: Tahoma instead.
        {false, "Comic Sans MS", lista({"Arial", "tahoma", "Verdana", "Georgia"}), 1},
        {true, "Zeta", zainstalowane, 5},
        {true, "", zainstalowane, 2},
    };
    for (const auto &p : przypadki) {
        // Traced: with "Tahoma" and only recommended names, the list is Arial, tahoma, Verdana,
        // Georgia and the match ignores case, so index 1; "Noto Sans" is appended at index 4;
        // "Comic Sans MS" falls back to Tahoma at 1; the full list keeps the installed order, and
        // an empty name still selects "tahoma" at 2.
        const ListaCzcionek l = ZbudujListeCzcionek(p.wszystkie, zainstalowane, QString::fromUtf8(p.nazwa));
        EXPECT_EQ(l.nazwy, p.nazwy) << p.nazwa;
        EXPECT_EQ(l.wybrana, p.wybrana) << p.nazwa;
    }
    // Without Tahoma, Verdana; without either, nothing selected.
    EXPECT_EQ(ZbudujListeCzcionek(false, lista({"Verdana", "Arial"}), QStringLiteral("X")).wybrana, 1);
    // Only a non-recommended family is installed and none was asked for by name, so the list is
    // empty and nothing is selected.
    const ListaCzcionek pusta = ZbudujListeCzcionek(false, lista({"Noto Sans"}), QStringLiteral("Tahoma"));
    EXPECT_TRUE(pusta.nazwy.isEmpty());
    EXPECT_EQ(pusta.wybrana, -1);
}

TEST(OpcjeUstawienTest, RecommendedNamesShowWhereTheirDrawingFamilyIsInstalled)
{
    // The Windows names users know, listed for the Linux families that draw them.
    const ListaCzcionek l =
        ZbudujListeCzcionek(false, lista({"DejaVu Sans", "Liberation Sans", "P052 [urw]"}), QStringLiteral("Tahoma"));
    // Three Linux families are enough to offer nine Windows names, listed in recommended order;
    // "Tahoma" sits at index 2.
    EXPECT_EQ(l.nazwy, lista({"Arial", "Book Antiqua", "Tahoma", "Verdana", "Trebuchet MS", "Segoe UI",
                              "Arial Unicode MS", "Lucida Sans Unicode", "Microsoft Sans Serif"}));
    EXPECT_EQ(l.wybrana, 2);

    // On this machine (fonts from scripts/setup) every recommended name is drawable.
    const QStringList tutaj = ZainstalowaneCzcionki();
    // Depends on the machine's fonts: drawnFontFamily gives the family that draws each recommended
    // name, and every such family must be present.
    for (const QString &nazwa : PolecaneCzcionki())
        EXPECT_TRUE(QFontDatabase::hasFamily(drawnFontFamily(nazwa))) << nazwa.toStdString();
    const ListaCzcionek polecane = ZbudujListeCzcionek(false, tutaj, QStringLiteral("Tahoma"));
    EXPECT_EQ(polecane.nazwy, PolecaneCzcionki());
    EXPECT_EQ(polecane.nazwy.value(polecane.wybrana), QStringLiteral("Tahoma"));
}

TEST(OpcjeUstawienTest, EveryFontListKeepsARecommendedNameDrawnByAnInstalledFamily)
{
    // "Tahoma" is no family on Linux, but the one drawing it is: the full list keeps it chosen.
    const QStringList zainstalowane = lista({"C059", "DejaVu Sans", "Noto Sans"});
    // "Tahoma" is not among the installed names, but its drawing family is, so it is appended
    // after them at index 3 and selected.
    const ListaCzcionek wszystkie = ZbudujListeCzcionek(true, zainstalowane, QStringLiteral("Tahoma"));
    EXPECT_EQ(wszystkie.nazwy, lista({"C059", "DejaVu Sans", "Noto Sans", "Tahoma"}));
    EXPECT_EQ(wszystkie.wybrana, 3);
    // Without its drawing family it is not offered: "Tahoma" is then not there, Verdana neither.
    const ListaCzcionek bez = ZbudujListeCzcionek(true, lista({"C059"}), QStringLiteral("Tahoma"));
    // With only C059, neither Tahoma nor the Verdana fallback is drawable, so the list is just the
    // installed family and nothing is selected.
    EXPECT_EQ(bez.nazwy, lista({"C059"}));
    EXPECT_EQ(bez.wybrana, -1);
}

TEST(OpcjeUstawienTest, InstalledFontsNameEachFamilyOnce)
{
    const QStringList tutaj = ZainstalowaneCzcionki();
    ASSERT_FALSE(tutaj.isEmpty());
    QStringList bezPowtorzen;
    for (const QString &nazwa : tutaj) {
        // A trailing ']' would mean a foundry suffix such as " [urw]" was left in; duplicates are
        // checked without case.
        EXPECT_FALSE(nazwa.endsWith(u']')) << nazwa.toStdString() << ": no foundry in the name";
        EXPECT_FALSE(bezPowtorzen.contains(nazwa, Qt::CaseInsensitive)) << nazwa.toStdString();
        bezPowtorzen.append(nazwa);
    }
    // Every family of the system is there (fontconfig lists some under two foundries).
    for (const QString &rodzina : QFontDatabase::families()) {
        if (!QFontDatabase::isPrivateFamily(rodzina))
            EXPECT_TRUE(tutaj.contains(rodzina.section(QStringLiteral(" ["), 0, 0))) << rodzina.toStdString();
    }
}

TEST(OpcjeUstawienTest, FolderGetsExactlyOneSeparator)
{
    // Adds a separator when there is none, collapses a doubled one to one, and leaves the root "/"
    // as it is.
    EXPECT_EQ(FolderZSeparatorem(QStringLiteral("/home/a/Projekty")), QStringLiteral("/home/a/Projekty/"));
    EXPECT_EQ(FolderZSeparatorem(QStringLiteral("/home/a/Projekty/")), QStringLiteral("/home/a/Projekty/"));
    EXPECT_EQ(FolderZSeparatorem(QStringLiteral("/home/a//")), QStringLiteral("/home/a/"));
    EXPECT_EQ(FolderZSeparatorem(QStringLiteral("/")), QStringLiteral("/"));
}

TEST(OpcjeUstawienTest, ZapiszRefusesEmptyFilesAndMarginsOutOfRange)
{
    const struct {
        int strona;
        const char *plik;
        const char *margines;
        bool a4;
        const char *klucz;  ///< null: accepted
        // The limit put into the message: 70 when a4 is true, 99 otherwise.
        const char *wstawka;
    } przypadki[] = {
        {1, "", "", true, nullptr, ""},
        {2, "/tmp/a.pdf", "0", true, nullptr, ""},
        {2, "/tmp/a.pdf", "70", true, nullptr, ""},
        {2, "/tmp/a.pdf", "71", true, "TXT_MARGINES_ZAKRES", "70"},
        {2, "/tmp/a.pdf", "71", false, nullptr, ""},
        {2, "/tmp/a.pdf", "99", false, nullptr, ""},
        {2, "/tmp/a.pdf", "100", false, "TXT_MARGINES_ZAKRES", "99"},
        {2, "/tmp/a.pdf", "-1", true, "TXT_MARGINES_ZAKRES", "70"},
        {2, "/tmp/a.pdf", "", true, "TXT_MARGINES_ZAKRES", "70"},
        {2, "/tmp/a.pdf", "1e3", true, "TXT_MARGINES_ZAKRES", "70"},
        {2, "", "0", true, "TXT_BRAK_NAZWY_PLIKU", ""},
        {2, "  ", "0", true, "TXT_BRAK_NAZWY_PLIKU", ""},
        {3, "", "999", true, "TXT_BRAK_NAZWY_PLIKU", ""},
        {3, "/tmp/a.jpeg", "999", true, nullptr, ""},
    };
    for (const auto &p : przypadki) {
        // Traced: page 1 accepts an empty file and margin; page 2 needs a non-blank file and a
        // margin from 0 to the limit, and rejects "", "-1" and "1e3" as out of range; page 3 needs
        // a file but accepts margin 999.
        const auto blad = SprawdzOpcje(p.strona, QString::fromUtf8(p.plik), QString::fromUtf8(p.margines), p.a4);
        // Identifies the failing row in the test output.
        const std::string opis = std::to_string(p.strona) + " '" + p.plik + "' '" + p.margines + "'";
        if (!p.klucz) {
            EXPECT_FALSE(blad) << opis;
            continue;
        }
        ASSERT_TRUE(blad) << opis;
        EXPECT_EQ(blad->klucz, QString::fromUtf8(p.klucz)) << opis;
        EXPECT_EQ(blad->wstawka, QString::fromUtf8(p.wstawka)) << opis;
    }
}

TEST(OpcjeUstawienTest, PasswordTakesPrintableAsciiOnly)
{
    // Printable ASCII includes the space, '!' and '~'; the empty password passes, while Polish
    // letters and a tab fail.
    EXPECT_TRUE(HasloPdfDozwolone(QStringLiteral("Ala ma kota! ~123")));
    EXPECT_TRUE(HasloPdfDozwolone(QString()));
    EXPECT_FALSE(HasloPdfDozwolone(QStringLiteral("zażółć")));
    EXPECT_FALSE(HasloPdfDozwolone(QStringLiteral("tab\there")));
}

} // namespace
