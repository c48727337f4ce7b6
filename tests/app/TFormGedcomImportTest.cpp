/*
 * Tests the GEDCOM import form and the start window's loading of GEDCOM files, checking the exact
 * messages the user is shown as the ui object records them. Ged holds three persons and one
 * malformed line, so reading it gives a warning that the line was left out; PominietaLinia builds
 * that warning from the same message helpers the program uses. Each test writes its file through
 * plik and points the form or LadowanieDanych at it, and most set gBaza to the fixture's baza
 * first so the import adds to it. Within a test, ui.messages keeps growing across clicks unless it
 * is cleared, which is why the indexes checked rise.
 */
#include "tests/app/AppTestSupport.h"
#include "model/GenTeksty.h"
#include "import/BledyGedcom.h"
#include "app/Komunikaty.h"
#include "app/LadowanieDanych.h"
#include "app/OknaProgramu.h"
#include "model/QMBaza.h"
#include "app/TFormGedcomImport.h"
#include "app/TFormZadaniaForm.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStringEncoder>
#include <QTableWidget>
#include <QToolButton>

namespace {

const QByteArray Ged = "0 HEAD\n1 SOUR TEST\n1 CHAR UTF-8\n"
                       "0 @I1@ INDI\n1 NAME Łucja /Wąs/\n"
                       "0 @I2@ INDI\n1 NAME Jan /Ząb/\n1 BIRT\nx DATE 1900\n"
                       "0 @I3@ INDI\n1 NAME Żaneta /Ćwik/\n"
                       "0 TRLR\n";
// Text with no GEDCOM line in it: the file cannot be read.
const QByteArray GedBezRekordow = "To nie jest plik GEDCOM.\n1 SOUR x\n2 DATA y\n";

// The box after reading Ged from the file: the file read, and the line left
// out, in the program's language.
QString PominietaLinia(const QString &plik)
{
    // The title line naming the file, a blank line, then the left-out line with its number, its
    // text and its reason, with the fourth field empty.
    return TekstKomunikatu(QStringLiteral("TXT_GEDCOM_POMINIETO"), plik) + QStringLiteral("\n\n")
           + KomunikatGedcom(QStringLiteral("TXT_GEDCOM_WIERSZ_POMINIETY"),
                             {QStringLiteral("9"), QStringLiteral("x DATE 1900"),
                              TekstKomunikatu(QStringLiteral("TXT_GEDCOM_POWOD_BEZ_POZIOMU")), QString()});
}

class TFormGedcomImportTest : public AppTest
{
protected:
    // Written under sciezka; the full path comes back because messages are expected to contain it.
    QString plik(const char *nazwa, const QByteArray &tresc)
    {
        const QString s = sciezka(QString::fromUtf8(nazwa));
        zapiszPlik(s, tresc);
        return s;
    }

    // Each test's own database; tests that set gBaza to it rely on it outliving the form, as a
    // fixture member does.
    QMBaza baza;
};

TEST_F(TFormGedcomImportTest, ImportCommand)
{
    gBaza = &baza;
    TFormGedcomImport okno;
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Import GEDCOM"));
    // The source table is hidden before any import.
    EXPECT_FALSE(okno.ValueListEditor1->isVisibleTo(&okno));
    okno.show();

    // With no file name, BitBtn1 reports the missing file and puts focus on the name field.
    okno.BitBtn1->click();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text, gTeksty.Tekst(TekstNr::GedcomBrakPliku));
    EXPECT_EQ(okno.focusWidget(), okno.AdvFileNameEditProgram);

