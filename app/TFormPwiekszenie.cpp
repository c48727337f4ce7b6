/*
 * Shows one picture enlarged in a dialog that deletes itself when closed. OpenPicture sets the
 * title, caption and description and checks the file. The drawing box paints a cached image that
 * RysujBufor fills by scaling the picture to the box's size; the cache is dropped whenever the box
 * is resized or the zoom changes, and rebuilt on the next paint. The popup menu switches between
 * fitting the window, where the scroll area sizes the panel, and percentages that
 * RozmiarPowiekszenia computes from the size the picture was last drawn at, where the panel gets
 * its own size and scrolls. A click closes the window unless UstawDlaEksportu replaces that with
 * the menu on right click.
 */
#include "app/TFormPwiekszenie.h"

#include "app/Komunikaty.h"
#include "app/PoleRysunku.h"
#include "charts/PomocnikiZdjec.h"
#include "app/PowiekszenieZdjecia.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The height of the button strip. It also sets the bottom panel: 36 + 10 = 46 pixels without a
// description, 4 × 36 = 144 with one.
constexpr int WysokoscPrzyciskow = 36;
constexpr int MarginesZdjecia = 15;

/// A panel in the desktop's colour for information.
QFrame *panelInformacji()
{
    auto *panel = new QFrame;
    panel->setAutoFillBackground(true);
    QPalette paleta = panel->palette();
    // The panel takes the tooltip background colour as its window colour.
    paleta.setColor(QPalette::Window, paleta.color(QPalette::ToolTipBase));
    panel->setPalette(paleta);
    return panel;
}

} // namespace

TFormPwiekszenie::TFormPwiekszenie(QWidget *rodzic)
    : QDialog(rodzic)
{
    // Closing deletes the dialog, so no caller may use its pointer once it is closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Powiększenie"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(584, 514);

    Panel1 = panelInformacji();
    Panel1->setFixedHeight(39);
    PanelTytul = new QLabel;
    PanelTytul->setFont(QFont(QStringLiteral("Tahoma"), 10, QFont::Bold));
    auto *tytul = new QHBoxLayout(Panel1);
    tytul->addWidget(PanelTytul);

    PaintBoxZdjecie = new PoleRysunku;
    PaintBoxZdjecie->setCursor(Qt::PointingHandCursor);
    PaintBoxZdjecie->installEventFilter(this);
    PaintBoxZdjecie->Rysuj = [this](QPainter &p) {
        // While the scroll area stops resizing the panel, painting is skipped so no cache is built
        // at a passing size.
        if (WstrzymajRysowanie)
            return;
        RysujBufor();
        if (!Bufor.isNull())
            p.drawImage(QPoint(0, 0), Bufor);
    };
    // The connection is kept so UstawDlaEksportu can remove click-to-close.
    m_zamykanie = connect(PaintBoxZdjecie, &PoleRysunku::Klikniecie, this, &QDialog::close);
    PanelZdjecieIMG = new QFrame;
    PanelZdjecieIMG->setAutoFillBackground(true);
    QPalette okno = PanelZdjecieIMG->palette();
    okno.setColor(QPalette::Window, okno.color(QPalette::Base));
    PanelZdjecieIMG->setPalette(okno);
    auto *ramka = new QVBoxLayout(PanelZdjecieIMG);
    ramka->setContentsMargins(5, 5, 5, 5);
    ramka->addWidget(PaintBoxZdjecie);
    ScrollBox1 = new QScrollArea;
    ScrollBox1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ScrollBox1->setBackgroundRole(QPalette::Base);
    ScrollBox1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ScrollBox1->setWidget(PanelZdjecieIMG);
    // Fit mode: the scroll area sizes the panel, and with it the drawing box, to its viewport.
    ScrollBox1->setWidgetResizable(true);

    Panel2 = panelInformacji();
    GroupBox1 = new QGroupBox(QStringLiteral(" Opis zdjęcia "));
    Memo1 = new QPlainTextEdit;
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *opis = new QVBoxLayout(GroupBox1);
    opis->addWidget(Memo1);
    Panel5 = new QWidget;
    Panel5->setFixedHeight(WysokoscPrzyciskow);
    Button1 = new QPushButton(QStringLiteral("Otwórz zdjęcie za pomocą domyślnego programu"));
    Button2 = new QPushButton(QStringLiteral("Opcje wyświetlania"));
    for (QPushButton *p : {Button1, Button2})
        p->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &TFormPwiekszenie::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormPwiekszenie::Button2Click);
    auto *przyciski = new QHBoxLayout(Panel5);
    przyciski->setContentsMargins(6, 4, 6, 4);
    przyciski->addWidget(Button1);
    przyciski->addWidget(Button2);
    przyciski->addStretch(1);
    auto *dol = new QVBoxLayout(Panel2);
    dol->setContentsMargins(0, 0, 0, 0);
    dol->addWidget(GroupBox1, 1);
    dol->addWidget(Panel5);

    PopupMenu1 = new QMenu(this);
    m_grupa = new QActionGroup(this);
    Powiksz1 = PopupMenu1->addAction(QStringLiteral("Dopasuj do rozmiarów okna"), this, &TFormPwiekszenie::Powiksz1Click);
    PopupMenu1->addSeparator();
    const struct { const char *tekst; int procent; } zoomy[] = {
        {"25%", 25}, {"50%", 50}, {"75%", 75}, {"100%", 100}, {"125%", 125}, {"150 %", 150}};
    for (const auto &z : zoomy) {
        QAction *pozycja = PopupMenu1->addAction(QString::fromLatin1(z.tekst));
        pozycja->setData(z.procent);
        // The percentage is copied into a local so the lambda captures a plain int, not the loop's
        // reference.
        const int procent = z.procent;
        connect(pozycja, &QAction::triggered, this, [this, procent] { Rozmiarorginalny1Click(procent); });
        Powiekszenia.append(pozycja);
    }
    // Every item except the separator is checkable and joins one action group, which by default
    // lets only one item be ticked at a time.
    for (QAction *pozycja : PopupMenu1->actions()) {
        if (pozycja->isSeparator())
            continue;
        pozycja->setCheckable(true);
        m_grupa->addAction(pozycja);
    }
    Powiksz1->setChecked(true);

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(Panel1);
    uklad->addWidget(ScrollBox1, 1);
    uklad->addWidget(Panel2);
}

