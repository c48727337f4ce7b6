#include "tests/app/AppTestSupport.h"
#include "model/ConvertError.h"
#include "app/LadowanieDanych.h"
#include "model/QMBaza.h"

#include <QRegularExpression>

namespace {

/// Small stand-in readers over real files: one person per "<osoba" line of
/// an export, one per INDI record of a GEDCOM file; "BLAD" makes them fail
/// after the first person, as a reader meeting a broken value does.
class LadowanieDanychTest : public AppTest
{
protected:
    LadowanieDanych dane;
    QStringList wywolania;

    void SetUp() override
    {
        AppTest::SetUp();
        dane.UstawCzytniki(czytnik(QStringLiteral("xml"), QStringLiteral("<osoba")),
                           czytnik(QStringLiteral("ged"), QStringLiteral("0 @I")));
    }

    CzytnikDanych czytnik(const QString &rodzaj, const QString &znacznik)
    {
        return [this, rodzaj, znacznik](QMBaza &baza, const QString &plik) {
            wywolania.append(rodzaj);
            EXPECT_EQ(gBaza, &baza);
            EXPECT_TRUE(gCicheWczytywanie);
            for (const QString &linia : QString::fromUtf8(readFile(plik)).split(QLatin1Char('\n'))) {
                if (linia.contains(QLatin1String("BLAD")))
                    throw EConvertError(QStringLiteral("'x1' is not a valid integer value"));
                if (linia.startsWith(znacznik))
                    baza.DodajOsobe(std::make_unique<TDaneOsoby>());
            }
        };
    }