    const QString zly = plik("zly.ged", GedBezRekordow);
    okno.AdvFileNameEditProgram->setText(zly);
    okno.BitBtn1->click();
    ASSERT_EQ(ui.messages.size(), 2);
    EXPECT_EQ(ui.messages[1].key, QStringLiteral("TXT_KOM_NIEZNANY_FORMAT"));
    EXPECT_EQ(ui.messages[1].text,
              QString::fromUtf8("Błąd odczytu danych z pliku [") + zly
                  + QString::fromUtf8("].\nWybierz plik w formacie (*.GED, *.QM8 lub *.QM).\n\nPlik nie zawiera "
                                      "danych w formacie GEDCOM (nie ma w nim żadnego rekordu)."));
    EXPECT_TRUE(okno.isVisible()) << "another file can be chosen";

    auto istniejaca = std::make_unique<TDaneOsoby>();
    // One person from NoweId is already in baza, so the three imported ones make 4.
    istniejaca->Id = baza.NoweId();
    baza.DodajOsobe(std::move(istniejaca));
    const QString dobry = plik("a.ged", Ged);
    okno.AdvFileNameEditProgram->setText(dobry);
    okno.BitBtn1->click();
    EXPECT_FALSE(okno.isVisible());
    EXPECT_EQ(okno.result(), QDialog::Accepted);
    EXPECT_EQ(baza.LiczbaOsob(), 4) << "added to the person there";
    // Two new messages: the left-out line as a warning, then the end-of-import notice.
    ASSERT_EQ(ui.messages.size(), 4);
    EXPECT_EQ(ui.messages[2].kind, MessageKind::Warning) << "the file is read: what was left out is no error";
    EXPECT_EQ(ui.messages[2].text, PominietaLinia(dobry));
    // As the user reads it.
    EXPECT_EQ(ui.messages[2].text,
              QString::fromUtf8("Wczytano dane z pliku [") + dobry
                  + QString::fromUtf8("]. Pominięto to, czego nie dało się odczytać:\n\n"
                      "Wiersz 9 („x DATE 1900”) nie jest wierszem GEDCOM: nie ma poziomu ani znacznika; "
                      "pominięto go."));
    EXPECT_EQ(ui.messages[3].text, gTeksty.Tekst(TekstNr::GedcomKoniecImportu));
    // Two rows from the file's header, the first holding the value of "1 SOUR TEST".
    ASSERT_EQ(okno.ValueListEditor1->rowCount(), 2);
    EXPECT_EQ(okno.ValueListEditor1->item(0, 0)->text(), QString::fromUtf8("Źródło"));
    EXPECT_EQ(okno.ValueListEditor1->item(0, 1)->text(), QStringLiteral("TEST"));

    okno.show();
    okno.BitBtn2->click();
    EXPECT_FALSE(okno.isVisible());
}

TEST_F(TFormGedcomImportTest, AFileCutShortIsReportedAfterTheImportEvenWhenSilent)
{
    gBaza = &baza;
    TFormGedcomImport okno;
    // The file stops before "0 TRLR", so it is cut short, yet its three persons still come in.
    const QString uciety = plik("uciety.ged", Ged.left(Ged.indexOf("0 TRLR")));
    okno.AdvFileNameEditProgram->setText(uciety);
    okno.BitBtn1->click();
    EXPECT_EQ(baza.LiczbaOsob(), 3) << "the import itself as for a whole file";
    // The cut-file error comes after the left-out warning and before the end notice, which has an
    // empty key.
    EXPECT_EQ(ui.messageKeys(), (QStringList{QStringLiteral("TXT_GEDCOM_POMINIETO"), QStringLiteral("TXT_GEDCOM_NIEPELNY"), QString()}));
    EXPECT_EQ(ui.messages[0].text, PominietaLinia(uciety));
    EXPECT_EQ(ui.messages[1].kind, MessageKind::Error);
    EXPECT_EQ(ui.messages[1].text, TekstKomunikatu(QStringLiteral("TXT_GEDCOM_NIEPELNY"), uciety));
    EXPECT_TRUE(ui.messages[1].text.contains(uciety));
    EXPECT_EQ(ui.messages[2].text, gTeksty.Tekst(TekstNr::GedcomKoniecImportu));
    // busyDepth is back at 0, so the busy state ended even though there was an error.
    EXPECT_EQ(ui.busyDepth, 0);

    ui.messages.clear();
    // Called directly with nullptr, the end notice is not shown, yet both problems are still
    // reported.
    EXPECT_EQ(okno.BitBtn1Click(nullptr), FormularzImportuGedcom::Wynik::Zaimportowano);
    EXPECT_EQ(ui.messageKeys(), (QStringList{QStringLiteral("TXT_GEDCOM_POMINIETO"), QStringLiteral("TXT_GEDCOM_NIEPELNY")}))
        << "silent";
}

