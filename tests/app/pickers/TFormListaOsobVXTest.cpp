/*
 * Drives the person picker TFormListaOsobVX over a five-person family held in an in-memory
 * database and made global through gBaza. Each test shows the window with pokaz, which hides it,
 * shows it again and flushes events. The test then types into the surname, given-name and number
 * edits, toggles the sex and living/deceased boxes, clicks headers or rows, or presses keys, and
 * reads the outcome from the view's model and selection. The list fills on the first showing, and
 * later only when OdswiezListe is set, which a data-file change through LadowanieDanych does. A
 * pick ends in WybraneId, whose ids start at 10001 in the order dodajRodzine adds the persons.
 */
#include "tests/app/AppTestSupport.h"
#include "app/LadowanieDanych.h"
#include "tests/app/pickers/PickersTestSupport.h"
#include "app/TFormListaOsobVX.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <functional>

namespace {

class TFormListaOsobVXTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        dodajRodzine(baza);
        // The picker reads the global database, so gBaza must point at this fixture's baza before
        // the first showing; tests that point it elsewhere set it back.
        gBaza = &baza;
    }

    void TearDown() override
    {
        okno.hide();
        AppTest::TearDown();
    }

    void pokaz()
    {
        okno.hide();
        okno.show();
        // Flushing events lets whatever the showing queued run before the test reads the model.
        QCoreApplication::processEvents();
    }

    int wiersze() const { return okno.ListViewOsoby->model()->rowCount(); }

    QString tekst(int wiersz, int kolumna) const
    {
        const QAbstractItemModel *model = okno.ListViewOsoby->model();
        return model->data(model->index(wiersz, kolumna)).toString();
    }

    void zaznacz(int wiersz, QItemSelectionModel::SelectionFlags jak = QItemSelectionModel::ClearAndSelect)
    {
        // Column 2 holds the name, such as "Kowalski Jan"; adding Rows widens the selection to the
        // whole row.
        const QModelIndex indeks = okno.ListViewOsoby->model()->index(wiersz, 2);
        okno.ListViewOsoby->selectionModel()->select(indeks, jak | QItemSelectionModel::Rows);
    }

    QMBaza baza;
    LadowanieDanych dane;
    TFormListaOsobVX okno{dane};
};

