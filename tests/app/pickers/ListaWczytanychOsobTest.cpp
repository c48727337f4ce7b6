// The person picker over data files read by the program's own readers:
// every person loaded is listed while the filters are open, whatever the
// file leaves out (surname, given name, number).

#include "tests/app/AppTestSupport.h"
#include "app/LadowanieDanych.h"
#include "app/ModulDanych.h"
#include "app/TFormGedcomImport.h"
#include "app/TFormListaOsobVX.h"
#include "app/TFormZadaniaForm.h"
#include "model/QMBaza.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QTableView>

#include <algorithm>
#include <vector>

namespace {

const QString Zrodla = QStringLiteral(ARVELIN_SOURCE_DIR);

QString fixture(const char *nazwa)
{
    return QStringLiteral(ARVELIN_TEST_DATA_DIR "/data/") + QLatin1String(nazwa);
}

class ListaWczytanychOsobTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // The loader gets the XML reader from ModulDanych and the GEDCOM reader from the import
        // form, so each file is read by the program's own readers; this has to happen before any
        // call to wczytaj.
        start.Dane.UstawCzytniki(modul.CzytnikXml(), gedcom.CzytnikGedcom());
    }

    void TearDown() override
    {
        okno.hide();
        AppTest::TearDown();
    }

    /// Loads a data file and shows the picker over it; false when the file was refused.
    bool wczytaj(const QString &plik)
    {
        okno.hide();
        start.Dane.UstawPlikDanych(plik);
        start.Dane.LoadBazaDanych();
        // After loading, a null gBaza means the file was refused, and the caller skips that file
        // instead of failing.
        if (!gBaza)
            return false;
        okno.show();
        return true;
    }

    /// The ids of the rows listed, sorted.
    std::vector<int> idWierszy() const
    {
        std::vector<int> id;
        for (const WierszOsoby &w : okno.Lista().Wiersze())
            id.push_back(w.Id);
        // Sorting makes the comparison with idOsob independent of the order in which the picker
        // shows its rows.
        std::sort(id.begin(), id.end());
        return id;
    }

    // Collects the ids of persons 0 to LiczbaOsob()-1, sorted the same way, so equal vectors mean
    // each loaded person is listed exactly as often as it is stored.
    static std::vector<int> idOsob(const QMBaza &baza)
    {
        std::vector<int> id;
        for (int i = 0; i < baza.LiczbaOsob(); ++i)
            id.push_back(baza.Osoba(i)->Id);
        std::sort(id.begin(), id.end());
        return id;
    }

    /// The first given names listed, "-" for a person without one.
    QString imiona() const
    {
        QStringList wynik;
        for (const WierszOsoby &w : okno.Lista().Wiersze()) {
            // Each row's id is looked up in the loaded database; an empty first name becomes "-"
            // so that persons without a name still take a place in the joined string.
            const QString imie = gBaza->ZnajdzOsobe(w.Id)->ImiePierwsze;
            wynik.append(imie.isEmpty() ? QStringLiteral("-") : imie);
        }
        return wynik.join(u' ');
    }

    // Members are initialised in declaration order, so start exists before modul, gedcom and okno
    // are given it or its Dane.
    TFormZadaniaForm start{QStringLiteral("PL")};
    ModulDanych modul{&start};
    TFormGedcomImport gedcom{&start};
    TFormListaOsobVX okno{start.Dane};
};

TEST_F(ListaWczytanychOsobTest, EveryPersonOfEveryDataFileIsListedWithTheFiltersOpen)
{
    // The help-manual sample lies outside the tests folder, so it is added by hand before the
    // recursive scan.
    QStringList pliki{Zrodla + QStringLiteral("/tools/helpmanual/wisniewscy.ged")};
    QDirIterator it(Zrodla + QStringLiteral("/tests"), {QStringLiteral("*.ged"), QStringLiteral("*.qm"), QStringLiteral("*.qm8")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        pliki.append(it.next());
    int wczytanych = 0;
    for (const QString &plik : pliki) {
        SCOPED_TRACE(plik.toStdString());
        // A refused file is only skipped; the count checked at the end keeps the test from passing
        // when every file is refused.
        if (!wczytaj(plik))
            continue;
        ++wczytanych;
        EXPECT_EQ(idWierszy(), idOsob(*gBaza));
    }
    // At least four files must load, so a loop that skipped everything cannot pass.
    EXPECT_GE(wczytanych, 4);
}

TEST_F(ListaWczytanychOsobTest, AnAbsentNameOrNumberFiltersAsEmptyText)
{
    // Each case gives a fixture, the surname, given-name and number filter texts, and the first
    // names expected in list order. For example, "*" in all three fields still lists all five
    // persons of bez_wartosci.ged, so a missing value matches a star just as empty text does.
    const struct {
        const char *plik;
        const char *nazwisko;
        const char *imie;
        const char *identyfikator;
        QStringList imiona;
    } przypadki[] = {
        {"bez_wartosci.ged", "", "", "", {"Jan", "-", "Piotr", "-", "-"}},
        {"bez_wartosci.ged", "kow", "", "", {"Jan", "-"}},
        {"bez_wartosci.ged", "", "p", "", {"Piotr"}},
        {"bez_wartosci.ged", "", "", "3", {"Piotr"}},
        {"bez_wartosci.ged", "*", "*", "*", {"Jan", "-", "Piotr", "-", "-"}},
        {"bez_wartosci.ged", "?", "", "", {"Jan", "-"}},
        {"bez_wartosci.qm8", "", "", "", {"Jan", "-", "Piotr", "Anna", "-", "-"}},
        {"bez_wartosci.qm8", "kow", "", "", {"Jan", "-"}},
        {"bez_wartosci.qm8", "", "a", "", {"Anna"}},
        {"bez_wartosci.qm8", "", "", "2", {"-"}},
        {"bez_wartosci.qm8", "", "", "?", {"Jan", "-", "Piotr"}},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(std::string(p.plik) + " " + p.nazwisko + "|" + p.imie + "|" + p.identyfikator);
        ASSERT_TRUE(wczytaj(fixture(p.plik)));
        // No refill is called, so each setText has to refilter at once; the check below then sees
        // the list filtered by all three fields.
        okno.EditNazwisko->setText(QString::fromUtf8(p.nazwisko));
        okno.EditImie->setText(QString::fromUtf8(p.imie));
        okno.EditIdentyfikator->setText(QString::fromUtf8(p.identyfikator));
        EXPECT_EQ(imiona(), p.imiona.join(u' '));
    }
    // No file load or filter change in any case may raise a message to the user.
    EXPECT_TRUE(ui.messages.isEmpty());
}

} // namespace