TEST_F(TFormGedcomImportTest, ManyLinesLeftOutAreListedWithTheirCountInTheProgramsLanguage)
{
    gBaza = &baza;
    QByteArray dane;
    for (int i = 0; i < 25; ++i)
        dane += "0 @I" + QByteArray::number(i) + "@ INDI\n1 NAME Os" + QByteArray::number(i) + "\n1 BIRT\nx DATE 1\n";
    const QString plikBledow = plik("bledy.ged", dane + "0 TRLR\n");
    for (const char *jezyk : {"PL", "EN"}) {
        // gJezyk is reset each round, so only the language code differs between the two runs.
        gJezyk = VX_Lang();
        gJezyk.KodJezyka = QString::fromLatin1(jezyk);
        ui.messages.clear();
        TFormGedcomImport okno;
        okno.AdvFileNameEditProgram->setText(plikBledow);
        okno.BitBtn1Click(nullptr);
        ASSERT_EQ(ui.messages.size(), 1) << jezyk;
        const QStringList linie = ui.messages[0].text.split(u'\n');
        // 23 lines, with the title first, the first left-out line third and the total last: fewer
        // lines than the 25 errors.
        ASSERT_EQ(linie.size(), 23) << jezyk;
        EXPECT_EQ(linie[0], TekstKomunikatu(QStringLiteral("TXT_GEDCOM_POMINIETO"), plikBledow));
        EXPECT_EQ(linie[2], KomunikatGedcom(QStringLiteral("TXT_GEDCOM_WIERSZ_POMINIETY"),
                                            {QStringLiteral("4"), QStringLiteral("x DATE 1"),
                                             TekstKomunikatu(QStringLiteral("TXT_GEDCOM_POWOD_BEZ_POZIOMU")), QString()}));
        EXPECT_EQ(linie.back(), TekstKomunikatu(QStringLiteral("TXT_GEDCOM_BLEDY_RAZEM"), QStringLiteral("25")));
    }
    // After the loop the messages are the EN ones.
    EXPECT_EQ(ui.messages[0].text.split(u'\n')[2],
              QStringLiteral("Line 4 (\"x DATE 1\") is not a GEDCOM line: it has neither a level nor a tag; it was skipped."));
    EXPECT_EQ(ui.messages[0].text.split(u'\n').back(), QStringLiteral("... 25 errors in all"));
}

TEST_F(TFormGedcomImportTest, TheFileIsChosenWithTheGedcomFilter)
{
    TFormGedcomImport okno;
    okno.AdvFileNameEditProgram->setText(QStringLiteral("/dane/stare.ged"));
    // The second answer is expected to leave the name unchanged, as a cancel.
    ui.openFileAnswers << QStringLiteral("/dane/nowe.ged") << QString();
    okno.PrzyciskPliku->click();
    EXPECT_EQ(okno.AdvFileNameEditProgram->text(), QStringLiteral("/dane/nowe.ged"));
    okno.PrzyciskPliku->click();
    EXPECT_EQ(okno.AdvFileNameEditProgram->text(), QStringLiteral("/dane/nowe.ged")) << "cancelled";
    ASSERT_EQ(ui.dialogs.size(), 2);
    EXPECT_EQ(ui.dialogs[0].request.filter, QStringLiteral("Pliki gedcom |*.ged"));
    // The dialog starts in the folder of the name already in the field.
    EXPECT_EQ(ui.dialogs[0].request.startFolder, QStringLiteral("/dane"));
}

