/*
 * Implements the modal frame editor with two tab pages. One page holds a person's names, dates,
 * deceased flag and photo. The other holds a free object's text with its font, or its picture.
 * Edytuj loads the values through Wczytaj, and showEvent then runs FormActivate once per showing.
 * FormActivate shows only the mode's tab and prepares the photo preview. Zapisz tidies the values
 * and writes them back into the controls, so that Odczytaj returns them after exec. Tryb picks
 * which page's controls the shared helpers (EdycjaZdjecia, PoleWycinka, PodgladZdjecia,
 * OpisBrakuZdjecia) act on. WycinekZdjecia is held in file pixels and converted to and from the
 * upright preview using the size, orientation and scale stored by the last PreparePhotoPreview.
 */
#include "app/TFormEdycjaDanych.h"

#include "platform/KnownFolders.h"
#include "app/Komunikaty.h"
#include "app/PoleRysunku.h"
#include "charts/PomocnikiZdjec.h"
#include "charts/ZdjecieDoRysowania.h"
#include "app/PrzyciskiOkna.h"
#include "platform/UiServices.h"
#include "app/WycinekPodgladu.h"
#include "app/WygladOkien.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

// Stays null until the editor is created; code that uses it must run after that.
TFormEdycjaDanych *FormEdycjaDanych = nullptr;

namespace {

// The menu actions and the tool button share these texts, so the button always shows the label of
// the kind chosen last.
const QString TekstObiektu = QStringLiteral("Tekst");
const QString ZdjecieObiektu = QStringLiteral("Zdjęcie");

/// The path shortened to `szerokosc` pixels: the folder loses its middle, the
/// file name stays whole (itself shortened in the middle only when it alone is wider).
QString sciezkaWSzerokosci(const QString &sciezka, const QFontMetrics &miara, int szerokosc)
{
    // A path that already fits comes back unchanged; only wider paths are split into folder and
    // file name.
    if (miara.horizontalAdvance(sciezka) <= szerokosc)
        return sciezka;
    // Both separators are tried, so Windows and Unix paths split alike. With no separator both
    // searches give -1, the start becomes 0, the whole path counts as the name and the folder part
    // is empty.
    const qsizetype poczatekNazwy = std::max(sciezka.lastIndexOf(u'/'), sciezka.lastIndexOf(u'\\')) + 1;
    const QString nazwa = sciezka.mid(poczatekNazwy);
    // The folder gets whatever width the whole name leaves. For example, with a width of 100 px
    // and "jan.jpg" taking 40 px, the folder is elided in the middle into 60 px and the name is
    // appended whole.
    const int naFolder = szerokosc - miara.horizontalAdvance(nazwa);
    // The name alone is wider than the room, so the folder is dropped entirely and only the name
    // is elided in the middle.
    if (naFolder < 0)
        return miara.elidedText(nazwa, Qt::ElideMiddle, szerokosc);
    return miara.elidedText(sciezka.left(poczatekNazwy), Qt::ElideMiddle, naFolder) + nazwa;
}

/// Why a photo is not shown, as one label of that width shows it. A path has
/// no blank to wrap at: it is shortened to one line, with room for the
/// punctuation that follows it.
QString powodWSzerokosci(Wynik powod, const QLabel &opis)
{
    const QFontMetrics miara = opis.fontMetrics();
    // The width of "W." is reserved for the text that follows the path in the message. For
    // example, a 300 px label with "W." at 20 px leaves 280 px for the path.
    const int szerokosc = opis.contentsRect().width() - miara.horizontalAdvance(QStringLiteral("W."));
    // Only the inserted path is shortened; TekstWyniku then builds the full message around it,
    // which the label may still wrap at its blanks.
    powod.Wstawka = sciezkaWSzerokosci(powod.Wstawka, miara, szerokosc);
    return TekstWyniku(powod);
}

QPushButton *przycisk(const QString &tekst)
{
    auto *p = new QPushButton(tekst);
    // Push buttons in a QDialog are auto-default by default. Turning that off keeps Enter in an
    // edit from pressing "Zmień ..." or "Usuń".
    p->setAutoDefault(false);
    return p;
}

/// A photo edit with its "Zmień ..." and "Usuń" buttons in one row.
QHBoxLayout *wierszZdjecia(QLineEdit *pole, QPushButton *zmien, QPushButton *usun)
{
    // The photo path is read-only here; it changes only through the file dialog or "Usuń".
    pole->setReadOnly(true);
    auto *wiersz = new QHBoxLayout;
    wiersz->addWidget(pole, 1);
    wiersz->addWidget(zmien);
    wiersz->addWidget(usun);
    return wiersz;
}

/// Makes an edit move the focus on at Enter instead of pressing a button.
void enterPrzechodzi(QLineEdit *pole)
{
    // The focus moves to the next widget in the focus chain, and returnPressed then does not reach
    // a default button.
    QObject::connect(pole, &QLineEdit::returnPressed, pole, [pole] { pole->nextInFocusChain()->setFocus(); });
}

/// Turns the first letter typed into an empty edit into a capital.
void pierwszaWielka(QLineEdit *pole)
{
    QObject::connect(pole, &QLineEdit::textEdited, pole, [pole](const QString &tekst) {
        // This fires whenever a user edit leaves exactly one character, which includes deleting
        // "ab" down to "a", giving "A". setText does not emit textEdited, so the handler does not
        // call itself again.
        if (tekst.size() != 1)
            return;
        pole->setText(tekst.toUpper());
        pole->setCursorPosition(1);
    });
}

} // namespace