TEST_F(TFormListaOsobVXTest, FirstShowingFillsTheListOnlyThen)
{
    // Before any showing the flag is set and the list is empty, so construction alone does not
    // fill it.
    EXPECT_TRUE(okno.OdswiezListe);
    EXPECT_EQ(wiersze(), 0);
    pokaz();
    EXPECT_FALSE(okno.OdswiezListe);
    EXPECT_EQ(wiersze(), 5);
    EXPECT_EQ(tekst(0, 2), QStringLiteral("Kowalski Jan"));
    // The header of column 5 reads the birth date, and column 0 is hidden.
    EXPECT_EQ(okno.ListViewOsoby->model()->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Data ur."));
    EXPECT_TRUE(okno.ListViewOsoby->isColumnHidden(0));

    // Without the flag a later showing keeps the rows even when the data grew.
    dodajOsoby(baza, {{"Nowy", "Olek", "20", 1, false}});
    pokaz();
    // There are still five rows although baza now holds six persons, because the first showing
    // cleared OdswiezListe.
    EXPECT_EQ(wiersze(), 5);

    // A change of data file sets the flag through the data-file loading.
    dane.UstawPlikDanych(sciezka(QStringLiteral("inna.ged")));
    EXPECT_TRUE(okno.OdswiezListe);
    // gBaza is pointed at baza again before showing, so the refill lists all six persons, Nowy
    // Olek included.
    gBaza = &baza;
    pokaz();
    EXPECT_EQ(wiersze(), 6);
}

TEST_F(TFormListaOsobVXTest, FiltersRefillAsTheyChange)
{
    pokaz();
    QTest::keyClicks(okno.EditNazwisko, QStringLiteral("kow"));
    // "kow" lists Kowalski, Kowalewska and kowal but not Nowakowski: the surname has to begin with
    // the text, and letter case does not matter.
    EXPECT_EQ(wiersze(), 3);
    okno.CheckBoxZmarle->click();
    // Unticking the deceased box leaves no rows, because all three "kow" persons are marked
    // deceased.
    EXPECT_EQ(wiersze(), 0);
    okno.CheckBoxZmarle->click();
    okno.EditIdentyfikator->setText(QStringLiteral("2"));
    EXPECT_EQ(wiersze(), 1);
    EXPECT_EQ(tekst(0, 2), QStringLiteral("Kowalewska Anna"));

    // F10 in an edit clears the filters, ticks the boxes again and lists all five persons.
    QTest::keyClick(okno.EditNazwisko, Qt::Key_F10);
    EXPECT_EQ(wiersze(), 5);
    EXPECT_EQ(okno.EditNazwisko->text(), QString());
    EXPECT_EQ(okno.EditIdentyfikator->text(), QString());
    EXPECT_TRUE(okno.CheckBoxZmarle->isChecked());

    // F2 fills again from the database as it now is.
    dodajOsoby(baza, {{"Nowy", "Olek", "20", 1, false}});
    // F2 refills from the database as it is now, so the sixth person appears without another
    // showing.
    QTest::keyClick(okno.EditImie, Qt::Key_F2);
    EXPECT_EQ(wiersze(), 6);
}

TEST_F(TFormListaOsobVXTest, AnotherDataFileClearsTheFilters)
{
    pokaz();
    QTest::keyClicks(okno.EditNazwisko, QStringLiteral("kow"));
    okno.EditImie->setText(QStringLiteral("Jan"));
    okno.EditIdentyfikator->setText(QStringLiteral("1"));
    okno.CheckBoxKobiety->click();
    okno.CheckBoxZyjace->click();
    // Only Kowalski Jan is left: his surname begins with "kow", his name is Jan and his number is
    // 1, he is a man, he is deceased, and the women and living boxes are unticked.
    EXPECT_EQ(wiersze(), 1);

    // The same data shown again keeps what the user typed.
    pokaz();
    // Showing the same data again keeps the filters, since no data-file change has set the flag.
    EXPECT_EQ(wiersze(), 1);
    EXPECT_EQ(okno.EditNazwisko->text(), QStringLiteral("kow"));

    QMBaza inna;
    dodajOsoby(inna, {{"Żak", "Ola", "5", 0, false}, {"Łuczak", "Jan", "6", 1, true}});
    dane.UstawPlikDanych(sciezka(QStringLiteral("inna.ged")));
    gBaza = &inna;
    // A showing after a data-file change lists both persons of inna, leaves every edit empty and
    // ticks every box again.
    pokaz();
    EXPECT_EQ(wiersze(), 2);
    for (QLineEdit *pole : {okno.EditNazwisko, okno.EditImie, okno.EditIdentyfikator})
        EXPECT_EQ(pole->text(), QString());
    for (QCheckBox *pole : {okno.CheckBoxKobiety, okno.CheckBoxMezczyzni, okno.CheckBoxZyjace, okno.CheckBoxZmarle})
        EXPECT_TRUE(pole->isChecked());
    // inna is a local variable, so gBaza is pointed back at baza before inna goes out of scope.
    gBaza = &baza;
}

TEST_F(TFormListaOsobVXTest, HeaderClicksShowTheArrowWhereTheListSorts)
{
    pokaz();
    QHeaderView *naglowek = okno.ListViewOsoby->horizontalHeader();
    // Clicks 5 px inside the header section at mid-height, a real mouse click that goes through
    // the header.
    const auto kliknij = [&](int kolumna) {
        QTest::mouseClick(naglowek->viewport(), Qt::LeftButton, {},
                          QPoint(naglowek->sectionViewportPosition(kolumna) + 5, naglowek->height() / 2));
    };
    kliknij(5);
    EXPECT_EQ(naglowek->sortIndicatorSection(), 5);
    EXPECT_EQ(naglowek->sortIndicatorOrder(), Qt::AscendingOrder);
    EXPECT_EQ(tekst(0, 2), QStringLiteral("Zięba Maria"));
    // The top row is Zięba Maria, whose number is "10", yet column 1 reads "1", so column 1
    // numbers the rows as they are shown. An empty birth date sorts first in ascending order.
    EXPECT_EQ(tekst(0, 1), QStringLiteral("1"));
    kliknij(5);
    // A second click on the same column reverses the order, which puts Nowakowski (born 1950)
    // first.
    EXPECT_EQ(naglowek->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_EQ(tekst(0, 2), QStringLiteral("Nowakowski Piotr"));
    kliknij(1);
    // A click on column 1 removes the sort indicator (-1) and leaves the row order as it was.
    EXPECT_EQ(naglowek->sortIndicatorSection(), -1);
    EXPECT_EQ(tekst(0, 2), QStringLiteral("Nowakowski Piotr"));
}

TEST_F(TFormListaOsobVXTest, ARefillAfterAFilterChangeListsWhatAFreshFillListsAndSelectsOnlyTheCurrentRow)
{
    constexpr int Nazwa = 2, Identyfikator = 4, DataUr = 5, DataZg = 7;
    using Zmiana = std::function<void(TFormListaOsobVX &)>;
    // Each case gives header clicks, a change, the names expected afterwards, and the person
    // expected to stay current. For birth descending, row 1 is Kowalewska; unticking the deceased
    // box drops her, so the first row, Nowakowski, becomes current. For names ascending, kowal Ewa
    // sorts before Kowalewska, so the order ignores case; unticking the women box drops Kowalewska
    // (row 1), and kowal Ewa, who stays listed, becomes current.
    const struct {
        const char *opis;
        std::vector<int> klikniecia;
        Zmiana zmiana;
        QStringList opisy;
        const char *biezaca;  ///< the second row before the change if still listed, else the first
    } przypadki[] = {
        {"a letter, unsorted", {}, [](auto &o) { QTest::keyClicks(o.EditNazwisko, "k"); },
         {"Kowalski Jan", "Kowalewska Anna", "kowal Ewa"}, "Kowalewska Anna"},
        {"letters, birth ascending", {DataUr}, [](auto &o) { QTest::keyClicks(o.EditNazwisko, "kow"); },
         {"kowal Ewa", "Kowalski Jan", "Kowalewska Anna"}, "kowal Ewa"},
        {"a box, birth descending", {DataUr, DataUr}, [](auto &o) { o.CheckBoxZmarle->click(); },
         {"Nowakowski Piotr", "Zięba Maria"}, "Nowakowski Piotr"},
        {"a box, names ascending", {Nazwa}, [](auto &o) { o.CheckBoxKobiety->click(); },
         {"kowal Ewa", "Kowalski Jan", "Nowakowski Piotr"}, "kowal Ewa"},
        {"a mask, death ascending", {DataZg}, [](auto &o) { o.EditImie->setText("?a*"); },
         {"Zięba Maria", "Kowalski Jan"}, "Zięba Maria"},
        {"clearing, numbers ascending", {Identyfikator},
         [](auto &o) {
             // Wyczysc undoes both the letter and the unticked men, so all five persons are
             // listed, with numbers sorted as text: "1", "10", "2", "3", "A7".
             o.EditNazwisko->setText("z");
             o.CheckBoxMezczyzni->click();
             o.AdvGlowButtonWyczysc->click();
         },
         {"Kowalski Jan", "Zięba Maria", "Kowalewska Anna", "Nowakowski Piotr", "kowal Ewa"}, "Zięba Maria"},
    };
    // Every cell, row by row.
    const auto teksty = [](const TFormListaOsobVX &o, int odKolumny = 1) {
        QStringList wynik;
        const QAbstractItemModel *model = o.ListViewOsoby->model();
        for (int w = 0; w < model->rowCount(); ++w) {
            // From column 1, every column up to LiczbaKolumn is read; any other start reads that
            // one column only, as teksty(przed, Nazwa) does.
            for (int k = odKolumny; k < (odKolumny == 1 ? ListaOsob::LiczbaKolumn : odKolumny + 1); ++k)
                wynik.append(model->data(model->index(w, k)).toString());
        }
        return wynik;
    };
    for (const auto &p : przypadki) {
        // Each case uses a new window, so the sorting and selection of one case do not carry into
        // the next.
        TFormListaOsobVX przed{dane};
        przed.show();
        for (const int k : p.klikniecia)
            przed.ListViewOsobyColumnClick(k);
        // Every row is selected and row 1 made current before the change, so the checks can see
        // that the refill drops the old selection but keeps the current person.
        przed.ListViewOsoby->selectAll();
        przed.ListViewOsoby->setCurrentIndex(przed.ListViewOsoby->model()->index(1, 2));
        p.zmiana(przed);

        // A fresh window given the same filters and clicks lists the same rows.
        TFormListaOsobVX swieze{dane};
        // Member pointers copy each edit's text and each box's state from przed, so swieze gets
        // the same filters without replaying the change.
        for (auto pole : {&TFormListaOsobVX::EditNazwisko, &TFormListaOsobVX::EditImie,
                          &TFormListaOsobVX::EditIdentyfikator})
            (swieze.*pole)->setText((przed.*pole)->text());
        for (auto pole : {&TFormListaOsobVX::CheckBoxKobiety, &TFormListaOsobVX::CheckBoxMezczyzni,
                          &TFormListaOsobVX::CheckBoxZyjace, &TFormListaOsobVX::CheckBoxZmarle})
            (swieze.*pole)->setChecked((przed.*pole)->isChecked());
        for (const int k : p.klikniecia)
            swieze.ListViewOsobyColumnClick(k);
        // swieze is never shown, so WypelnijListe is called to fill it; it serves as the fresh
        // fill to compare with.
        swieze.WypelnijListe();

        EXPECT_EQ(teksty(przed, Nazwa), p.opisy) << p.opis;
        // Every cell from column 1 on, the row numbers included, must match between the refill
        // after a change and the fresh fill.
        EXPECT_EQ(teksty(przed), teksty(swieze)) << p.opis;
        // The rows are the list's new ones: only the current row is selected.
        const QModelIndexList zaznaczone = przed.ListViewOsoby->selectionModel()->selectedRows(Nazwa);
        // Every row was selected before, yet exactly one is selected after the refill, and that
        // row is the current one.
        ASSERT_EQ(zaznaczone.size(), 1) << p.opis;
        EXPECT_EQ(zaznaczone.first().data().toString(), QString::fromUtf8(p.biezaca)) << p.opis;
        EXPECT_EQ(przed.ListViewOsoby->currentIndex().row(), zaznaczone.first().row()) << p.opis;
        przed.hide();
    }
}

TEST_F(TFormListaOsobVXTest, AHeaderClickKeepsTheSelectedPersonsSelected)
{
    pokaz();
    zaznacz(1);  // Kowalewska Anna
    zaznacz(4, QItemSelectionModel::Select);  // kowal Ewa
    // Sorting by birth date moves both selected rows; the same two persons must stay selected.
    okno.ListViewOsobyColumnClick(5);
    QStringList zaznaczone;
    for (const QModelIndex &indeks : okno.ListViewOsoby->selectionModel()->selectedRows(2))
        zaznaczone.append(indeks.data().toString());
    zaznaczone.sort();
    EXPECT_EQ(zaznaczone, QStringList({"Kowalewska Anna", "kowal Ewa"}));
    okno.AdvGlowButton4->click();
    // WybraneId follows the sorted list order: kowal (born 1800, id 10005) comes before Kowalewska
    // (born 1855, id 10002).
    EXPECT_EQ(okno.WybraneId, (std::vector<int>{10005, 10002}));
}

TEST_F(TFormListaOsobVXTest, WybierzReturnsTheSelectedIdsInListOrder)
{
    pokaz();
    zaznacz(3);
    zaznacz(1, QItemSelectionModel::Select);
    okno.AdvGlowButton4->click();
    // Rows 3 and 1 were selected in that order, yet the ids come out in list order; picking also
    // hides the window.
    EXPECT_EQ(okno.WybraneId, (std::vector<int>{10002, 10004}));
    EXPECT_FALSE(okno.isVisible());

    // The next showing starts with nothing chosen.
    pokaz();
    EXPECT_TRUE(okno.WybraneId.empty());
    okno.AdvGlowButton3->click();
    // A showing clears WybraneId, and AdvGlowButton3 closes the window without choosing anything.
    EXPECT_TRUE(okno.WybraneId.empty());
}

TEST_F(TFormListaOsobVXTest, SingleSelectionKeepsOneRow)
{
    pokaz();
    zaznacz(0);
    zaznacz(2, QItemSelectionModel::Select);
    okno.ListViewOsoby->setCurrentIndex(okno.ListViewOsoby->model()->index(2, 2));
    // JedenWybor takes effect on the next showing, which switches the view to single selection.
    okno.JedenWybor = true;
    pokaz();
    EXPECT_EQ(okno.ListViewOsoby->selectionMode(), QAbstractItemView::SingleSelection);
    okno.AdvGlowButton4->click();
    // Of the two rows selected before, only the current row 2, Nowakowski (10003), is picked.
    EXPECT_EQ(okno.WybraneId, std::vector<int>{10003});
}

TEST_F(TFormListaOsobVXTest, DoubleClickOnARowChoosesIt)
{
    okno.JedenWybor = true;
    pokaz();
    QTableView *lista = okno.ListViewOsoby;
    const QRect wiersz = lista->visualRect(lista->model()->index(4, 2));
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, wiersz.center());
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, wiersz.center());
    EXPECT_EQ(okno.WybraneId, std::vector<int>{10005});
}

