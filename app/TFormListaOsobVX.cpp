/*
 * Builds the person picker and keeps its table view in step with a ListaOsob that the form owns. A
 * private table model reads rows and texts straight from that list; the form changes the list
 * first and then tells the model. Every refill goes through WypelnijListe: it remembers the
 * current person's id, refills from gBaza with the filter controls, resets the model, redraws the
 * sort arrow and makes the same person current again. Header clicks reorder the list through the
 * model's Przestaw, so the selection follows the persons. showEvent does the refill that the
 * data-file loading flagged, and an event filter on the edits and the list handles the arrow keys
 * and Enter.
 */
#include "app/TFormListaOsobVX.h"

#include "model/Globals.h"
#include "app/Komunikaty.h"
#include "app/LadowanieDanych.h"
#include "app/PrzyciskiOkna.h"
#include "model/QM_OpisOsoby.h"
#include "app/WygladOkien.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

TFormListaOsobVX *FormListaOsobVX = nullptr;

/// The list's rows as the table view shows them.
class ModelListyOsob : public QAbstractTableModel
{
public:
    // The model keeps a reference, not a copy, and reads whatever the list holds at the moment. So
    // the list must outlive the model, and every change to the list must be followed by Odswiez or
    // made inside Przestaw.
    ModelListyOsob(const ListaOsob &lista, QObject *rodzic)
        : QAbstractTableModel(rodzic)
        , m_lista(lista)
    {
    }

    /// Tells the view that every row may have changed, as after a refill:
    /// the rows were made anew and nothing stays selected.
    void Odswiez()
    {
        // Nothing happens between the two calls because the list has already been refilled. The
        // pair alone makes the view drop its persistent indexes and ask rowCount and data again.
        beginResetModel();
        endResetModel();
    }

    /// Runs `przestaw`, which only reorders the rows, and moves what the view
    /// keeps (selection, current row) along with the persons.
    template<typename Przestawienie>
    void Przestaw(Przestawienie przestaw)
    {
        Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        // Persistent indexes hold row numbers in the old order. Each one is turned into the id of
        // the person at that row before the reorder, because afterwards the same row numbers
        // belong to other persons.
        const QModelIndexList stare = persistentIndexList();
        std::vector<int> osoby;
        osoby.reserve(std::size_t(stare.size()));
        for (const QModelIndex &indeks : stare)
            osoby.push_back(m_lista.Kolejnosc()[std::size_t(indeks.row())]);
        przestaw();
        QModelIndexList nowe;
        if (!stare.isEmpty()) {
            // Maps each remembered person to its new row. Several indexes of one person, one per
            // column, share one entry. A person that kept -1 would get index(-1, …), which is
            // invalid and drops out of the selection.
            QHash<int, int> gdzie;
            for (const int osoba : osoby)
                gdzie.insert(osoba, -1);
            const std::vector<int> &kolejnosc = m_lista.Kolejnosc();
            // A single pass over the new order finds every remembered person. For example, with 8
            // rows reversed, the person at row 0 is found at row 7, and each of that person's
            // indexes moves to row 7 in the same column.
            for (int wiersz = 0; wiersz < int(kolejnosc.size()); ++wiersz) {
                if (const auto it = gdzie.find(kolejnosc[std::size_t(wiersz)]); it != gdzie.end())
                    *it = wiersz;
            }
            for (qsizetype i = 0; i < stare.size(); ++i)
                nowe.append(index(gdzie.value(osoby[std::size_t(i)]), stare[i].column()));
        }
        // Runs even when nothing was remembered, so layoutChanged always answers the
        // layoutAboutToBeChanged sent above.
        changePersistentIndexList(stare, nowe);
        Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }

    int rowCount(const QModelIndex &rodzic) const override
    {
        // A flat table: only the invisible root has children.
        return rodzic.isValid() ? 0 : m_lista.LiczbaWierszy();
    }

    int columnCount(const QModelIndex &rodzic) const override
    {
        return rodzic.isValid() ? 0 : ListaOsob::LiczbaKolumn;
    }