    QString plik(const char *nazwa, const QByteArray &tresc)
    {
        const QString sciezka = AppTest::sciezka(QString::fromUtf8(nazwa));
        zapiszPlik(sciezka, tresc);
        return sciezka;
    }
};

const QByteArray Ged = "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Jan /Kowalski/\n0 @I2@ INDI\n0 TRLR\n";
const QByteArray GedBezOsob = "0 HEAD\n0 @F1@ FAM\n0 TRLR\n";
const QByteArray Xml = "<?xml version=\"1.0\"?>\n<baza>\n<osoba id=\"1\"/>\n</baza>\n";

TEST_F(LadowanieDanychTest, DecisionTable)
{
    const struct {
        const char *nazwa;  ///< null: the path is empty; "brak": a file that does not exist
        QByteArray tresc;
        const char *czytnik;  ///< the reader that ran, "" for none
        int osoby;            ///< persons of the loaded database, 0 when none is loaded
        const char *komunikat;
    } przypadki[] = {
        {nullptr, {}, "", 0, "TXT_WYBIERZ_PLIK"},
        {"brak", {}, "", 0, "TXT_BRAK_PLIKU"},
        {"rodzina.Qm8", Xml, "xml", 1, nullptr},
        {"rodzina.qm", Xml, "xml", 1, nullptr},
        {"rodzina.GED", Ged, "ged", 2, nullptr},
        {"rodzina.xml", Xml, "", 0, "TXT_KOM_NIEZNANY_FORMAT"},
        {"rodzina", Ged, "", 0, "TXT_KOM_NIEZNANY_FORMAT"},
        {"pusta.ged", GedBezOsob, "ged", 0, "TXT_BRAK_DANYCH_W_PLIKU"},
        {"zepsuta.qm8", Xml + "<osoba BLAD/>\n", "xml", 0, "TXT_KOM_BLAD_ODCZYTU_DANYCH"},
    };
    for (const auto &p : przypadki) {
        const QString nazwa = p.nazwa ? QString::fromUtf8(p.nazwa) : QString();
        const QString sciezka = !p.nazwa ? QString()
                              : nazwa == QLatin1String("brak") ? AppTest::sciezka(nazwa)
                                                               : plik(p.nazwa, p.tresc);
        LadowanieDanych ladowanie;
        ladowanie.UstawCzytniki(czytnik(QStringLiteral("xml"), QStringLiteral("<osoba")),
                                czytnik(QStringLiteral("ged"), QStringLiteral("0 @I")));
        wywolania.clear();
        ui.messages.clear();
        ladowanie.UstawPlikDanych(sciezka);
        ladowanie.LoadBazaDanych();

        EXPECT_EQ(wywolania.join(QString()), QString::fromUtf8(p.czytnik)) << p.nazwa;
        EXPECT_EQ(gBaza, ladowanie.BiezacaBaza()) << p.nazwa;
        EXPECT_EQ(gBaza ? gBaza->LiczbaOsob() : 0, p.osoby) << p.nazwa;
        if (!p.komunikat) {
            EXPECT_TRUE(ui.messages.isEmpty()) << p.nazwa;
            continue;
        }
        ASSERT_EQ(ui.messageKeys(), QStringList{QString::fromUtf8(p.komunikat)}) << p.nazwa;
        if (!sciezka.isEmpty()) {
            EXPECT_TRUE(ui.messages.first().text.contains(QLatin1Char('[') + sciezka + QLatin1Char(']'))) << p.nazwa;
        }
    }
    // A file in a format the program reads says why it was refused, after its name; no other format is suggested.
    EXPECT_EQ(ui.messages.first().text, QString::fromUtf8("Nie udało się odczytać danych z pliku [%1].\n\n'x1' is not a "
                                                          "valid integer value").arg(plik("zepsuta.qm8", {})));
    EXPECT_EQ(ui.messages.first().kind, MessageKind::Error);
}

TEST_F(LadowanieDanychTest, MediaFolderFollowsTheDataFile)
{
    gFolderMultimediow = QStringLiteral("/stary/multimedia/");
    dane.UstawPlikDanych(plik("eksport/rodzina.Qm8", Xml));
    dane.LoadBazaDanych();
    EXPECT_EQ(gFolderMultimediow, sciezka(QStringLiteral("eksport/multimedia/")));
    // A GEDCOM file has no media folder: the export's one does not stay.
    dane.UstawPlikDanych(plik("rodzina.ged", Ged));
    dane.LoadBazaDanych();
    EXPECT_EQ(gFolderMultimediow, QString());
}

TEST_F(LadowanieDanychTest, TheDatabaseStaysUntilAnotherFileIsChosen)
{
    const QString ged = plik("rodzina.ged", Ged);
    dane.UstawPlikDanych(ged);
    EXPECT_TRUE(dane.OdswiezListeOsob);
    dane.OdswiezListeOsob = false;
    dane.LoadBazaDanych();
    QMBaza *pierwsza = gBaza;
    ASSERT_NE(pierwsza, nullptr);

    dane.UstawPlikDanych(ged);
    dane.LoadBazaDanych();
    EXPECT_EQ(gBaza, pierwsza);
    EXPECT_EQ(wywolania.size(), 1);
    EXPECT_FALSE(dane.OdswiezListeOsob);

    // The same file in other letters is another file.
    dane.UstawPlikDanych(sciezka(QStringLiteral("RODZINA.ged")));
    EXPECT_EQ(gBaza, nullptr);
    EXPECT_TRUE(dane.OdswiezListeOsob);
    dane.LoadBazaDanych();
    EXPECT_EQ(ui.messageKeys(), QStringList{QStringLiteral("TXT_BRAK_PLIKU")});
    EXPECT_EQ(gBaza, nullptr);
}

TEST_F(LadowanieDanychTest, AFormatWithoutItsReaderIsRefused)
{
    LadowanieDanych bezCzytnikow;
    bezCzytnikow.UstawPlikDanych(plik("rodzina.ged", Ged));
    bezCzytnikow.LoadBazaDanych();
    EXPECT_EQ(gBaza, nullptr);
    EXPECT_EQ(ui.messageKeys(), QStringList{QStringLiteral("TXT_KOM_NIEZNANY_FORMAT")});
}

} // namespace
