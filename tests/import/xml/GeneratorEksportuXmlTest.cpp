/*
 * Round-trip tests for the export generator, built on the XmlTest fixture that supplies wczytaj
 * and baza. The generuj helper has GenerujEksport write a document into memory and fill an
 * OczekiwanyEksport with what it wrote. The bytes are then loaded back, and PorownajZBaza lists
 * every field where the loaded database differs from that expectation. The tests cover each
 * encoding and root name, namespace declarations added by XML tools, the kinds of variation the
 * file must show, and whether the comparison notices changes.
 */
#include "tools/xmlexportgen/GeneratorEksportuXml.h"
#include "tests/import/xml/XmlTestSupport.h"

#include <QBuffer>

class GeneratorEksportuXmlTest : public XmlTest
{
protected:
    // Writes the export into a QBuffer and returns its bytes. A false result from GenerujEksport
    // marks the test failed, but the bytes are returned anyway. oczekiwany must stay alive until
    // PorownajZBaza runs.
    QByteArray generuj(const OpcjeEksportu &opcje, OczekiwanyEksport &oczekiwany)
    {
        QBuffer bufor;
        bufor.open(QIODevice::WriteOnly);
        EXPECT_TRUE(GenerujEksport(bufor, opcje, &oczekiwany));
        return bufor.data();
    }
};

TEST_F(GeneratorEksportuXmlTest, AGeneratedExportLoadsBackAsWritten)
{
    struct Przypadek { const char *kodowanie; const char *korzen; std::uint64_t ziarno; };
    // Each encoding is paired once with each root name, each case with its own seed.
    const Przypadek przypadki[] = {
        {"UTF-8", "BazaQM8", 1}, {"windows-1250", "BazaQMGeno", 2}, {"UTF-8", "BazaQMGeno", 3},
        {"windows-1250", "BazaQM8", 4},
    };
    for (const Przypadek &p : przypadki) {
        OpcjeEksportu opcje;
        opcje.liczbaOsob = 300;
        opcje.ziarno = p.ziarno;
        opcje.kodowanie = p.kodowanie;
        opcje.korzen = p.korzen;
        OczekiwanyEksport oczekiwany;
        const QByteArray tresc = generuj(opcje, oczekiwany);
        ASSERT_TRUE(wczytaj(tresc)) << p.kodowanie;
        const QStringList roznice = PorownajZBaza(baza, oczekiwany);
        // Only the first 20 differences are printed so that a badly broken round trip stays
        // readable.
        EXPECT_TRUE(roznice.isEmpty()) << p.kodowanie << " " << p.korzen << "\n" << roznice.mid(0, 20).join(u'\n').toStdString();
        EXPECT_EQ(baza.LiczbaOsob(), 300);
        // At least one group photo must be generated so that this section is part of the round
        // trip.
        EXPECT_GT(baza.LiczbaZdjecGrupowych(), 0);
    }
}

TEST_F(GeneratorEksportuXmlTest, AnExportPassedThroughXmlToolsLoads)
{
    // Tools add the schema instance namespace to the root, and a few of their own.
    for (const char *deklaracje : {" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"",
                                   " xmlns=\"urn:eksport\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
                                   " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xsi:noNamespaceSchemaLocation=\"baza.xsd\""}) {
        SCOPED_TRACE(deklaracje);
        OpcjeEksportu opcje;
        opcje.liczbaOsob = 200;
        OczekiwanyEksport oczekiwany;
        QByteArray tresc = generuj(opcje, oczekiwany);
        // The offset 8 is the length of "<BazaQM8", so the declarations become attributes of the
        // root. The second set adds a default namespace, and the load must still match what was
        // written.
        tresc.insert(tresc.indexOf("<BazaQM8") + 8, deklaracje);
        ASSERT_TRUE(wczytaj(tresc));
        EXPECT_EQ(baza.LiczbaOsob(), 200);
        EXPECT_EQ(PorownajZBaza(baza, oczekiwany), QStringList());
    }
}

TEST_F(GeneratorEksportuXmlTest, TheFileVariesWhatTheFormatAllows)
{
    OpcjeEksportu opcje;
    // windows-1250 is chosen so the code-page bytes, rather than UTF-8, can be found in the
    // output.
    opcje.kodowanie = "windows-1250";
    OczekiwanyEksport oczekiwany;
    const QByteArray tresc = generuj(opcje, oczekiwany);
    EXPECT_TRUE(tresc.startsWith("<?xml version=\"1.0\" encoding=\"windows-1250\"?>"));
    EXPECT_TRUE(tresc.contains("\xA3\xF3\x64\x9F")); // "Łódź" in the code page, not UTF-8
    EXPECT_TRUE(tresc.contains("&amp;") && tresc.contains("&#10;") && tresc.contains("&quot;"));
    // Alternatives joined by || leave the generator free to pick one. The test only requires that
    // some variant appears.
    EXPECT_TRUE(tresc.contains("nazwisko=") || tresc.contains("NAZWISKO=") || tresc.contains("nAzWiSkO="));
    EXPECT_TRUE(tresc.contains("DZI_1_ADOP") || tresc.contains("DZI_2_ADOP") || tresc.contains("DZI_3_ADOP"));
    EXPECT_TRUE(tresc.contains("MARRY"));
    EXPECT_TRUE(tresc.contains("VER=\"VER2\""));
    // The sections stand in another order than they are read.
    EXPECT_GT(tresc.indexOf("<Osoby"), tresc.indexOf("<Rodziny"));
}

TEST_F(GeneratorEksportuXmlTest, TheComparisonSeesAFieldThatDidNotComeBack)
{
    OczekiwanyEksport oczekiwany;
    ASSERT_TRUE(wczytaj(generuj(OpcjeEksportu(), oczekiwany)));
    ASSERT_TRUE(PorownajZBaza(baza, oczekiwany).isEmpty());
    // Two changes are made after a clean comparison: a surname gets an extra letter and a family
    // gets an extra photo id. Exactly two differences must then be reported. Osoba(3) shows up as
    // "person 4", so the message counts persons from 1.
    baza.Osoba(3)->Nazwisko += u'x';
    baza.Rodzina(0)->Zdjecia.push_back(1);
    const QStringList roznice = PorownajZBaza(baza, oczekiwany);
    ASSERT_EQ(roznice.size(), 2) << roznice.join(u'\n').toStdString();
    EXPECT_TRUE(roznice[0].startsWith(QStringLiteral("person 4 Nazwisko")));
}
