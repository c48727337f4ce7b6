#pragma once

// The chart window: one project's chart fitted into the window, a magnifier
// of the area under the mouse, a hand cursor and a hint over frames; a click
// on a frame opens the frame editor. It saves the project, opens another,
// and starts the exports. Created once at start-up; the start window's
// project commands hand it a project and show it modally.

#include "charts/Q_Projekt.h"

#include <QDialog>
#include <QImage>
#include <QRect>
#include <QThreadPool>
#include <QTimer>

#include <memory>

class PoleRysunku;
class RamkiDoRysowania;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TWywodPrzodkowForm : public QDialog
{
    Q_OBJECT

public:
    explicit TWywodPrzodkowForm(QWidget *rodzic = nullptr);
    ~TWywodPrzodkowForm() override;

    /// Takes a project to show (deleting the one held before), sets the view
    /// up for its template and empties the export dialog's file names.
    void OpenProject(std::unique_ptr<Q_Projekt> projekt);
    /// Marks the project as changed or saved; "Zapisz projekt" is enabled exactly when changed.
    void SetModified(bool zmieniony);
    /// Whether the project has changes that were not saved.
    bool Zmieniony() const { return m_zmieniony; }
    /// The project shown, or null before the first one.
    Q_Projekt *Projekt() const { return m_projekt.get(); }

    /// Takes the template's size and background picture and the caption from the project.
    void InitView();
    /// Draws the background picture fitted into the chart area and starts
    /// drawing it three times as large for the magnifier in PulaZdjec.
    void BuildBackground();
    /// Draws the frames anew over the clean bitmaps; with `przebuduj` the
    /// background first. Returns without waiting for pictures: the photos and
    /// the magnifier's template picture decode in PulaZdjec and each is drawn
    /// when ready (see CzekaNaZdjecia).
    void Redraw(bool przebuduj);
    /// Whether pictures of the chart shown are still to be drawn when decoded.
    bool CzekaNaZdjecia() const;
    /// Shows in the magnifier the area around a point of the chart.
    void UpdateMagnifier(QPoint punkt);

    /// The position in the template's frame list of the frame under a point of the chart, or -1.
    int PozycjaRamki(QPoint punkt) const;
    /// The hint for a point of the chart; empty when hints are off or no frame is there.
    QString Podpowiedz(QPoint punkt) const;

    /// After the chart area's size changed: the chart fitted anew unless it already is.
    void FormResize();
    /// Mouse over the chart: the hand cursor over a frame, and the magnifier.
    void PaintBoxRysMouseMove(QPoint punkt);
    /// Click on the chart: the frame editor for the frame there, then the frames drawn anew.
    void PaintBoxRysMouseDown(QPoint punkt);
    /// "Zapisz projekt": writes the project file; whether it was written.
    bool AdvGlowButtonZapiszClick();
    /// "Edytuj ustawienia  ...": the project's settings in the new-project
    /// dialog, then, when the proband allows and the user agrees, the chart
    /// filled anew from the data file.
    void EdytujUstawieniaClick();
    /// "Otwórz inny projekt ...": leaves this project (asking about changes) for one chosen from a file.
    void ZmeinProjekt();
    /// "Eksport do PDF ...": the chart as a one-page PDF with the options of the export dialog, then opened.
    void AdvGlowButtonOdp1Click();
    /// "Eksport do BMP, JPEG ...": the chart as a picture a quarter of the template's size, then shown.
    void AdvGlowButton1Click();
    /// "Pomoc": the same help as the start window's.
    void PomocHelp();
    /// "Zamknij": closes the window, asking about unsaved changes.
    void Zamknij();
    /// Whether the window may close now: asks "TXT_ZAMKNIJ_PROJEKT" about unsaved changes.
    bool FormClose();

    double SzerokoscSzablonu = 0;
    double WysokoscSzablonu = 0;
    QRect ObszarSzablonu;
    QString PlikObrazuTla;   ///< the background picture of the project's template and variant
    double SkalaEkranu = 1;  ///< shown chart pixels per template pixel
    double SkalaLupy = 1;    ///< shown chart pixels per magnifier bitmap pixel
    bool Zbudowany = false;  ///< the bitmaps were built for the project held
    QImage BitmapaRobocza;   ///< the chart area: background and frames
    QImage BitmapaCzysta;    ///< the chart area: background alone
    QImage BitmapaRobocza3;  ///< three times the shown chart: background and frames
    QImage BitmapaCzysta3;   ///< three times the shown chart: background alone
    QThreadPool PulaZdjec;   ///< decodes the photos of the chart shown and makes the magnifier's bitmaps

