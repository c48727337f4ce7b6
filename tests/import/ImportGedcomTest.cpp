// The import as one call and the import form's logic: what reaches the
// database and what the user is told.
#include "tests/import/BazaTestowa.h"

#include "import/FormularzImportuGedcom.h"
#include "platform/KnownFolders.h"

#include <QDir>
#include <QFileInfo>

namespace {

using ImportGedcomTest = BazaTestowa;

const QByteArray dwieOsoby = "0 HEAD\n1 SOUR TEST\n1 CHAR UTF-8\n"
                             "0 @I1@ INDI\n1 NAME Łucja /Wąs/\n"
                             "0 @I2@ INDI\n1 NAME Żaneta /Ćwik/\n"
                             "0 TRLR\n";

TDaneOsoby *dodajOsobe(QMBaza &baza, const QString &nazwisko)
{
    auto osoba = std::make_unique<TDaneOsoby>();
    osoba->Id = baza.NoweId();
    osoba->Nazwisko = nazwisko;
    return baza.DodajOsobe(std::move(osoba));
}

TEST_F(ImportGedcomTest, Windows1250WithCrLineEnds)
{
    ASSERT_TRUE(ImportujGedcom(baza, daneTestowe("cp1250_cr.ged"), {}).Wczytano);
    ASSERT_EQ(baza.LiczbaOsob(), 2);
    const TDaneOsoby *scislaw = baza.Osoba(0);
    EXPECT_EQ(scislaw->ImiePierwsze, U("Ścisław"));
    EXPECT_EQ(scislaw->ImieDrugie, U("Ąbel"));
    EXPECT_EQ(scislaw->Nazwisko, U("Źrebiak"));
    EXPECT_EQ(scislaw->Miejsceur, U("Łąka Świętości"));
    EXPECT_EQ(scislaw->Dataur.Tekst(false), U("03.03.1901"));
    const TDaneOsoby *asz = baza.Osoba(1);
    EXPECT_EQ(asz->ImiePierwsze, U("Ąśź"));
    EXPECT_EQ(asz->Nazwisko, U("Żółć"));
    ASSERT_EQ(baza.LiczbaRodzin(), 1);
    EXPECT_EQ(baza.Rodzina(0)->Malzonek(scislaw->Id), asz);
}

TEST_F(ImportGedcomTest, RecordErrorsAreShownInOneMessageEvenWhenSilent)
{
    const QString plik = daneTestowe("bledy.ged");
    const QString bledy = U("Error GEDCOM! Anna /Zła/ line: 7\n"
                            "Error GEDCOM!  line: 16\n"
                            "Error GEDCOM! Księga line: 23");
    const auto wynik = ImportujGedcom(baza, plik, {});
    EXPECT_TRUE(wynik.Wczytano);
    EXPECT_EQ(wynik.BledneRekordy, 3);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Error);
    EXPECT_EQ(ui.messages[0].text, bledy);
    // The other records are all there.
    ASSERT_EQ(baza.LiczbaOsob(), 2);
    EXPECT_EQ(baza.Osoba(1)->ImiePierwsze, U("Piotr"));
    ASSERT_EQ(baza.LiczbaRodzin(), 1);
    EXPECT_EQ(baza.Rodzina(0)->MazOsoba, baza.Osoba(1));
    EXPECT_EQ(baza.Rodzina(0)->Dziecko(0).IdDziecka, baza.Osoba(0)->Id);
    ASSERT_EQ(baza.LiczbaZrodel(), 1);
    EXPECT_EQ(baza.Zrodlo(0)->Tytul, U("Metryki"));

    // Not silent: the same one message, then the end of the import.
    ui.messages.clear();
    ImportujGedcom(baza, plik, {.Cichy = false, .UsunDane = true});
    ASSERT_EQ(ui.messages.size(), 2);
    EXPECT_EQ(ui.messages[0].text, bledy);
    EXPECT_EQ(ui.messages[1].kind, MessageKind::Information);
    EXPECT_EQ(ui.messages[1].text, gTeksty.Tekst(TekstNr::GedcomKoniecImportu));
    EXPECT_EQ(baza.LiczbaOsob(), 2) << "emptied before the second import";
    EXPECT_EQ(ui.busyDepth, 0);
    EXPECT_EQ(ui.busyCount, 2);
}

TEST_F(ImportGedcomTest, AFileThatCannotBeReadLeavesTheDatabaseAsItWas)
{
    dodajOsobe(baza, U("Obecny"));
    const QString zlyNaglowek = zapisz(QStringLiteral("zly.ged"), "0 HEAD\n1 SOUR x\n2 DATA y\nz DATE 1\n"
                                                                  "0 @I1@ INDI\n1 NAME Jan /Nowy/\n0 TRLR\n");
    for (const QString &plik : {folder.filePath(QStringLiteral("brak.ged")), zlyNaglowek, folder.path()}) {
        ui.messages.clear();
        const auto wynik = ImportujGedcom(baza, plik, {.Cichy = false, .UsunDane = true});
        EXPECT_FALSE(wynik.Wczytano) << plik.toStdString();
        EXPECT_FALSE(wynik.Blad.isEmpty()) << plik.toStdString();
        EXPECT_EQ(baza.LiczbaOsob(), 1) << "nothing emptied, nothing added: " << plik.toStdString();
        EXPECT_TRUE(ui.messages.isEmpty()) << "the caller reports the file";
    }
}