    QVariant data(const QModelIndex &indeks, int rola) const override
    {
        if (!indeks.isValid())
            return {};
        // The narrow columns cut long texts; the tooltip shows them whole.
        if (rola == Qt::DisplayRole || rola == Qt::ToolTipRole)
            return m_lista.Tekst(indeks.row(), indeks.column());
        if (rola == Qt::TextAlignmentRole)
            return QVariant::fromValue(wyrownanie(indeks.column()));
        return {};
    }

    QVariant headerData(int kolumna, Qt::Orientation kierunek, int rola) const override
    {
        // One heading per column, indexed by column number. Column 0 has no text because the view
        // hides it.
        static const char *const Naglowki[ListaOsob::LiczbaKolumn] = {
            "", "LP", "Nazwisko i imię", "Płeć", "Identyfikator", "Data ur.", "Miejsce ur.", "Data zg.", "Miejsce zg.",
        };
        if (kierunek != Qt::Horizontal || kolumna < 0 || kolumna >= ListaOsob::LiczbaKolumn)
            return {};
        if (rola == Qt::DisplayRole)
            return QString::fromUtf8(Naglowki[kolumna]);
        if (rola == Qt::TextAlignmentRole)
            return QVariant::fromValue(wyrownanie(kolumna));
        return {};
    }

private:
    // Cells and headings share this alignment so each heading lines up with its values. LP (1) and
    // both date columns (5, 7) are right-aligned, Płeć (3) is centred, and the rest are
    // left-aligned.
    static Qt::Alignment wyrownanie(int kolumna)
    {
        switch (kolumna) {
        case 1:
        case 5:
        case 7:
            return Qt::AlignRight | Qt::AlignVCenter;
        case 3:
            return Qt::AlignCenter;
        default:
            return Qt::AlignLeft | Qt::AlignVCenter;
        }
    }

    const ListaOsob &m_lista;
};

TFormListaOsobVX::TFormListaOsobVX(LadowanieDanych &dane, QWidget *rodzic)
    : QDialog(rodzic)
    , OdswiezListe(dane.OdswiezListeOsob)
{
    // Setting the shared flag here makes the first showEvent fill the list.
    OdswiezListe = true;
    setWindowTitle(QStringLiteral("Wybierz osobę"));
    UstawWygladOkna(this, QSize(737, 557));
    zbudujFiltry();
    // zbudujListe appends to the layout that zbudujFiltry put on the dialog, so it must run
    // second. The window buttons added below then land under the list.
    zbudujListe();
    // The filter works on the list and its model whichever widget it serves:
    // installed once they exist.
    for (QWidget *pole : std::initializer_list<QWidget *>{EditNazwisko, EditImie, EditIdentyfikator, ListViewOsoby})
        pole->installEventFilter(this);

    const PrzyciskiOkna przyciski
        = DodajPrzyciskiOkna(this, qobject_cast<QVBoxLayout *>(layout()), QStringLiteral("Wybierz"));
    AdvGlowButton4 = przyciski.glowny;
    AdvGlowButton3 = przyciski.zamknij;
    connect(AdvGlowButton4, &QPushButton::clicked, this, &TFormListaOsobVX::wybierzOsobe);

    // The shortcuts call click() so that F2 and F10 do exactly what the two buttons do, signals
    // included.
    new QShortcut(QKeySequence(Qt::Key_F2), this, [this] { AdvGlowButtonZnajdz->click(); });
    new QShortcut(QKeySequence(Qt::Key_F10), this, [this] { AdvGlowButtonWyczysc->click(); });
}

TFormListaOsobVX::~TFormListaOsobVX() = default;