TFormEdycjaDanych::TFormEdycjaDanych(QWidget *rodzic)
    : QDialog(rodzic)
{
    setWindowTitle(QStringLiteral("Edycja danych"));
    // The dialog is built once; its controls and fields keep their state between showings.
    UstawWygladOkna(this, QSize(577, 557));

    AdvOfficePagerUstawienia = new QTabWidget;
    AdvOfficePagerOgolne = zbudujStroneOsoby();
    AdvOfficePageObiekt = zbudujStroneObiektu();
    // The filter tests edits of both pages: installed once they all exist.
    for (QLineEdit *pole : {AdvEditDataUr, AdvEditDataZg, AdvEditZdjecieDane, AdvEditZdjecieObiekt})
        pole->installEventFilter(this);
    AdvOfficePagerUstawienia->addTab(AdvOfficePagerOgolne, QStringLiteral("    &Ogólne     "));
    AdvOfficePagerUstawienia->addTab(AdvOfficePageObiekt, QStringLiteral("Wstaw obiekt"));

    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(AdvOfficePagerUstawienia, 1);
    // Only "Zapisz" is connected here to a handler of this class.
    const PrzyciskiOkna przyciski = DodajPrzyciskiOkna(this, uklad, QStringLiteral("Zapisz"));
    AdvGlowButton4 = przyciski.glowny;
    AdvGlowButton3 = przyciski.zamknij;
    connect(AdvGlowButton4, &QPushButton::clicked, this, &TFormEdycjaDanych::AdvGlowButton4Click);
}

TFormEdycjaDanych::~TFormEdycjaDanych() = default;

