#pragma once

// The person picker "Wybierz osobę": the persons of the current database in
// a sortable, filterable table. The caller sets JedenWybor, shows it modally
// and reads WybraneId afterwards; an empty list means nothing was chosen.
// While the list has rows one of them is current and selected, so the
// keyboard alone picks a person: type in a filter, then Enter.

#include "app/ListaOsob.h"

#include <QDialog>

#include <vector>

class LadowanieDanych;
class ModelListyOsob;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableView;

class TFormListaOsobVX : public QDialog
{
    Q_OBJECT

public:
    /// Builds the window over the data-file loading whose refill flag it
    /// follows; the first showing fills the list.
    explicit TFormListaOsobVX(LadowanieDanych &dane, QWidget *rodzic = nullptr);
    ~TFormListaOsobVX() override;

    /// Fills the list from gBaza with the filters as the controls hold them;
    /// the person that was current stays current if listed, else the first row.
    void WypelnijListe();
    /// "Znajdź (F2)" and every change of a filter: fills the list.
    void ZnajdzDane();
    /// "Wyczyść (F10)": ticks the four boxes, empties the three edits, fills the list.
    void wyczyscfiltr();
    /// "Wybierz", Enter and a double click on a row: the ids of the selected
    /// rows in list order, then closes; with no row selected says so and stays open.
    void wybierzOsobe();
    /// A click on a column header: sorts by it or turns the direction.
    void ListViewOsobyColumnClick(int kolumna);

    /// The filters as the controls hold them.
    FiltrOsob Filtr() const;
    /// The rows and their order.
    const ListaOsob &Lista() const { return m_lista; }

    /// Fill the list when the window is next shown (the data-file loading
    /// sets it whenever the database changes).
    bool &OdswiezListe;
    /// Internal ids of the persons chosen, in list order.
    std::vector<int> WybraneId;
    /// Only one row can be selected.
    bool JedenWybor = false;

    QLineEdit *EditNazwisko = nullptr;
    QLineEdit *EditImie = nullptr;
    QLineEdit *EditIdentyfikator = nullptr;
    QCheckBox *CheckBoxKobiety = nullptr;
    QCheckBox *CheckBoxMezczyzni = nullptr;
    QCheckBox *CheckBoxZyjace = nullptr;
    QCheckBox *CheckBoxZmarle = nullptr;
    QPushButton *AdvGlowButtonZnajdz = nullptr;
    QPushButton *AdvGlowButtonWyczysc = nullptr;
    QTableView *ListViewOsoby = nullptr;
    QPushButton *AdvGlowButton4 = nullptr;  ///< "Wybierz"
    QPushButton *AdvGlowButton3 = nullptr;  ///< "Zamknij"

protected:
    /// Refills when asked, empties WybraneId and sets the selection mode.
    void showEvent(QShowEvent *zdarzenie) override;
    /// Up and Down in the filter edits move into the list when it has rows;
    /// Enter in a filter edit or in the list picks the selected rows.
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    void zbudujFiltry();
    void zbudujListe();
    /// Shows the rows and the sort arrow as the list holds them.
    void pokazListe();
    /// The id of the person in the current row, -1 for none.
    int idBiezacego() const;
    /// Makes the row of person `id` current and its only selection, the first
    /// row when that person is not listed; nothing when the list is empty.
    void ustawBiezacy(int id);
    void pokazStrzalke();

    ListaOsob m_lista;
    ModelListyOsob *m_model = nullptr;
};

/// The one person picker, created at start-up.
extern TFormListaOsobVX *FormListaOsobVX;