void TFormListaOsobVX::zbudujFiltry()
{
    auto *grupa = new QGroupBox(QStringLiteral("  Pokaż tylko osoby spełniające kryteria  "));
    EditNazwisko = new QLineEdit;
    EditImie = new QLineEdit;
    EditIdentyfikator = new QLineEdit;
    CheckBoxKobiety = new QCheckBox(QStringLiteral("Kobiety"));
    CheckBoxMezczyzni = new QCheckBox(QStringLiteral("Mężczyżni"));
    CheckBoxZyjace = new QCheckBox(QStringLiteral("Osoby żyjące"));
    CheckBoxZmarle = new QCheckBox(QStringLiteral("Osoby zmarłe"));
    AdvGlowButtonZnajdz = new QPushButton(QStringLiteral("Znajdź (F2)"));
    AdvGlowButtonWyczysc = new QPushButton(QStringLiteral("Wyczyść (F10)"));

    auto *siatka = new QGridLayout(grupa);
    int kolumna = 0;
    // Each label and its edit take two grid columns, so kolumna ends at 6. That is the span the
    // row of boxes and buttons uses below.
    for (auto [etykieta, pole] : {std::pair{"Nazwisko", EditNazwisko}, std::pair{"Imię", EditImie},
                                  std::pair{"Identyfikator", EditIdentyfikator}}) {
        auto *opis = new QLabel(QString::fromUtf8(etykieta));
        opis->setBuddy(pole);
        siatka->addWidget(opis, 0, kolumna++, Qt::AlignRight);
        siatka->addWidget(pole, 0, kolumna++);
        // Every keystroke in a filter edit refills the list, so the list narrows as the user
        // types.
        connect(pole, &QLineEdit::textChanged, this, &TFormListaOsobVX::ZnajdzDane);
    }

    auto *pola = new QHBoxLayout;
    for (QCheckBox *pole : {CheckBoxKobiety, CheckBoxMezczyzni, CheckBoxZyjace, CheckBoxZmarle}) {
        // All four boxes start ticked, so at first no person is hidden by sex or by being alive or
        // dead.
        pole->setChecked(true);
        pola->addWidget(pole);
        // The box is connected through clicked, not toggled. setChecked called from code (as in
        // wyczyscfiltr) emits no clicked, so ticking the boxes there causes no fill.
        connect(pole, &QCheckBox::clicked, this, &TFormListaOsobVX::ZnajdzDane);
    }
    pola->addStretch(1);
    for (QPushButton *p : {AdvGlowButtonZnajdz, AdvGlowButtonWyczysc}) {
        // These buttons never become the dialog's default button, so Enter cannot start a search
        // or a clear; the event filter decides what Enter does.
        p->setAutoDefault(false);
        pola->addWidget(p);
    }
    siatka->addLayout(pola, 1, 0, 1, kolumna);
    connect(AdvGlowButtonZnajdz, &QPushButton::clicked, this, &TFormListaOsobVX::ZnajdzDane);
    connect(AdvGlowButtonWyczysc, &QPushButton::clicked, this, &TFormListaOsobVX::wyczyscfiltr);

    // This vertical layout becomes the dialog's layout; zbudujListe and the window buttons find it
    // through layout().
    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(grupa);
}

void TFormListaOsobVX::zbudujListe()
{
    // The model reads m_lista, so m_lista must already exist, which it does as a member. The
    // dialog owns the model as its parent.
    m_model = new ModelListyOsob(m_lista, this);
    ListViewOsoby = new QTableView;
    ListViewOsoby->setModel(m_model);
    ListViewOsoby->setShowGrid(true);
    ListViewOsoby->setSelectionBehavior(QAbstractItemView::SelectRows);
    // This is only the starting mode; each showEvent sets it again from JedenWybor.
    ListViewOsoby->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListViewOsoby->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewOsoby->setWordWrap(false);
    // Rows of one fixed height keep a list of a hundred thousand persons quick to fill and scroll.
    QHeaderView *wiersze = ListViewOsoby->verticalHeader();
    wiersze->hide();
    wiersze->setSectionResizeMode(QHeaderView::Fixed);
    // The fixed height is the font's line height plus 4 pixels, so no row has to be measured.
    wiersze->setDefaultSectionSize(ListViewOsoby->fontMetrics().height() + 4);
    // The selection stays as visible as it is while the list has the focus.
    QPalette paleta = ListViewOsoby->palette();
    for (const auto rola : {QPalette::Highlight, QPalette::HighlightedText})
        paleta.setColor(QPalette::Inactive, rola, paleta.color(QPalette::Active, rola));
    ListViewOsoby->setPalette(paleta);

    QHeaderView *naglowek = ListViewOsoby->horizontalHeader();
    naglowek->setSectionsClickable(true);
    naglowek->setHighlightSections(false);
    naglowek->setStretchLastSection(true);
    naglowek->setSortIndicatorShown(true);
    // Section -1 means no sort arrow until the list reports a sorted column.
    naglowek->setSortIndicator(-1, Qt::AscendingOrder);
    ListViewOsoby->setColumnHidden(0, true);
    // Widths are indexed by column number. Entry 0 is unused because column 0 is hidden, which is
    // why the loop starts at 1.
    const int szerokosci[] = {0, 40, 150, 40, 80, 80, 80, 80, 100};
    for (int k = 1; k < ListaOsob::LiczbaKolumn; ++k)
        ListViewOsoby->setColumnWidth(k, szerokosci[k]);
    connect(naglowek, &QHeaderView::sectionClicked, this, &TFormListaOsobVX::ListViewOsobyColumnClick);
    connect(ListViewOsoby, &QTableView::doubleClicked, this, &TFormListaOsobVX::wybierzOsobe);

    qobject_cast<QVBoxLayout *>(layout())->addWidget(ListViewOsoby, 1);
}