QWidget *TFormEdycjaDanych::zbudujStroneOsoby()
{
    auto *strona = new QWidget;
    AdvEditImie = new QLineEdit;
    AdvEditNazwisko = new QLineEdit;
    AdvEditDataUr = new QLineEdit;
    AdvOfficeChecZmarla = new QCheckBox(QStringLiteral("Osoba zmarła"));
    AdvEditDataZg = new QLineEdit;
    AdvEditZdjecieDane = new QLineEdit;
    AdvGlowButton1 = przycisk(QStringLiteral("Zmień ..."));
    AdvGlowButton2 = przycisk(QStringLiteral("Usuń"));
    // The person's preview panel has a fixed size, and PreparePhotoPreview fits the preview inside
    // it.
    Panel1 = zbudujPodglad(PaintBoxRysEdit, OpisBrakuZdjeciaDane, QSize(411, 250));
    AdvOfficeCheckBoxPunktDane = new QCheckBox(QStringLiteral("Użyj tylko części zdjęcia"));

    // The death-date edit is left out, so Enter there keeps Qt's default behaviour.
    for (QLineEdit *pole : {AdvEditImie, AdvEditNazwisko, AdvEditDataUr})
        enterPrzechodzi(pole);
    pierwszaWielka(AdvEditImie);
    pierwszaWielka(AdvEditNazwisko);
    connect(AdvOfficeChecZmarla, &QCheckBox::clicked, this, &TFormEdycjaDanych::AdvOfficeChecZmarlaClick);
    connect(AdvGlowButton1, &QPushButton::clicked, this, &TFormEdycjaDanych::AdvGlowButton1Click);
    connect(AdvGlowButton2, &QPushButton::clicked, this, &TFormEdycjaDanych::AdvGlowButton2Click);
    connect(AdvOfficeCheckBoxPunktDane, &QCheckBox::clicked, this,
            &TFormEdycjaDanych::AdvOfficeCheckBoxPunktDaneClick);

    auto *uklad = new QFormLayout(strona);
    uklad->addRow(QStringLiteral("Imię:"), AdvEditImie);
    uklad->addRow(QStringLiteral("Nazwisko:"), AdvEditNazwisko);
    uklad->addRow(QStringLiteral("Data urodzenia:"), AdvEditDataUr);
    uklad->addRow(QString(), AdvOfficeChecZmarla);
    uklad->addRow(QStringLiteral("Data zgonu:"), AdvEditDataZg);
    uklad->addRow(QStringLiteral("Zdjęcie:"), wierszZdjecia(AdvEditZdjecieDane, AdvGlowButton1, AdvGlowButton2));
    uklad->addRow(QString(), Panel1);
    uklad->addRow(QString(), AdvOfficeCheckBoxPunktDane);
    return strona;
}

QWidget *TFormEdycjaDanych::zbudujStroneObiektu()
{
    auto *strona = new QWidget;
    AdvGlowButtonWstawObiekt = new QToolButton;
    AdvGlowButtonWstawObiekt->setText(TekstObiektu);
    AdvGlowButtonWstawObiekt->setPopupMode(QToolButton::InstantPopup);
    AdvGlowButtonWstawObiekt->setToolButtonStyle(Qt::ToolButtonTextOnly);
    AdvGlowButtonWstawObiekt->setMinimumWidth(120);
    PopupMenu1 = new QMenu(this);
    // The menu is parented to the dialog and owned by it. Each action only switches which group is
    // visible.
    PopupMenu1->addAction(TekstObiektu, this, [this] { wstawObiektClick(false); });
    PopupMenu1->addAction(ZdjecieObiektu, this, [this] { wstawObiektClick(true); });
    AdvGlowButtonWstawObiekt->setMenu(PopupMenu1);
    auto *wybor = new QHBoxLayout;
    wybor->addWidget(new QLabel(QStringLiteral("Wstaw: ")));
    wybor->addWidget(AdvGlowButtonWstawObiekt);
    wybor->addStretch(1);

    AdvGroupBoxWstawTxt = new QGroupBox(QStringLiteral(" Atrybuty tekstu "));
    MemoTekst = new QTextEdit;
    MemoTekst->setAcceptRichText(false);
    MemoTekst->setLineWrapMode(QTextEdit::NoWrap);
    MemoTekst->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette jasnozolta = MemoTekst->palette();
    jasnozolta.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xE1));
    MemoTekst->setPalette(jasnozolta);
    btnFontColor = przycisk(QStringLiteral("Aa"));
    btnFontColor->setToolTip(QStringLiteral("Kolor tekstu"));
    connect(btnFontColor, &QPushButton::clicked, this, &TFormEdycjaDanych::btnFontColorClick);
    auto *tekst = new QHBoxLayout(AdvGroupBoxWstawTxt);
    tekst->addWidget(MemoTekst, 1);
    tekst->addWidget(btnFontColor, 0, Qt::AlignTop);

    AdvGroupBoxWstawZd = new QGroupBox(QStringLiteral(" Atrybuty zdjęcia "));
    AdvEditZdjecieObiekt = new QLineEdit;
    AdvGlowButton5 = przycisk(QStringLiteral("Zmień ..."));
    AdvGlowButton6 = przycisk(QStringLiteral("Usuń"));
    Panel2 = zbudujPodglad(PaintBoxRysObiekt, OpisBrakuZdjeciaObiekt, QSize(411, 242));
    AdvOfficeCheckBoxObiekt = new QCheckBox(QStringLiteral("Użyj tylko części zdjęcia"));
    AdvOfficeCheckBoxNadrzedny = new QCheckBox(QStringLiteral("Wyświetl jako obiekt nadrzędny"));
    // The object's photo buttons reuse the person's handlers. Those handlers act through
    // EdycjaZdjecia and PoleWycinka, which follow Tryb, so they work on the object page in object
    // mode.
    connect(AdvGlowButton5, &QPushButton::clicked, this, &TFormEdycjaDanych::AdvGlowButton1Click);
    connect(AdvGlowButton6, &QPushButton::clicked, this, &TFormEdycjaDanych::AdvGlowButton2Click);
    // Ticking "Wyświetl jako obiekt nadrzędny" also runs the part handler, which resets the part
    // from the state of the part box.
    for (QCheckBox *pole : {AdvOfficeCheckBoxObiekt, AdvOfficeCheckBoxNadrzedny})
        connect(pole, &QCheckBox::clicked, this, &TFormEdycjaDanych::AdvOfficeCheckBoxPunktDaneClick);
    auto *zdjecie = new QFormLayout(AdvGroupBoxWstawZd);
    zdjecie->addRow(QStringLiteral("Zdjęcie:"), wierszZdjecia(AdvEditZdjecieObiekt, AdvGlowButton5, AdvGlowButton6));
    zdjecie->addRow(QString(), Panel2);
    zdjecie->addRow(QString(), AdvOfficeCheckBoxObiekt);
    zdjecie->addRow(QString(), AdvOfficeCheckBoxNadrzedny);

    auto *uklad = new QVBoxLayout(strona);
    uklad->addLayout(wybor);
    uklad->addWidget(AdvGroupBoxWstawTxt, 1);
    uklad->addWidget(AdvGroupBoxWstawZd, 1);
    // A new page starts with the text group shown and the picture group hidden.
    wstawObiektClick(false);
    return strona;
}