    QWidget *PanelBack = nullptr;
    PoleRysunku *PaintBoxRys = nullptr;
    PoleRysunku *PaintBox2 = nullptr;  ///< magnifier of the area under the mouse
    QLabel *HTMLStaticText2 = nullptr;  ///< "Powiększenie wskazanego obszaru": magnifier title
    QPushButton *AdvGlowButtonZapisz = nullptr;
    QPushButton *AdvGlowButton6 = nullptr;     ///< "Edytuj ustawienia  ..."
    QPushButton *AdvGlowButton4 = nullptr;     ///< "Eksport do PDF ..."
    QPushButton *AdvGlowButton1 = nullptr;     ///< "Eksport do BMP, JPEG ..."
    QPushButton *AdvGlowButton2 = nullptr;     ///< "Otwórz inny projekt ..."
    QPushButton *AdvGlowButtonOdp1 = nullptr;  ///< "Pomoc"
    QPushButton *AdvGlowButton3 = nullptr;     ///< "Zamknij"
    QCheckBox *AdvOfficeCheckBoxShowHints = nullptr;

public Q_SLOTS:
    /// Closes only when FormClose allows it (Esc, the close box and "Zamknij" all come here).
    void reject() override;

protected:
    void showEvent(QShowEvent *zdarzenie) override;
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    QWidget *zbudujKolumne();
    /// Sets the view up for the project held and empties the export file names.
    void przyjmijProjekt();
    /// Lays the frames out for both bitmaps anew and starts decoding their photos.
    void rysujRamki();
    /// Draws the frames over the clean bitmaps with the photos ready so far.
    void narysujRamki();
    /// Draws what was made since the last drawing: photos where they lie,
    /// the magnifier's bitmaps with their frames.
    void dorysujZdjecia();
    /// Looks for pictures decoded meanwhile while some are still to come.
    void czekajNaZdjecia();
    /// Drops the frames drawn and the magnifier's picture to come, leaving
    /// what was still to decode undecoded.
    void porzucRamki();
    /// Starts looking, once after the window shows a project handed to it,
    /// for photos that cannot be shown; the files are probed off this thread.
    void zglosNiedostepneZdjecia();
    /// Tells which photos cannot be shown once the probe has answered.
    void pokazNiedostepneZdjecia();
    /// Asks for the export's options on a page of the export dialog, the file
    /// proposed from the project file with an extension; whether confirmed.
    bool zapytajOEksport(int strona, QLineEdit *plik, const QString &rozszerzenie);
    /// Shows the hint for a help event over the chart; false to let it pass.
    bool pokazPodpowiedz(QEvent *zdarzenie);

    static constexpr int OpoznieniePrzebudowyMs = 100;
    static constexpr int OdstepZdjecMs = 40;

    std::unique_ptr<Q_Projekt> m_projekt;
    QTimer m_przebudowa;  ///< rebuilds the bitmaps once a resize settles
    bool m_zmieniony = false;
    QRect m_lupa;  ///< the part of BitmapaRobocza3 that the magnifier shows
    std::unique_ptr<RamkiDoRysowania> m_ramki;   ///< the frames of BitmapaRobocza
    std::unique_ptr<RamkiDoRysowania> m_ramki3;  ///< the frames of BitmapaRobocza3
    struct TloLupy;
    std::shared_ptr<TloLupy> m_tloLupy;  ///< the magnifier's bitmaps while they are made
    QTimer m_zdjecia;       ///< looks for pictures decoded meanwhile
    bool m_zglosZdjecia = false;  ///< the project handed over has not been checked for its photos
    struct SprawdzenieZdjec;
    std::shared_ptr<SprawdzenieZdjec> m_sprawdzenie;  ///< the probe of the project shown, while it runs
    QTimer m_zegarSprawdzenia;  ///< looks for the probe's answer
};

/// The one chart window, created at start-up.
extern TWywodPrzodkowForm *WywodPrzodkowForm;