TFormPwiekszenie::~TFormPwiekszenie() = default;

bool TFormPwiekszenie::OpenPicture(const QString &plik, const QString &tytul, const QString &opis)
{
    // The window title holds the file path, which is what Button1Click opens.
    setWindowTitle(plik);
    PanelTytul->setText(tytul);
    WstrzymajRysowanie = false;
    Powiksz1->setChecked(true);
    // The file name is cleared first and set only after the check passes, so a file that fails
    // leaves PlikZdjecia empty.
    PlikZdjecia.clear();
    Memo1->setPlainText(OpisDoPokazania(opis));
    GroupBox1->setVisible(!opis.isEmpty());
    Panel2->setFixedHeight(opis.isEmpty() ? WysokoscPrzyciskow + 10 : 4 * WysokoscPrzyciskow);
    Panel1->setVisible(!tytul.isEmpty());
    ScrollBox1->setWidgetResizable(true);
    // A zero size makes the percentage items fall back to fit mode until the picture has been
    // drawn once.
    RozmiarZdjecia = QSize(0, 0);
    ZwolnijBufor();
    if (!PlikDoPowiekszenia(plik))
        return false;
    PlikZdjecia = plik;
    return true;
}

void TFormPwiekszenie::UstawDlaEksportu()
{
    disconnect(m_zamykanie);
    PaintBoxZdjecie->setCursor(Qt::ArrowCursor);
    PaintBoxZdjecie->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(PaintBoxZdjecie, &QWidget::customContextMenuRequested, this,
            [this](QPoint punkt) { PopupMenu1->popup(PaintBoxZdjecie->mapToGlobal(punkt)); });
}

void TFormPwiekszenie::ZwolnijBufor()
{
    Bufor = QImage();
}

void TFormPwiekszenie::RysujBufor()
{
    // A cache that still exists is reused. An empty box gets no image, and the paint handler then
    // draws nothing.
    if (!Bufor.isNull() || PaintBoxZdjecie->size().isEmpty())
        return;
    Bufor = QImage(PaintBoxZdjecie->size(), QImage::Format_RGB32);
    QPainter p(&Bufor);
    QRect rozmiar;
    RysujZdjecieSkalowane(p, Bufor.rect(), MarginesZdjecia, PlikZdjecia,
                          WartoscKoloru(PanelZdjecieIMG->palette().color(QPalette::Window)), &rozmiar);
    // The size the picture was actually drawn at, which later percentage zooms start from.
    RozmiarZdjecia = rozmiar.size();
}

void TFormPwiekszenie::Powiksz1Click()
{
    WstrzymajRysowanie = false;
    ScrollBox1->setWidgetResizable(true);
    ZwolnijBufor();
    RysujBufor();
    Powiksz1->setChecked(true);
}

void TFormPwiekszenie::Rozmiarorginalny1Click(int procent)
{
    // Until something has been drawn there is no size to scale, so the item acts like the fit item
    // instead.
    if (RozmiarZdjecia.isEmpty()) {
        Powiksz1Click();
        return;
    }
    // The panel keeps its bounds while it stops following the scroll area.
    WstrzymajRysowanie = true;
    ScrollBox1->setWidgetResizable(false);
    WstrzymajRysowanie = false;
    // This resize fires the box's resize event, which also drops the cache. The explicit drop that
    // follows covers the case where the size did not change.
    PanelZdjecieIMG->resize(RozmiarPowiekszenia(RozmiarZdjecia, procent));
    ZwolnijBufor();
    RysujBufor();
    // Ticks the item whose data equals the percentage; for example, 75 ticks "75%".
    for (QAction *pozycja : std::as_const(Powiekszenia)) {
        if (pozycja->data().toInt() == procent)
            pozycja->setChecked(true);
    }
}

void TFormPwiekszenie::Button1Click()
{
    OtworzWPulpicie(windowTitle(), ProgramOtwierajacy::PrzegladarkaObrazow);
}

void TFormPwiekszenie::Button2Click()
{
    PopupMenu1->popup(Button2->mapToGlobal(Button2->rect().bottomLeft()));
}

bool TFormPwiekszenie::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    // A new box size makes the cached image the wrong size, so it is dropped and rebuilt on the
    // next paint.
    if (obiekt == PaintBoxZdjecie && zdarzenie->type() == QEvent::Resize)
        ZwolnijBufor();
    return QDialog::eventFilter(obiekt, zdarzenie);
}
