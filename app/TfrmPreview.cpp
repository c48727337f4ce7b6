/*
 * Shows a report text document as a paged print preview with zoom and page navigation, prints all
 * of it or the current page, and saves it as PDF or RTF. Przygotuj hands in the report (kept as a
 * pointer, not copied), the header, footer, language and title, and refreshes the preview. Each
 * refresh or print makes the preview widget call rysuj, which lays the report out on the printer's
 * text area and draws the page range the printer asks for. Zoom box text goes through
 * CzytajPowiekszenie, and pokazStan writes the current page and zoom back after every change.
 * ZapiszPDF picks its page with StronaPdf so that wide content fits.
 */
#include "app/TfrmPreview.h"

#include "model/DelphiStrings.h"
#include "model/Globals.h"
#include "app/RaportRTF.h"
#include "platform/UiServices.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

TfrmPreview *frmPreview = nullptr;

namespace {

// 20 mm on every side, used for both the printer and the PDF.
constexpr qreal MarginesMm = 20;
// Bounds in percent for a typed zoom; LabelKom's message names the same range.
constexpr int PowiekszenieMin = 10;
constexpr int PowiekszenieMax = 500;
constexpr qreal MmNaCal = 25.4;

const QMarginsF Marginesy(MarginesMm, MarginesMm, MarginesMm, MarginesMm);

// The text area of a page in the device's pixels.
QSizeF obszarTekstu(const QPagedPaintDevice &urzadzenie)
{
    return urzadzenie.pageLayout().paintRectPixels(urzadzenie.logicalDpiX()).size();
}

} // namespace

// Named modes are matched in Polish or English. Otherwise the text is read as a number with an
// optional trailing percent sign, e.g. " 75% " gives 75. Text that is not a number reads as 0 and,
// like anything outside 10..500, gives Bledne.
Powiekszenie CzytajPowiekszenie(const QString &tekst)
{
    QString t = delphi::Trim(tekst);
    if (t == u"Szerokość strony" || t == u"Page width")
        return {Powiekszenie::SzerokoscStrony, 0};
    if (t == u"Cała strona" || t == u"Whole page")
        return {Powiekszenie::CalaStrona, 0};
    if (t.endsWith(u'%'))
        t.chop(1);
    const int procent = delphi::StrToIntDef(t, 0);
    if (procent < PowiekszenieMin || procent > PowiekszenieMax)
        return {Powiekszenie::Bledne, 0};
    return {Powiekszenie::Procent, procent};
}

// The content width plus 20 mm of margin on each side decides the page. E.g. 150 mm needs 190 and
// fits portrait A4 (210 wide); 240 mm needs 280 and gets A4 landscape (297); 300 mm needs 340 and
// gets a custom landscape page 297 by 420 mm. Beyond 420 mm, the long side grows with the content.
QPageLayout StronaPdf(qreal szerokoscTresciMm, QPageLayout::Orientation orientacja)
{
    const QPageLayout a4(QPageSize(QPageSize::A4), orientacja, Marginesy, QPageLayout::Millimeter);
    const qreal potrzebna = szerokoscTresciMm + 2 * MarginesMm;
    if (potrzebna <= a4.fullRect(QPageLayout::Millimeter).width())
        return a4;
    const QSizeF a4Mm = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    if (potrzebna <= a4Mm.height())
        return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, Marginesy, QPageLayout::Millimeter);
    // The size is given with the shorter side first; landscape then makes the long side the width.
    const QSizeF duza(a4Mm.height(), std::max<qreal>(420, potrzebna));
    return QPageLayout(QPageSize(duza, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                       QPageLayout::Landscape, Marginesy, QPageLayout::Millimeter);
}