TEST_F(TFormListaOsobVXTest, ArrowKeysLeaveTheNameEditsForTheListAndEnterPicks)
{
    okno.JedenWybor = true;
    pokaz();
    okno.activateWindow();
    okno.EditNazwisko->setFocus();
    QTest::keyClicks(okno.EditNazwisko, QStringLiteral("now"));
    // While rows are listed, Down moves focus from the edit to the list, and Return there picks
    // the current row.
    QTest::keyClick(okno.EditNazwisko, Qt::Key_Down);
    EXPECT_TRUE(okno.ListViewOsoby->hasFocus());
    QTest::keyClick(okno.ListViewOsoby, Qt::Key_Return);
    EXPECT_EQ(okno.WybraneId, std::vector<int>{10003});

    // With no rows the key stays with the edit.
    pokaz();
    okno.activateWindow();
    okno.EditImie->setFocus();
    // "brak" matches no surname, so the list is empty and the Up key leaves focus in the
    // given-name edit.
    okno.EditNazwisko->setText(QStringLiteral("brak"));
    QTest::keyClick(okno.EditImie, Qt::Key_Up);
    EXPECT_TRUE(okno.EditImie->hasFocus());
}

TEST_F(TFormListaOsobVXTest, TheKeyboardAlonePicksAPersonFromAnyFilter)
{
    // A filter, then Enter in the edit or Down and Enter in the list: the current row,
    // which stays current while the filter still lists it.
    QLineEdit *TFormListaOsobVX::*const Nazwisko = &TFormListaOsobVX::EditNazwisko;
    QLineEdit *TFormListaOsobVX::*const Imie = &TFormListaOsobVX::EditImie;
    QLineEdit *TFormListaOsobVX::*const Numer = &TFormListaOsobVX::EditIdentyfikator;
    // Each case starts from a given current row. From row 1, Kowalewska, typing "kow" keeps her
    // listed, so Return picks 10002. From row 3, Zięba, the number "1" lists "1" and "10", so she
    // stays current and 10004 is picked. From row 2, Nowakowski, "kowale" drops him, so the first
    // row listed, Kowalewska, is picked.
    const struct {
        QLineEdit *TFormListaOsobVX::*pole;
        const char *tekst;
        bool wDol;
        int wczesniejBiezacy;  ///< the row current before typing
        int id;
    } przypadki[] = {
        {Nazwisko, "kow", false, 0, 10001}, {Imie, "a", false, 0, 10002}, {Numer, "3", false, 0, 10003},
        {Nazwisko, "z", true, 0, 10004},    {Imie, "e", true, 0, 10005},  {Numer, "1", true, 0, 10001},
        {Nazwisko, "kow", false, 1, 10002}, {Numer, "1", true, 3, 10004}, {Nazwisko, "kowale", true, 2, 10002},
    };
    okno.JedenWybor = true;
    for (const auto &p : przypadki) {
        SCOPED_TRACE(std::string(p.tekst) + (p.wDol ? " down" : "") + " from row " + std::to_string(p.wczesniejBiezacy));
        pokaz();
        okno.activateWindow();
        // Clearing the filters between cases lists all five persons again, so the starting row
        // exists.
        okno.AdvGlowButtonWyczysc->click();
        zaznacz(p.wczesniejBiezacy);
        okno.ListViewOsoby->setCurrentIndex(okno.ListViewOsoby->model()->index(p.wczesniejBiezacy, 2));
        QLineEdit *pole = okno.*p.pole;
        pole->setFocus();
        QTest::keyClicks(pole, QString::fromUtf8(p.tekst));
        if (p.wDol) {
            QTest::keyClick(pole, Qt::Key_Down);
            ASSERT_TRUE(okno.ListViewOsoby->hasFocus());
            QTest::keyClick(okno.ListViewOsoby, Qt::Key_Return);
        } else {
            QTest::keyClick(pole, Qt::Key_Return);
        }
        EXPECT_EQ(okno.WybraneId, std::vector<int>{p.id});
        EXPECT_FALSE(okno.isVisible());
    }
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(TFormListaOsobVXTest, WybierzWithNoRowListedSaysNothingIsChosenAndStays)
{
    okno.JedenWybor = true;
    pokaz();
    okno.activateWindow();
    QTest::keyClicks(okno.EditNazwisko, QStringLiteral("brak"));
    EXPECT_EQ(wiersze(), 0);
    // Return in the edit and the Wybierz button each raise TXT_NIE_WYBRANO_OSOBY once, and the
    // window stays open.
    QTest::keyClick(okno.EditNazwisko, Qt::Key_Return);
    okno.AdvGlowButton4->click();
    EXPECT_EQ(ui.messageKeys(), (QStringList{"TXT_NIE_WYBRANO_OSOBY", "TXT_NIE_WYBRANO_OSOBY"}));
    EXPECT_TRUE(okno.isVisible());
    EXPECT_TRUE(okno.WybraneId.empty());

    // Rows again: the first is current, and Wybierz takes it.
    okno.EditNazwisko->setText(QStringLiteral("n"));
    // "n" lists Nowakowski only; he is the first row and current, so he is picked without a new
    // message.
    okno.AdvGlowButton4->click();
    EXPECT_EQ(okno.WybraneId, std::vector<int>{10003});
    EXPECT_EQ(ui.messages.size(), 2);
}

TEST_F(TFormListaOsobVXTest, EveryShowingStartsAtTheSurnameFilterReadyToBeRetyped)
{
    okno.JedenWybor = true;
    pokaz();
    okno.activateWindow();
    QTest::keyClicks(okno.EditNazwisko, QStringLiteral("now"));
    okno.ListViewOsoby->setFocus();
    zaznacz(0);
    okno.wybierzOsobe();

    // Back for another proband: the letters typed go to the surname filter and replace it.
    pokaz();
    okno.activateWindow();
    // The next showing puts focus on the surname edit, and typing replaces "now" instead of adding
    // to it.
    EXPECT_TRUE(okno.EditNazwisko->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("kow"));
    EXPECT_EQ(okno.EditNazwisko->text(), QStringLiteral("kow"));
}

TEST_F(TFormListaOsobVXTest, NoDatabaseGivesAnEmptyList)
{
    // With no database the list is empty and Wybierz leaves WybraneId empty.
    gBaza = nullptr;
    pokaz();
    EXPECT_EQ(wiersze(), 0);
    okno.AdvGlowButton4->click();
    EXPECT_TRUE(okno.WybraneId.empty());
}

} // namespace