QWidget *TFormEdycjaDanych::zbudujPodglad(PoleRysunku *&podglad, QLabel *&opis, QSize rozmiar)
{
    auto *panel = new QWidget;
    panel->setFixedSize(rozmiar);
    opis = new QLabel(panel);
    // The label spans the panel less the side margins, so a centred, wrapped reason stays clear of
    // the panel's edges.
    opis->setGeometry(QRect(QPoint(0, 0), rozmiar).adjusted(MarginesPodgladu, 0, -MarginesPodgladu, 0));
    opis->setAlignment(Qt::AlignCenter);
    opis->setTextFormat(Qt::PlainText);
    opis->setWordWrap(true);
    // The label stays hidden until PreparePhotoPreview has a reason to show.
    opis->hide();
    podglad = new PoleRysunku(panel);
    // This geometry is only the starting one; PreparePhotoPreview later narrows the preview to the
    // drawn photo.
    podglad->setGeometry(MarginesPodgladu, 0, rozmiar.width() - 2 * MarginesPodgladu, rozmiar.height());
    podglad->Rysuj = [this](QPainter &p) { rysujPodglad(p); };
    connect(podglad, &PoleRysunku::Nacisniecie, this, &TFormEdycjaDanych::nacisnieciePodgladu);
    connect(podglad, &PoleRysunku::Ruch, this, &TFormEdycjaDanych::ruchNadPodgladem);
    // Releasing the button ends the drag, so later mouse moves no longer change the part.
    connect(podglad, &PoleRysunku::Zwolnienie, this, [this] { Przeciaganie = false; });
    return panel;
}

bool TFormEdycjaDanych::Edytuj(EdycjaRamki &edycja)
{
    // The flag is cleared so that FormActivate, called from showEvent, prepares this showing
    // afresh.
    Aktywowany = false;
    Wczytaj(edycja);
    if (exec() != QDialog::Accepted)
        return false;
    // The values are read only after OK; on cancel the caller's values stay untouched.
    edycja = Odczytaj();
    return true;
}

