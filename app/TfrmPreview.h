#pragma once

// The print preview of a rich-text report: pages with their header, footer
// and number, zoom, printing all pages or the one shown, changing the
// printer, and saving the report as RTF or PDF.

#include "app/UkladRaportu.h"

#include <QDialog>
#include <QPageLayout>

#include <memory>

class QComboBox;
class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;
class QTextDocument;
class QToolButton;

/// What the zoom box's text asks for.
struct Powiekszenie
{
    enum Rodzaj { SzerokoscStrony, CalaStrona, Procent, Bledne };
    Rodzaj rodzaj = Bledne;
    int procent = 0;  ///< for Procent: 10 to 500
};

/// Reads the zoom box's text: a fit mode by its Polish or English name, or a
/// percentage from 10 to 500 with an optional trailing "%".
Powiekszenie CzytajPowiekszenie(const QString &tekst);

/// The PDF page for a report whose content is `szerokoscTresciMm` wide: A4 in
/// `orientacja` with 20 mm margins, turned to landscape when the content does
/// not fit across, and a landscape page 297 mm high and at least 420 mm wide
/// when even that is too narrow.
QPageLayout StronaPdf(qreal szerokoscTresciMm, QPageLayout::Orientation orientacja);

class TfrmPreview : public QDialog
{
    Q_OBJECT

public:
    /// The preview's tag before the first showing; whole-page zoom is set then.
    static constexpr int TagPoczatkowy = 10;

    explicit TfrmPreview(QWidget *rodzic = nullptr);
    ~TfrmPreview() override;

    /// Hands over the report (not owned; null for none) and its texts, sets
    /// 20 mm margins, the whole-page zoom on the first showing, lays out the
    /// pages and goes to the first one.
    void Przygotuj(const QTextDocument *raport, const QString &naglowek, const QString &stopka,
                   const QString &jezyk, const QString &tytul);

    /// The printer the pages are laid out for and printed on.
    QPrinter &Drukarka() { return *m_drukarka; }

    /// The number of pages of the report.
    int LiczbaStron() const;

    /// The page shown (from 1).
    int BiezacaStrona() const;

    /// Shows page `strona`, kept within the report.
    void PokazStrone(int strona);

    /// Applies the zoom box's text, or shows the zoom error and keeps the zoom.
    void ZastosujPowiekszenie();

    /// Prints every page as the job "Wydruk".
    void DrukujWszystko();

    /// Prints the page shown, one copy, uncollated.
    void DrukujBiezacaStrone();

    /// Asks for a file and saves the report as RTF (".rtf", ".doc") or PDF by its extension.
    void Zapisz();

    /// Saves the report as a PDF file with decorated A4 pages (see StronaPdf); false when it cannot be written.
    bool ZapiszPDF(const QString &plik);

    /// Saves the report as an RTF file; false when it cannot be written.
    bool ZapiszRTF(const QString &plik);

    const QTextDocument *Raport = nullptr;
    QString Naglowek;
    QString Stopka;
    QString Jezyk;
    QString Tytul;
    /// Set by "..." before the preview closes: the caller is to change the printer.
    bool ZmienDrukarke = false;
    int Tag = TagPoczatkowy;

    QComboBox *cmb;
    QToolButton *SpeedButton1;  ///< "..."
    QPushButton *Button5;       ///< "Drukuj"
    QPushButton *Button6;       ///< "Drukuj bieżącą stronę"
    QPushButton *Button7;       ///< "PDF, DOC "
    QPushButton *Button1;       ///< "Pierwsza"
    QPushButton *Button2;       ///< "Poprzednia"
    QPushButton *Button3;       ///< "Następna"
    QPushButton *Button4;       ///< "Ostatnia"
    QLabel *Label1;             ///< "%d z %d"
    QLabel *LabelKom;           ///< the zoom error's text (hidden)
    QPrintPreviewWidget *rvpp;

protected:
    void showEvent(QShowEvent *zdarzenie) override;

private:
    void rysuj(QPrinter *drukarka);
    void pokazStan();
    DekoracjaStrony dekoracja() const;
    void przejdz(int strona);

    std::unique_ptr<QPrinter> m_drukarka;
};

/// The one report preview, created at start-up.
extern TfrmPreview *frmPreview;