TEST_F(ImportGedcomTest, PhotoPathsResolveAgainstTheGedcomFileFolder)
{
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("zdjecia")));
    zapisz(QStringLiteral("zdjecia/jan.jpg"), "JPEG");
    const QByteArray gedcom = "0 HEAD\n0 @I1@ INDI\n1 NAME Jan /Kowalski/\n"
                              "1 OBJE\n2 FILE zdjecia\\jan.jpg\n"
                              "1 OBJE\n2 FILE C:\\Moje zdjęcia\\jan.jpg\n"
                              "1 OBJE\n2 FILE http://example.com/jan.jpg\n"
                              "1 OBJE\n2 FILE /zdjecia/jan.jpg\n"
                              "1 OBJE\n2 FILE mailto:jan@example.com\n"
                              "0 TRLR\n";
    // The media folder belongs to XML data files: the GEDCOM import never looks at it.
    gFolderMultimediow = QStringLiteral("/nie/ma/multimedia/");
    gUzyjFolderuMultimediow = true;
    importujTekst(gedcom);
    const TDaneOsoby *jan = baza.Osoba(0);
    ASSERT_EQ(jan->Zdjecia.size(), 5u);
    const TZdjecie *wzgledne = baza.ZnajdzZdjecie(jan->Zdjecia[0]);
    EXPECT_EQ(wzgledne->Plik(true), folder.path() + U("/zdjecia\\jan.jpg")) << "separators stay as written";
    EXPECT_TRUE(QFileInfo(KnownFolders::localPath(wzgledne->Plik(false))).isFile());
    EXPECT_EQ(jan->IdZdjecieDomyslne, wzgledne->Id);
    EXPECT_EQ(baza.ZnajdzZdjecie(jan->Zdjecia[1])->Plik(true), U("C:\\Moje zdjęcia\\jan.jpg"));
    EXPECT_EQ(baza.ZnajdzZdjecie(jan->Zdjecia[2])->Plik(true), U("http://example.com/jan.jpg"));
    EXPECT_EQ(baza.ZnajdzZdjecie(jan->Zdjecia[3])->Plik(true), U("/zdjecia/jan.jpg"));
    EXPECT_EQ(baza.ZnajdzZdjecie(jan->Zdjecia[4])->Plik(true), U("mailto:jan@example.com"));

    // With a data folder an existing photo is copied into it: the resolved,
    // mapped path is the one found.
    QTemporaryDir folderDanych;
    gFolderDanych = folderDanych.path();
    importujTekst(gedcom, {.UsunDane = true});
    const TDaneOsoby *kopia = baza.Osoba(0);
    const QString sciezka = baza.ZnajdzZdjecie(kopia->Zdjecia[0])->Plik(true);
    EXPECT_TRUE(sciezka.startsWith(U("[#] zdjecia\\"))) << sciezka.toStdString();
    EXPECT_TRUE(sciezka.endsWith(U("\\jan.jpg"))) << sciezka.toStdString();
    EXPECT_EQ(baza.ZnajdzZdjecie(kopia->Zdjecia[1])->Plik(true), U("C:\\Moje zdjęcia\\jan.jpg"));
}

using FormularzImportuGedcomTest = BazaTestowa;

TEST_F(FormularzImportuGedcomTest, MissingFileNameOrDatabaseDoesNothing)
{
    using Wynik = FormularzImportuGedcom::Wynik;
    FormularzImportuGedcom formularz;
    EXPECT_EQ(formularz.Importuj(true), Wynik::BrakPliku);
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(formularz.Importuj(false), Wynik::BrakPliku);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text, gTeksty.Tekst(TekstNr::GedcomBrakPliku));

    formularz.Plik = zapisz(QStringLiteral("a.ged"), dwieOsoby);
    gBaza = nullptr;
    EXPECT_EQ(formularz.Importuj(false), Wynik::BrakBazy);
    EXPECT_EQ(ui.messages.size(), 1);
}

TEST_F(FormularzImportuGedcomTest, ImportsIntoTheCurrentDatabase)
{
    using Wynik = FormularzImportuGedcom::Wynik;
    dodajOsobe(baza, U("Obecny"));
    FormularzImportuGedcom formularz;
    formularz.Plik = zapisz(QStringLiteral("a.ged"), dwieOsoby);

    EXPECT_EQ(formularz.Importuj(false), Wynik::Zaimportowano);
    ASSERT_EQ(baza.LiczbaOsob(), 3) << "added to what was there";
    EXPECT_EQ(baza.Osoba(1)->Id, 10002);
    EXPECT_EQ(baza.Osoba(1)->Identyfikator, U("1"));
    EXPECT_EQ(ui.messageKeys().size(), 1) << "the end of the import";
    const QList<QPair<QString, QString>> naglowek{{U("Źródło"), U("TEST")}, {U("Kodowanie znaków"), U("UTF-8")}};
    EXPECT_EQ(formularz.Naglowek, naglowek);

    formularz.UsunDane = true;
    EXPECT_EQ(formularz.Importuj(true), Wynik::Zaimportowano);
    ASSERT_EQ(baza.LiczbaOsob(), 2);
    EXPECT_EQ(baza.Osoba(0)->Nazwisko, U("Wąs"));
    EXPECT_EQ(baza.Osoba(1)->ImiePierwsze, U("Żaneta"));

    formularz.Plik = folder.filePath(QStringLiteral("brak.ged"));
    EXPECT_EQ(formularz.Importuj(false), Wynik::BladPliku);
    EXPECT_FALSE(formularz.Blad.isEmpty());
    EXPECT_EQ(baza.LiczbaOsob(), 2);
}

} // namespace