void TFormEdycjaDanych::Wczytaj(const EdycjaRamki &edycja)
{
    // Tryb must be set before pokazDane, because pokazDane and EdycjaZdjecia both choose their
    // controls by it.
    Tryb = edycja.Tryb;
    Proporcja = edycja.Proporcja;
    m_zdjecieDozwolone = edycja.ZdjecieDozwolone;
    m_nadrzednyWidoczny = edycja.NadrzednyWidoczny;
    pokazDane(edycja.Dane);
    AdvOfficeCheckBoxNadrzedny->setVisible(edycja.NadrzednyWidoczny);
    // Only the person page's photo controls are enabled or disabled here; the object page's
    // picture controls are not touched.
    for (QWidget *kontrolka : {static_cast<QWidget *>(AdvEditZdjecieDane), static_cast<QWidget *>(AdvGlowButton1),
                               static_cast<QWidget *>(AdvGlowButton2)})
        kontrolka->setEnabled(edycja.ZdjecieDozwolone);
    PaintBoxRysEdit->setVisible(edycja.ZdjecieDozwolone);
    AdvOfficeCheckBoxPunktDane->setVisible(edycja.ZdjecieDozwolone);
}

void TFormEdycjaDanych::pokazDane(const Q_RamkaDane &dane)
{
    // Only the current mode's page is filled; the other page keeps whatever it held from an
    // earlier showing.
    if (Tryb == TrybOsoby) {
        AdvEditImie->setText(dane.Line1);
        AdvEditNazwisko->setText(dane.Line2);
        AdvEditDataUr->setText(dane.Line3);
        AdvEditDataZg->setText(dane.Line4);
        AdvOfficeChecZmarla->setChecked(dane.Dead);
    } else {
        MemoTekst->setPlainText(dane.Line1);
        ustawCzcionkeTekstu(dane.FontName, dane.FontSize, dane.Bold, dane.Italic, dane.FontColor);
        AdvOfficeCheckBoxNadrzedny->setChecked(dane.Obrys);
    }
    EdycjaZdjecia()->setText(ZdjecieWEdycji(dane.Picture));
    // Without a marked part, the field is reset to a default Q_Wycinek, so a part from a previous
    // frame never carries over.
    WycinekZdjecia = dane.MaWycinek() ? dane.Wycinek() : Q_Wycinek{};
}

EdycjaRamki TFormEdycjaDanych::Odczytaj() const
{
    EdycjaRamki e;
    e.Tryb = Tryb;
    e.Proporcja = Proporcja;
    e.ZdjecieDozwolone = m_zdjecieDozwolone;
    e.NadrzednyWidoczny = m_nadrzednyWidoczny;
    // The fields that are not edited here (mode, proportion and the two flags) pass back exactly
    // as Wczytaj stored them.
    Q_RamkaDane &d = e.Dane;
    if (Tryb == TrybOsoby) {
        d.Line1 = AdvEditImie->text();
        d.Line2 = AdvEditNazwisko->text();
        d.Line3 = AdvEditDataUr->text();
        d.Line4 = AdvEditDataZg->text();
        d.Dead = AdvOfficeChecZmarla->isChecked();
    } else {
        d.Line1 = MemoTekst->toPlainText();
        const QFont czcionka = MemoTekst->font();
        d.FontName = czcionka.family();
        d.FontSize = czcionka.pointSize();
        // The colour comes from the stored value, not from the palette, so it returns in the same
        // int form it arrived in.
        d.FontColor = m_kolorTekstu;
        d.Bold = czcionka.bold();
        d.Italic = czcionka.italic();
        d.Obrys = AdvOfficeCheckBoxNadrzedny->isChecked();
    }
    d.Picture = ZdjecieWEdycji(EdycjaZdjecia()->text());
    // The part is always written back, including when no part is marked.
    d.UstawWycinek(WycinekZdjecia.Left, WycinekZdjecia.Top, WycinekZdjecia.Right, WycinekZdjecia.Bottom);
    return e;
}

PoleRysunku *TFormEdycjaDanych::PodgladZdjecia() const
{
    return Tryb == TrybOsoby ? PaintBoxRysEdit : PaintBoxRysObiekt;
}

QLineEdit *TFormEdycjaDanych::EdycjaZdjecia() const
{
    return Tryb == TrybOsoby ? AdvEditZdjecieDane : AdvEditZdjecieObiekt;
}

QCheckBox *TFormEdycjaDanych::PoleWycinka() const
{
    return Tryb == TrybOsoby ? AdvOfficeCheckBoxPunktDane : AdvOfficeCheckBoxObiekt;
}

