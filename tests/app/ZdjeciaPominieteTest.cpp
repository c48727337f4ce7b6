/*
 * Checks how skipped photos become text. TekstPominietychZdjec groups the entries by file, so each
 * file gets one line that lists all its frames and the reason, and after ten files the rest are
 * only counted. TekstZPominietymiZdjeciami puts that list after a blank line under a message, and
 * returns the message alone when the list is empty.
 */
#include "tests/app/AppTestSupport.h"
#include "app/Komunikaty.h"
#include "app/ZdjeciaPominiete.h"

namespace {

// One skipped-photo entry whose reason is the missing-file error, naming the same path as the
// entry.
PominieteZdjecie pominiete(int ramka, const QString &plik)
{
    return {ramka, plik, Wynik::Blad(QStringLiteral("TXT_ZDJECIE_BRAK_PLIKU"), plik)};
}

TEST_F(AppTest, PominieteZdjeciaSaWymienianeRazPlikZeWszystkimiRamkamiAPozostaleTylkoLiczone)
{
    PominieteZdjecia lista{pominiete(3, QStringLiteral("/a/dziadek.jpg")), pominiete(-5, QStringLiteral("/a/babcia.png")),
                           pominiete(7, QStringLiteral("/a/dziadek.jpg"))};
    for (int i = 0; i < 12; ++i)
        lista << pominiete(100 + i, QStringLiteral("/b/%1.jpg").arg(i));

    // Fifteen entries: dziadek twice, babcia once and twelve /b files. That makes 14 distinct
    // files, so the text should have 11 lines: dziadek, babcia, eight /b files, and a last line
    // that counts the other 12 − 8 = 4.
    const QStringList wiersze = TekstPominietychZdjec(lista).split(u'\n');
    ASSERT_EQ(wiersze.size(), 11);
    // The frames of one file are joined in the order they were added, here 3 then 7. They share
    // one reason, which is filled in with the file's path.
    EXPECT_EQ(wiersze[0], QStringLiteral("/a/dziadek.jpg (%1): %2")
                              .arg(TekstKomunikatu(QStringLiteral("TXT_ZDJECIE_RAMKI"), QStringLiteral("3, 7")),
                                   TekstKomunikatu(QStringLiteral("TXT_ZDJECIE_BRAK_PLIKU"), QStringLiteral("/a/dziadek.jpg"))));
    EXPECT_TRUE(wiersze[1].startsWith(QStringLiteral("/a/babcia.png (")));
    EXPECT_EQ(wiersze[10], TekstKomunikatu(QStringLiteral("TXT_ZDJECIA_POMINIETE_INNE"), QStringLiteral("4")));
}

TEST_F(AppTest, KomunikatBezPominietychZdjecJestSamymTekstem)
{
    const QString sam = TekstKomunikatu(QStringLiteral("TXT_EXPORT_DANYCH"));
    EXPECT_EQ(TekstZPominietymiZdjeciami(QStringLiteral("TXT_EXPORT_DANYCH"), {}), sam);
    const QString z = TekstZPominietymiZdjeciami(QStringLiteral("TXT_EXPORT_DANYCH"), {pominiete(1, QStringLiteral("x.jpg"))});
    EXPECT_TRUE(z.startsWith(sam + QStringLiteral("\n\n")));
    EXPECT_TRUE(z.endsWith(TekstPominietychZdjec({pominiete(1, QStringLiteral("x.jpg"))})));
}

} // namespace