TfrmPreview::TfrmPreview(QWidget *rodzic)
    : QDialog(rodzic)
    , m_drukarka(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setWindowTitle(QStringLiteral("Podgląd wydruku"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    resize(769, 572);
    m_drukarka->setPageMargins(Marginesy, QPageLayout::Millimeter);

    cmb = new QComboBox;
    cmb->setEditable(true);
    // Typed zooms are not added to the list.
    cmb->setInsertPolicy(QComboBox::NoInsert);
    cmb->addItems({QStringLiteral("200%"), QStringLiteral("150%"), QStringLiteral("100%"), QStringLiteral("75%"),
                   QStringLiteral("50%"), QStringLiteral("25%"), QStringLiteral("10%"),
                   QStringLiteral("Szerokość strony"), QStringLiteral("Cała strona")});
    // Both picking a list item and finishing typed text apply the zoom.
    connect(cmb, &QComboBox::activated, this, &TfrmPreview::ZastosujPowiekszenie);
    connect(cmb->lineEdit(), &QLineEdit::editingFinished, this, &TfrmPreview::ZastosujPowiekszenie);

    SpeedButton1 = new QToolButton;
    SpeedButton1->setText(QStringLiteral("..."));
    SpeedButton1->setToolTip(QStringLiteral("Zmień drukarkę"));
    // The flag stays set after the dialog closes; showEvent clears it again.
    connect(SpeedButton1, &QToolButton::clicked, this, [this] {
        ZmienDrukarke = true;
        close();
    });

    const auto przycisk = [](const QString &tekst) { return new QPushButton(tekst); };
    Button5 = przycisk(QStringLiteral("Drukuj"));
    Button6 = przycisk(QStringLiteral("Drukuj bieżącą stronę"));
    Button7 = przycisk(QStringLiteral("PDF, DOC "));
    Button1 = przycisk(QStringLiteral("Pierwsza"));
    Button2 = przycisk(QStringLiteral("Poprzednia"));
    Button3 = przycisk(QStringLiteral("Następna"));
    Button4 = przycisk(QStringLiteral("Ostatnia"));
    // Without auto-default, Enter in the zoom box's line edit does not press one of these buttons.
    for (QPushButton *b : {Button5, Button6, Button7, Button1, Button2, Button3, Button4})
        b->setAutoDefault(false);
    connect(Button5, &QPushButton::clicked, this, &TfrmPreview::DrukujWszystko);
    connect(Button6, &QPushButton::clicked, this, &TfrmPreview::DrukujBiezacaStrone);
    connect(Button7, &QPushButton::clicked, this, &TfrmPreview::Zapisz);
    connect(Button1, &QPushButton::clicked, this, [this] { przejdz(1); });
    // przejdz clamps, so "Poprzednia" on page 1 stays on page 1.
    connect(Button2, &QPushButton::clicked, this, [this] { przejdz(BiezacaStrona() - 1); });
    connect(Button3, &QPushButton::clicked, this, [this] { przejdz(BiezacaStrona() + 1); });
    connect(Button4, &QPushButton::clicked, this, [this] { przejdz(LiczbaStron()); });

    Label1 = new QLabel;
    // Hidden; only its text is used, as the error message for a bad zoom.
    LabelKom = new QLabel(QStringLiteral("Wpisz skale w zakresie od 10 do 500"));
    LabelKom->hide();

    rvpp = new QPrintPreviewWidget(m_drukarka.get(), this);
    // The preview asks for its pages through rysuj on each update and print.
    connect(rvpp, &QPrintPreviewWidget::paintRequested, this, &TfrmPreview::rysuj);
    connect(rvpp, &QPrintPreviewWidget::previewChanged, this, &TfrmPreview::pokazStan);

    auto *pasek = new QHBoxLayout;
    pasek->addWidget(cmb);
    pasek->addWidget(SpeedButton1);
    pasek->addWidget(Button5);
    pasek->addWidget(Button6);
    pasek->addWidget(Button7);
    pasek->addStretch(1);
    pasek->addWidget(Button1);
    pasek->addWidget(Button2);
    pasek->addWidget(Label1);
    pasek->addWidget(Button3);
    pasek->addWidget(Button4);
    pasek->addWidget(LabelKom);

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(4, 4, 4, 4);
    uklad->addLayout(pasek);
    uklad->addWidget(rvpp, 1);
}

TfrmPreview::~TfrmPreview() = default;

void TfrmPreview::Przygotuj(const QTextDocument *raport, const QString &naglowek, const QString &stopka,
                            const QString &jezyk, const QString &tytul)
{
    Raport = raport;
    Naglowek = naglowek;
    Stopka = stopka;
    Jezyk = jezyk;
    Tytul = tytul;
    m_drukarka->setPageMargins(Marginesy, QPageLayout::Millimeter);
    // The zoom is reset to the whole page only when Tag is 0 or TagPoczatkowy; afterwards Tag is
    // 20.
    if (Tag == 0 || Tag == TagPoczatkowy) {
        rvpp->setZoomMode(QPrintPreviewWidget::FitInView);
        Tag = 20;
    }
    // Runs rysuj again with the new report before showing page 1.
    rvpp->updatePreview();
    PokazStrone(1);
}

int TfrmPreview::LiczbaStron() const
{
    return rvpp->pageCount();
}

int TfrmPreview::BiezacaStrona() const
{
    return rvpp->currentPage();
}

void TfrmPreview::PokazStrone(int strona)
{
    // Clamps to 1..page count, or to 1 when there are no pages; e.g. 9 of 7 gives 7, and 0 gives
    // 1.
    rvpp->setCurrentPage(std::clamp(strona, 1, std::max(1, LiczbaStron())));
    pokazStan();
}

void TfrmPreview::przejdz(int strona)
{
    PokazStrone(strona);
    rvpp->setFocus();
}

void TfrmPreview::pokazStan()
{
    Label1->setText(QStringLiteral("%1 z %2").arg(BiezacaStrona()).arg(LiczbaStron()));
    // Replaces the zoom box text with the actual zoom, e.g. a factor of 0.754 gives "75%". This
    // also happens after a named mode or a rejected entry.
    cmb->setEditText(QString::number(qRound(rvpp->zoomFactor() * 100)) + u'%');
}

void TfrmPreview::ZastosujPowiekszenie()
{
    const Powiekszenie p = CzytajPowiekszenie(cmb->currentText());
    switch (p.rodzaj) {
    case Powiekszenie::SzerokoscStrony:
        rvpp->setZoomMode(QPrintPreviewWidget::FitToWidth);
        break;
    case Powiekszenie::CalaStrona:
        rvpp->setZoomMode(QPrintPreviewWidget::FitInView);
        break;
    case Powiekszenie::Procent:
        rvpp->setZoomFactor(p.procent / 100.0);
        break;
    case Powiekszenie::Bledne:
        // The zoom stays as it was, and pokazStan below puts its percent back.
        uiServices().showMessage(MessageKind::Error, QString(), LabelKom->text(),
                                 gTeksty.Tekst(TekstNr::TytulBleduPodgladu));
        break;
    }
    pokazStan();
}

void TfrmPreview::DrukujWszystko()
{
    m_drukarka->setDocName(QStringLiteral("Wydruk"));
    m_drukarka->setPrintRange(QPrinter::AllPages);
    rvpp->print();
}

void TfrmPreview::DrukujBiezacaStrone()
{
    const int strona = BiezacaStrona();
    m_drukarka->setDocName(QStringLiteral("Wydruk"));
    // One copy of the current page only; rysuj reads this range.
    m_drukarka->setCopyCount(1);
    m_drukarka->setCollateCopies(false);
    m_drukarka->setPrintRange(QPrinter::PageRange);
    m_drukarka->setFromTo(strona, strona);
    rvpp->print();
    // The preview pages with the same printer and shows every page.
    m_drukarka->setPrintRange(QPrinter::AllPages);
    m_drukarka->setFromTo(0, 0);
}

DekoracjaStrony TfrmPreview::dekoracja() const
{
    // The decoration is Polish when the global texts are Polish or the report's language is PL.
    const bool polski = gTeksty.JestPolski() || Jezyk == u"PL";
    return {Naglowek, Stopka, polski};
}

void TfrmPreview::rysuj(QPrinter *drukarka)
{
    if (!Raport)
        return;
    const UkladRaportu uklad(*Raport, drukarka, obszarTekstu(*drukarka));
    int od = 1;
    int do_ = uklad.LiczbaStron();
    // Only a page range with a positive first page limits the pages. A last page lower than the
    // first, e.g. 3..0, prints page 3 alone.
    if (drukarka->printRange() == QPrinter::PageRange && drukarka->fromPage() > 0) {
        od = drukarka->fromPage();
        do_ = std::max(od, drukarka->toPage());
    }
    QPainter painter;
    // If the painter cannot start on the device, nothing is drawn.
    if (painter.begin(drukarka))
        uklad.Rysuj(*drukarka, painter, od, do_, dekoracja());
}

void TfrmPreview::Zapisz()
{
    if (!Raport)
        return;
    FileDialogRequest prosba;
    // The filter is given as description|pattern pairs for the save dialog of uiServices.
    prosba.filter = QStringLiteral("Pliki PDF (*.pdf)|*.pdf|Pliki DOC (*.doc)|*.doc");
    prosba.defaultSuffix = QStringLiteral("PDF");
    const QString plik = uiServices().saveFileName(prosba);
    if (plik.isEmpty())
        return;
    const QString rozszerzenie = QFileInfo(plik).suffix().toUpper();
    bool zapisany = true;
    // DOC files get the same RTF content as RTF files.
    if (rozszerzenie == u"RTF" || rozszerzenie == u"DOC") {
        zapisany = ZapiszRTF(plik);
        if (zapisany)
            uiServices().openInDesktop(plik);
    } else if (rozszerzenie == u"PDF") {
        // Puts the extension in lower case, e.g. "raport.PDF" becomes "raport.pdf".
        zapisany = ZapiszPDF(plik.chopped(3) + QStringLiteral("pdf"));
    } else {
        // Other extensions get only this message; zapisany stays true, so no error message
        // follows.
        uiServices().showMessage(MessageKind::Information, QString(),
                                 QStringLiteral("Raport można zapisać tylko do formatu RTF, DOC lub PDF"));
    }
    if (!zapisany)
        uiServices().showMessage(MessageKind::Error, QString(),
                                 QStringLiteral("Nie można zapisać raportu w pliku ") + plik);
}

bool TfrmPreview::ZapiszRTF(const QString &plik)
{
    if (!Raport)
        return false;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves an existing file as it was.
    QSaveFile zapis(plik);
    return zapis.open(QIODevice::WriteOnly) && zapis.write(RaportRTF(*Raport, Naglowek, Stopka)) >= 0
           && zapis.commit();
}

bool TfrmPreview::ZapiszPDF(const QString &plik)
{
    if (!Raport)
        return false;
    QPdfWriter pdf(plik);
    // 300 dots per inch; the pixel width measured below is converted to millimetres at this
    // resolution.
    pdf.setResolution(300);
    pdf.setTitle(Tytul);
    const QPageLayout::Orientation orientacja = m_drukarka->pageLayout().orientation();
    // A width of 0 makes StronaPdf return plain A4 in the printer's orientation.
    pdf.setPageLayout(StronaPdf(0, orientacja));
    // Measured on the A4 page in pixels, so that a report that fits keeps it without rounding doubts.
    const QSizeF obszarA4 = obszarTekstu(pdf);
    const qreal tresc = UkladRaportu(*Raport, &pdf, obszarA4).SzerokoscTresci();
    if (tresc > obszarA4.width())
        pdf.setPageLayout(StronaPdf(tresc * MmNaCal / pdf.resolution(), orientacja));

    // The report is laid out again, because page breaks depend on the new text area.
    const UkladRaportu uklad(*Raport, &pdf, obszarTekstu(pdf));
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    uklad.Rysuj(pdf, painter, 1, uklad.LiczbaStron(), dekoracja());
    // end() reports whether the PDF was finished.
    return painter.end();
}

void TfrmPreview::showEvent(QShowEvent *zdarzenie)
{
    QDialog::showEvent(zdarzenie);
    // Cleared at each showing, so a change-printer request from an earlier close does not carry
    // over.
    ZmienDrukarke = false;
    rvpp->setFocus();
}