FiltrOsob TFormListaOsobVX::Filtr() const
{
    FiltrOsob filtr;
    filtr.Nazwisko = EditNazwisko->text();
    filtr.Imie = EditImie->text();
    filtr.Identyfikator = EditIdentyfikator->text();
    filtr.Kobiety = CheckBoxKobiety->isChecked();
    filtr.Mezczyzni = CheckBoxMezczyzni->isChecked();
    filtr.Zyjace = CheckBoxZyjace->isChecked();
    filtr.Zmarle = CheckBoxZmarle->isChecked();
    return filtr;
}

void TFormListaOsobVX::WypelnijListe()
{
    // The id is read before Wypelnij because the refill rebuilds the rows; afterwards the same row
    // number may hold another person.
    const int biezacy = idBiezacego();
    m_lista.Wypelnij(gBaza, Filtr(), ListaOsob::FormatNazwisk());
    pokazListe();
    ustawBiezacy(biezacy);
}

int TFormListaOsobVX::idBiezacego() const
{
    // Rows dropped by Zapomnij are gone before the view hears of it.
    const int wiersz = ListViewOsoby->currentIndex().row();
    return wiersz >= 0 && wiersz < m_lista.LiczbaWierszy() ? m_lista.Wiersze()[std::size_t(wiersz)].Id : -1;
}