TEST_F(TFormGedcomImportTest, TheStartWindowReadsGedcomFilesThroughTheForm)
{
    OknaProgramu okna;
    // The start window has a TFormGedcomImport child, which this test expects loading to go
    // through.
    const auto *forma = okna.Start().findChild<TFormGedcomImport *>();
    ASSERT_NE(forma, nullptr);
    LadowanieDanych &dane = okna.Start().Dane;

    const QString dobry = plik("rodzina.ged", Ged);
    // After loading, gBaza is expected to hold the file's three persons.
    dane.UstawPlikDanych(dobry);
    dane.LoadBazaDanych();
    ASSERT_NE(gBaza, nullptr);
    EXPECT_EQ(gBaza->LiczbaOsob(), 3);
    EXPECT_EQ(gBaza->Osoba(0)->Nazwisko, QString::fromUtf8("Wąs"));
    EXPECT_EQ(forma->AdvFileNameEditProgram->text(), dobry);
    // Loading through the start window fills the form's file name and checks CheckBoxUsun.
    EXPECT_TRUE(forma->CheckBoxUsun->isChecked());
    ASSERT_EQ(ui.messages.size(), 1) << "silent but for the line left out";
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Warning);
    EXPECT_EQ(ui.messages[0].text, PominietaLinia(dobry));

    // A file that cannot be read leaves no database, and says which file and why.
    const QString zly = plik("zly.ged", GedBezRekordow);
    dane.UstawPlikDanych(zly);
    dane.LoadBazaDanych();
    // A failed read leaves gBaza null rather than keeping the previous database.
    EXPECT_EQ(gBaza, nullptr);
    ASSERT_EQ(ui.messages.size(), 2);
    EXPECT_EQ(ui.messages[1].key, QStringLiteral("TXT_KOM_BLAD_ODCZYTU_DANYCH"));
    EXPECT_TRUE(ui.messages[1].text.contains(zly));
    EXPECT_TRUE(ui.messages[1].text.contains(TekstKomunikatu(QStringLiteral("TXT_GEDCOM_BRAK_DANYCH"))))
        << "why, in the program's language";

    // A file without GEDCOM data gets one message that says so, not a
    // warning of a cut file followed by "no data".
    const QString pusty = plik("pusty.ged", QByteArray());
    dane.UstawPlikDanych(pusty);
    dane.LoadBazaDanych();
    EXPECT_EQ(gBaza, nullptr);
    ASSERT_EQ(ui.messages.size(), 3);
    EXPECT_EQ(ui.messages[2].key, QStringLiteral("TXT_KOM_BLAD_ODCZYTU_DANYCH"));
    EXPECT_TRUE(ui.messages[2].text.contains(TekstKomunikatu(QStringLiteral("TXT_GEDCOM_BRAK_DANYCH"))));

    // UTF-32: what it is and what to do, as the user reads it.
    const QString utf32 = plik("utf32.ged", QStringEncoder(QStringConverter::Utf32LE).encode(QString::fromUtf8(Ged)));
    dane.UstawPlikDanych(utf32);
    dane.LoadBazaDanych();
    EXPECT_EQ(gBaza, nullptr);
    ASSERT_EQ(ui.messages.size(), 4);
    EXPECT_EQ(ui.messages[3].kind, MessageKind::Error);
    EXPECT_EQ(ui.messages[3].text,
              QString::fromUtf8("Nie udało się odczytać danych z pliku [") + utf32
                  + QString::fromUtf8("].\n\nPlik jest zapisany w kodowaniu UTF-32, którego program nie odczytuje. "
                                      "Zapisz go ponownie w kodowaniu UTF-8 lub UTF-16."));
}

} // namespace