QLabel *TFormEdycjaDanych::OpisBrakuZdjecia() const
{
    return Tryb == TrybOsoby ? OpisBrakuZdjeciaDane : OpisBrakuZdjeciaObiekt;
}

void TFormEdycjaDanych::PreparePhotoPreview(const QString &plik)
{
    PoleRysunku *podglad = PodgladZdjecia();
    const QSize panel = podglad->parentWidget()->size();
    // The part box starts ticked exactly when the field holds a part, that is, when its left edge
    // is not -1.
    PoleWycinka()->setChecked(WycinekZdjecia.Left != -1);
    // The image is as wide as the panel less both margins and as tall as the panel.
    BitmapaPodgladu = QImage(panel.width() - 2 * MarginesPodgladu, panel.height(), QImage::Format_RGB32);
    BitmapaPodgladu.fill(Qt::white);
    QRect zdjecie, narysowany;
    {
        // The painter lives in its own block, so painting ends before the image is used further.
        QPainter p(&BitmapaPodgladu);
        RysujZdjecieDopasowane(p, BitmapaPodgladu.rect(), plik, true, true, &zdjecie, &narysowany);
    }
    // The preview stands upright; the part stays in the file's pixels.
    const ZdjecieDoRysowania naglowek(plik);
    RozmiarPlikuPodgladu = naglowek.rozmiarPliku();
    OrientacjaPodgladu = naglowek.orientacja();
    // The preview shrinks to nothing when there is no photo to show: it says why.
    const bool bezZdjecia = !plik.isEmpty() && !naglowek.powod();
    OpisBrakuZdjecia()->setText(bezZdjecia ? powodWSzerokosci(naglowek.powod(), *OpisBrakuZdjecia()) : QString());
    OpisBrakuZdjecia()->setVisible(bezZdjecia);
    // The margins and the scale come from the bitmap's width and the widths of the photo and of
    // what was drawn. The preview is narrowed to that width inside the panel, so mouse points map
    // through SkalaPodgladu.
    const UkladPodgladu u = UlozPodglad(BitmapaPodgladu.width(), zdjecie.width(), narysowany.width());
    podglad->setGeometry(u.lewyMargines, 0, panel.width() - u.lewyMargines - u.prawyMargines, panel.height());
    SkalaPodgladu = u.skala;
    podglad->update();
}

