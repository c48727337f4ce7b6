/*
 * Runs the test-data generator for 3000 persons into a string stream and reads its output back
 * through the GEDCOM loader and record passes. The file must be read as UTF-8 with no line left
 * out, giving exactly as many persons, families and sources as the generator reports. Every
 * spouse, child and citation must point at a record of the same file, and a second run with the
 * same options must give the same bytes.
 */
#include "tests/import/GedcomTestUtil.h"
#include "tools/gedcomgen/GeneratorGedcom.h"

#include <QSet>

#include <sstream>

namespace {

TEST(GeneratorGedcom, WritesAFileTheReaderTakesWhole)
{
    std::ostringstream strumien;
    OpcjeGeneratora opcje;
    opcje.liczbaOsob = 3000;
    const StatystykaGeneratora s = GenerujGedcom(strumien, opcje);
    EXPECT_EQ(s.osoby, 3000);
    // Only a lower bound: the test fixes the number of persons, not of families.
    EXPECT_GT(s.rodziny, 500);

    const std::string tekst = strumien.str();
    const auto w = wczytajTekst(QByteArray::fromStdString(tekst));
    EXPECT_EQ(w->plik.UzyteKodowanie(), PlikGedcom::Kodowanie::Utf8);
    // No line of the generated file may be left out.
    EXPECT_EQ(w->bledy.Liczba(), 0);
    // ASSERT, not EXPECT, as the loops below walk these lists and compare against the reported
    // counts.
    ASSERT_EQ(w->dane.RekordyOsob.size(), size_t(s.osoby));
    ASSERT_EQ(w->dane.RekordyRodzin.size(), size_t(s.rodziny));
    EXPECT_EQ(w->dane.RekordyZrodel.size(), size_t(s.zrodla));

    // Every spouse and child of every family is a person of the file, and
    // every citation names a source of the file.
    QSet<QString> osoby;
    for (const _Osoba &o : w->dane.RekordyOsob)
        osoby.insert(o.Odnosnik);
    size_t dzieci = 0;
    for (const _Fam &f : w->dane.RekordyRodzin) {
        EXPECT_TRUE(osoby.contains(f.Maz));
        EXPECT_TRUE(osoby.contains(f.Zona));
        for (const QString &d : f.ListaDzieci)
            EXPECT_TRUE(osoby.contains(d));
        dzieci += f.ListaDzieci.size();
    }
    // More than a third of the persons must appear as children, so the families carry real
    // descent, not only couples.
    EXPECT_GT(dzieci, size_t(s.osoby) / 3);
    QSet<QString> zrodla;
    for (const _SOURCE &z : w->dane.RekordyZrodel)
        zrodla.insert(z.Odnosnik);
    size_t cytowania = 0;
    for (const _Osoba &o : w->dane.RekordyOsob) {
        // Each generated person must have a surname and a birth date.
        EXPECT_FALSE(o.Tresc->Nazwisko.isEmpty());
        EXPECT_FALSE(o.Tresc->DataUrodzenia.isEmpty());
        for (size_t k = 0; k < o.Tresc->ListaOdwolan.size(); ++k)
            EXPECT_TRUE(zrodla.contains(o.Tresc->ListaOdwolan[k].OdnosnikZrodla));
        cytowania += o.Tresc->ListaOdwolan.size();
    }
    EXPECT_GT(cytowania, 0u);

    std::ostringstream drugi;
    GenerujGedcom(drugi, opcje);
    // Compared byte for byte with the first run.
    EXPECT_EQ(drugi.str(), tekst) << "the same seed gives the same file";
}

} // namespace