void TFormListaOsobVX::ustawBiezacy(int id)
{
    if (m_lista.LiczbaWierszy() == 0)
        return;
    const auto wiersze = m_lista.Wiersze();
    const auto it = std::find_if(wiersze.begin(), wiersze.end(), [id](const WierszOsoby &w) { return w.Id == id; });
    // An id that is not listed, such as -1 from an empty list, falls back to row 0.
    const int wiersz = it == wiersze.end() ? 0 : int(std::distance(wiersze.begin(), it));
    const QModelIndex indeks = m_model->index(wiersz, ListaOsob::KolumnaLp);
    // Setting the current index through the selection model also selects the row, so an Enter
    // right after picks exactly this person.
    ListViewOsoby->selectionModel()->setCurrentIndex(
        indeks, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ListViewOsoby->scrollTo(indeks);
}

void TFormListaOsobVX::pokazListe()
{
    // The model reset comes before the arrow so that the header shows the list's sort state as of
    // the refill.
    m_model->Odswiez();
    pokazStrzalke();
}

void TFormListaOsobVX::pokazStrzalke()
{
    ListViewOsoby->horizontalHeader()->setSortIndicator(
        m_lista.KolumnaStrzalki(), m_lista.Rosnaco() ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void TFormListaOsobVX::ZnajdzDane()
{
    WypelnijListe();
}

void TFormListaOsobVX::wyczyscfiltr()
{
    // One fill for the whole reset, not one per control.
    for (QCheckBox *pole : {CheckBoxKobiety, CheckBoxMezczyzni, CheckBoxZyjace, CheckBoxZmarle})
        pole->setChecked(true);
    for (QLineEdit *pole : {EditNazwisko, EditImie, EditIdentyfikator}) {
        // Without the blocker, clearing each non-empty edit would emit textChanged and fill the
        // list up to three more times before the single fill below.
        const QSignalBlocker cisza(pole);
        pole->clear();
    }
    WypelnijListe();
}

void TFormListaOsobVX::wybierzOsobe()
{
    QList<int> wiersze;
    for (const QModelIndex &indeks : ListViewOsoby->selectionModel()->selectedRows())
        wiersze.append(indeks.row());
    if (wiersze.isEmpty()) {
        PokazKomunikat(QStringLiteral("TXT_NIE_WYBRANO_OSOBY"));
        return;
    }
    // The selection lists rows in the order they were clicked; sorting by row number gives
    // WybraneId the order of the list.
    std::sort(wiersze.begin(), wiersze.end());
    WybraneId.clear();
    for (const int wiersz : wiersze)
        WybraneId.push_back(m_lista.Wiersze()[std::size_t(wiersz)].Id);
    accept();
}

void TFormListaOsobVX::ListViewOsobyColumnClick(int kolumna)
{
    // Sorting goes through Przestaw rather than Odswiez, so the selected and current persons stay
    // selected and current after their rows move.
    m_model->Przestaw([&] { m_lista.KliknijKolumne(kolumna); });
    pokazStrzalke();
}

void TFormListaOsobVX::showEvent(QShowEvent *zdarzenie)
{
    QDialog::showEvent(zdarzenie);
    if (OdswiezListe) {
        // After Zapomnij, idBiezacego finds no rows and returns -1. The refill then starts at the
        // first row instead of looking up an id from the previous database.
        m_lista.Zapomnij();
        // Filters typed for another data file could hide every person of this one.
        wyczyscfiltr();
        OdswiezListe = false;
    }
    // WybraneId is emptied on every showing, so a window closed without a pick leaves it empty for
    // the caller.
    WybraneId.clear();
    // The mode is set on every showing because the caller may change JedenWybor between showings.
    ListViewOsoby->setSelectionMode(JedenWybor ? QAbstractItemView::SingleSelection
                                               : QAbstractItemView::ExtendedSelection);
    // A selection left from a showing with several rows, or none, becomes the current row.
    const int zaznaczonych = int(ListViewOsoby->selectionModel()->selectedRows().size());
    // For example, three rows left selected from a multi-select showing, now shown with
    // JedenWybor, shrink to the current row alone. No selection at all also gets the current row
    // selected.
    if (zaznaczonych == 0 || (JedenWybor && zaznaczonych > 1))
        ustawBiezacy(idBiezacego());
    // Each showing starts at the surname filter, so typed letters filter the list
    // (replacing the last filter) instead of going to whatever had the focus last time.
    // The selection waits until showing has finished moving the focus, which drops it.
    EditNazwisko->setFocus(Qt::OtherFocusReason);
    QTimer::singleShot(0, EditNazwisko, &QLineEdit::selectAll);
}

bool TFormListaOsobVX::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    // Only key presses are handled; every other event goes on unchanged.
    if (zdarzenie->type() != QEvent::KeyPress)
        return QDialog::eventFilter(obiekt, zdarzenie);
    const int klawisz = static_cast<QKeyEvent *>(zdarzenie)->key();
    const bool enter = klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter;
    const bool filtr = obiekt == EditNazwisko || obiekt == EditImie || obiekt == EditIdentyfikator;
    // Up and Down act only in the filter edits and only when the list has rows. The key is
    // consumed, so the first press only moves the focus and does not also move the row.
    if (filtr && (klawisz == Qt::Key_Up || klawisz == Qt::Key_Down) && m_lista.LiczbaWierszy() > 0) {
        ListViewOsoby->setFocus(Qt::OtherFocusReason);
        // Arriving from the filter, the row under the cursor is the one Enter would pick.
        if (!ListViewOsoby->selectionModel()->hasSelection())
            ustawBiezacy(idBiezacego());
        return true;
    }
    // Returning true keeps Enter from the widget and from the dialog, so one press picks only
    // once.
    if ((filtr || obiekt == ListViewOsoby) && enter) {
        wybierzOsobe();
        return true;
    }
    return QDialog::eventFilter(obiekt, zdarzenie);
}