void TFormEdycjaDanych::rysujPodglad(QPainter &painter) const
{
    if (!BitmapaPodgladu.isNull())
        painter.drawImage(QPoint(0, 0), BitmapaPodgladu);
    // The part is drawn only when WycinekNaPodgladzie maps it onto the preview; otherwise just the
    // bitmap shows.
    if (const std::optional<QRect> czesc = WycinekNaPodgladzie(wycinekPionowy(), SkalaPodgladu)) {
        painter.setPen(QPen(Qt::gray, 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(*czesc);
    }
}

Q_Wycinek TFormEdycjaDanych::wycinekPionowy() const
{
    // The conversion uses the size and orientation from the last PreparePhotoPreview, so it is
    // only meaningful after a preview has been prepared.
    return WycinekPionowy(WycinekZdjecia, RozmiarPlikuPodgladu, OrientacjaPodgladu);
}

void TFormEdycjaDanych::ustawWycinekPionowy(const Q_Wycinek &wycinek)
{
    WycinekZdjecia = WycinekWPliku(wycinek, RozmiarPlikuPodgladu, OrientacjaPodgladu);
}

void TFormEdycjaDanych::nacisnieciePodgladu(QPoint punkt)
{
    // Marking a part starts only while the mode's part box is ticked.
    if (!PoleWycinka()->isChecked())
        return;
    // A press starts a new part at the pressed point, converted to file pixels at once.
    ustawWycinekPionowy(PoczatekWycinka(punkt, SkalaPodgladu));
    Przeciaganie = true;
    PodgladZdjecia()->update();
}

void TFormEdycjaDanych::ruchNadPodgladem(QPoint punkt)
{
    if (!Przeciaganie)
        return;
    // Only the pointer's x is passed, together with the preview width and Proporcja, to work out
    // the new part from the current upright one.
    ustawWycinekPionowy(
        PrzeciagnijWycinek(wycinekPionowy(), punkt.x(), PodgladZdjecia()->width(), SkalaPodgladu, Proporcja));
    PodgladZdjecia()->update();
}

void TFormEdycjaDanych::FormActivate()
{
    if (Aktywowany)
        return;
    // The preview is prepared before anything else, so that the scale, size and orientation are
    // set before any click can mark a part.
    PreparePhotoPreview(EdycjaZdjecia()->text());
    const bool osoba = Tryb == TrybOsoby;
    QWidget *strona = osoba ? AdvOfficePagerOgolne : AdvOfficePageObiekt;
    QWidget *druga = osoba ? AdvOfficePageObiekt : AdvOfficePagerOgolne;
    // The mode's tab is shown and made current before the other tab is hidden, so the hidden tab
    // is never the current one.
    AdvOfficePagerUstawienia->setTabVisible(AdvOfficePagerUstawienia->indexOf(strona), true);
    AdvOfficePagerUstawienia->setCurrentWidget(strona);
    AdvOfficePagerUstawienia->setTabVisible(AdvOfficePagerUstawienia->indexOf(druga), false);
    if (osoba) {
        // This brings the death-date edit's enabled state in line with the loaded flag. Focus is
        // then set on the first-name edit, which is the focus the showing ends with.
        AdvOfficeChecZmarlaClick();
        AdvEditImie->setFocus();
    } else {
        // The picture group opens only when there is a picture path and no text; every other case
        // opens on the text group.
        wstawObiektClick(!AdvEditZdjecieObiekt->text().isEmpty() && MemoTekst->toPlainText().isEmpty());
    }
    // Set last, so that further show events during this showing skip the preparation.
    Aktywowany = true;
}

void TFormEdycjaDanych::AdvGlowButton1Click()
{
    FileDialogRequest zadanie;
    zadanie.title = QStringLiteral("Otwórz");
    zadanie.filter = QStringLiteral("Obrazy|*.jpg;*.jpeg;*.png;*.bmp;*.gif|Wszystkie pliki|*");
    const QString obecny = EdycjaZdjecia()->text();
    const QString folderObecnego = QFileInfo(KnownFolders::localPath(obecny)).absolutePath();
    // The dialog opens in the current photo's folder when that folder exists; otherwise it opens
    // in the last folder a photo was chosen from.
    zadanie.startFolder = !obecny.isEmpty() && QFileInfo(folderObecnego).isDir() ? folderObecnego : FolderZdjec;
    const QString plik = uiServices().openFileName(zadanie);
    // Cancelling the dialog leaves the photo, its part and the folder unchanged.
    if (plik.isEmpty())
        return;
    // The box is unticked and the part cleared before the preview is prepared, because
    // PreparePhotoPreview sets the box from the part field.
    PoleWycinka()->setChecked(false);
    EdycjaZdjecia()->setText(plik);
    WycinekZdjecia = Q_Wycinek{};
    PreparePhotoPreview(plik);
    FolderZdjec = QFileInfo(plik).absolutePath();
}

void TFormEdycjaDanych::AdvGlowButton2Click()
{
    PoleWycinka()->setChecked(false);
    EdycjaZdjecia()->clear();
    WycinekZdjecia = Q_Wycinek{};
    // An empty path clears the preview to white and hides the reason label.
    PreparePhotoPreview(QString());
}

void TFormEdycjaDanych::AdvOfficeCheckBoxPunktDaneClick()
{
    // A ticked box gets the default part for the preview's size, scale and Proporcja, converted to
    // file pixels. An unticked box gets no part.
    ustawWycinekPionowy(PoleWycinka()->isChecked()
                            ? DomyslnyWycinek(PodgladZdjecia()->size(), SkalaPodgladu, Proporcja)
                            : Q_Wycinek{});
    PodgladZdjecia()->update();
}

void TFormEdycjaDanych::AdvOfficeChecZmarlaClick()
{
    const bool zmarla = AdvOfficeChecZmarla->isChecked();
    AdvEditDataZg->setEnabled(zmarla);
    if (zmarla)
        AdvEditDataZg->setFocus();
}

void TFormEdycjaDanych::ustawCzcionkeTekstu(const QString &nazwa, int rozmiar, bool pogrubiona, bool kursywa,
                                            int kolor)
{
    QFont czcionka(nazwa);
    // The point size is clamped to at least 1, so a stored size of 0 or less gives a 1-point font.
    czcionka.setPointSize(std::max(rozmiar, 1));
    czcionka.setBold(pogrubiona);
    czcionka.setItalic(kursywa);
    MemoTekst->setFont(czcionka);
    m_kolorTekstu = kolor;
    QPalette paleta = MemoTekst->palette();
    // The int colour is kept in m_kolorTekstu for Odczytaj; only its KolorRGB form goes into the
    // palette.
    paleta.setColor(QPalette::Text, KolorRGB(kolor));
    MemoTekst->setPalette(paleta);
    // The text stands centred; the document forgets that when its text is replaced.
    QTextOption opcje = MemoTekst->document()->defaultTextOption();
    opcje.setAlignment(Qt::AlignHCenter);
    MemoTekst->document()->setDefaultTextOption(opcje);
}

void TFormEdycjaDanych::btnFontColorClick()
{
    const QFont czcionka = MemoTekst->font();
    const FontChoice obecna{czcionka.family(), czcionka.pointSize(), czcionka.bold(), czcionka.italic(), m_kolorTekstu};
    const std::optional<FontChoice> wybrana = uiServices().chooseFont(obecna);
    if (!wybrana)
        return;
    // When the dialog returns no colour, the current colour is kept.
    ustawCzcionkeTekstu(wybrana->family, wybrana->pointSize, wybrana->bold, wybrana->italic,
                        wybrana->colour.value_or(m_kolorTekstu));
}

void TFormEdycjaDanych::wstawObiektClick(bool zdjecie)
{
    AdvGlowButtonWstawObiekt->setText(zdjecie ? ZdjecieObiektu : TekstObiektu);
    // Which group is shown is what later decides, at "Zapisz", whether the text or the picture is
    // kept.
    AdvGroupBoxWstawTxt->setVisible(!zdjecie);
    AdvGroupBoxWstawZd->setVisible(zdjecie);
}

void TFormEdycjaDanych::AdvGlowButton4Click()
{
    EdycjaRamki edycja = Odczytaj();
    // isHidden reflects only the explicit show or hide done by wstawObiektClick. isVisible would
    // also be false whenever the object tab is hidden, as it is in person mode.
    UporzadkujWynikEdycji(edycja, !AdvGroupBoxWstawTxt->isHidden());
    // The tidied values go back into the controls, because Edytuj reads them from there through
    // Odczytaj after exec returns.
    pokazDane(edycja.Dane);
    accept();
}

void TFormEdycjaDanych::showEvent(QShowEvent *zdarzenie)
{
    QDialog::showEvent(zdarzenie);
    // The dialog is already showing when FormActivate runs; Aktywowany keeps repeated show events
    // from preparing it twice.
    FormActivate();
}

bool TFormEdycjaDanych::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    switch (zdarzenie->type()) {
    case QEvent::FocusIn:
        // An empty date edit starts with its marker: "*" for birth, "+" for death.
        if (obiekt == AdvEditDataUr || obiekt == AdvEditDataZg) {
            auto *pole = static_cast<QLineEdit *>(obiekt);
            // A date edit that already has text is left as it is.
            if (pole->text().isEmpty()) {
                pole->setText(obiekt == AdvEditDataUr ? QStringLiteral("*") : QStringLiteral("+"));
                pole->setCursorPosition(1);
            }
        }
        break;
    case QEvent::KeyPress:
        if (obiekt == AdvEditZdjecieDane) {
            const int klawisz = static_cast<QKeyEvent *>(zdarzenie)->key();
            // Only the person's photo edit opens the file dialog on Enter; returning true keeps
            // the key from reaching the edit or the dialog.
            if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
                AdvGlowButton1Click();
                return true;
            }
        }
        break;
    case QEvent::MouseButtonDblClick:
        if (obiekt == AdvEditZdjecieDane || obiekt == AdvEditZdjecieObiekt) {
            AdvGlowButton1Click();
            // A double-click on either photo edit opens the file dialog, and the event is
            // consumed.
            return true;
        }
        break;
    default:
        break;
    }
    // Every other event, and every other object, goes on to QDialog's handling.
    return QDialog::eventFilter(obiekt, zdarzenie);
}
