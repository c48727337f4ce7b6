/*
 * Shows a project's chart beside a magnifier of it and runs the project's commands: saving,
 * editing settings, exporting and opening another project. Two bitmap pairs back the drawing:
 * BitmapaCzysta and BitmapaRobocza at the panel's size, and BitmapaCzysta3 and BitmapaRobocza3 at
 * PowiekszenieLupy times that. In each pair the clean bitmap holds the template picture and the
 * working one a copy with the frames drawn on it. Redraw(true) runs BuildBackground, which makes
 * the screen bitmap at once and the magnifier's in PulaZdjec; rysujRamki then builds the frame
 * sets, and the m_zdjecia timer adds photos and the magnifier background as other threads finish
 * them. A second timer collects a background probe of unreachable photos, reported once for each
 * opened project after the window shows it.
 */
#include "app/TWywodPrzodkowForm.h"

#include "app/EdycjaRamki.h"
#include "charts/EksportObrazu.h"
#include "app/EksportWywodu.h"
#include "model/Globals.h"
#include "platform/KnownFolders.h"
#include "app/Komunikaty.h"
#include "charts/ObrazySzablonow.h"
#include "app/ObslugaBledow.h"
#include "app/OknaProgramu.h"
#include "app/PoleRysunku.h"
#include "charts/PomocnikiZdjec.h"
#include "app/ProjektWywodu.h"
#include "charts/RysownikWywodu.h"
#include "app/TFormEdycjaDanych.h"
#include "app/TFormPwiekszenie.h"
#include "app/TFormUstawieniaVX.h"
#include "app/TFormWyborTestuVX.h"
#include "app/TFormZadaniaForm.h"
#include "app/WidokWywodu.h"
#include "app/WygladOkien.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMutex>
#include <QPainter>
#include <QPushButton>
#include <QThread>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>
#include <optional>
#include <utility>

TWywodPrzodkowForm *WywodPrzodkowForm = nullptr;

/// The magnifier's bitmaps, made in a thread of PulaZdjec and taken by the window once ready.
struct TWywodPrzodkowForm::TloLupy
{
    QMutex mutex;
    std::optional<std::pair<QImage, QImage>> bitmapy;  ///< clean, and its copy to draw the frames on
    std::atomic<bool> porzucone{false};  ///< no longer wanted: not made when not begun

    // Takes and clears under the lock, so each result is taken once; it is nullopt until the
    // thread has stored its bitmaps.
    std::optional<std::pair<QImage, QImage>> wez()
    {
        const QMutexLocker blokada(&mutex);
        return std::exchange(bitmapy, std::nullopt);
    }

    /// Gives up the bitmaps to come.
    static void porzuc(std::shared_ptr<TloLupy> &stan)
    {
        // The task keeps its own shared pointer, so the state outlives this reset. A task that has
        // already begun still stores its bitmaps, but nobody takes them.
        if (stan)
            stan->porzucone = true;
        stan.reset();
    }
};

namespace {

/// The templates folder of the start window (the program's own when there is none).
QString folderSzablonow()
{
    return FormZadaniaForm ? FormZadaniaForm->FolderSzablonow : KnownFolders::templatesFolder();
}

/// Shows an exported picture in a new photo viewer that frees itself when closed.
void pokazEksport(const QString &plik)
{
    auto *podglad = new TFormPwiekszenie;
    podglad->UstawDlaEksportu();
    // A viewer whose picture fails to open is never shown, so it is deleted here.
    if (podglad->OpenPicture(plik, QString(), QString()))
        podglad->exec();
    else
        delete podglad;
}

/// Makes the working bitmap the clean one again: in its own memory when it
/// has the size, since allocating a bitmap as large as the magnifier's anew
/// takes long.
void odnowBitmape(QImage &robocza, const QImage &czysta)
{
    // A fresh copy is made when the clean bitmap is null, when the size or format differs (as
    // after a resize), or when the working bitmap's data is shared with another image.
    if (czysta.isNull() || robocza.size() != czysta.size() || robocza.format() != czysta.format()
        || !robocza.isDetached()) {
        robocza = czysta.copy();
        return;
    }
    QPainter p(&robocza);
    // Source mode replaces every pixel instead of blending, so the frames drawn before disappear.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(0, 0), czysta);
}

/// A white picture of a size, or a null one for an empty size.
QImage biala(QSize rozmiar)
{
    // Callers test the result with isNull to skip drawing for an empty size.
    if (rozmiar.isEmpty())
        return {};
    QImage obraz(rozmiar, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    return obraz;
}

} // namespace

TWywodPrzodkowForm::TWywodPrzodkowForm(QWidget *rodzic)
    : QDialog(rodzic)
{
    UstawWygladOkna(this, QSize(984, 564));
    // The window is sizeable: the layout sets how small it may get.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);

    // A resize rebuilds the bitmaps once the sizes stop changing: drawing a
    // large template picture anew for every step of a drag would lag behind it.
    m_przebudowa.setSingleShot(true);
    // Each Resize of the panel restarts this single-shot timer in eventFilter, so FormResize runs
    // once, after the last resize.
    m_przebudowa.setInterval(OpoznieniePrzebudowyMs);
    connect(&m_przebudowa, &QTimer::timeout, this, &TWywodPrzodkowForm::FormResize);
    // Photos decode in other threads; the frames are drawn again as they come.
    // One core is left to the window, so that it answers while they decode.
    PulaZdjec.setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
    // Both timers poll at the same interval; each is stopped once it has nothing left to wait for.
    m_zdjecia.setInterval(OdstepZdjecMs);
    connect(&m_zdjecia, &QTimer::timeout, this, &TWywodPrzodkowForm::dorysujZdjecia);
    m_zegarSprawdzenia.setInterval(OdstepZdjecMs);
    connect(&m_zegarSprawdzenia, &QTimer::timeout, this, &TWywodPrzodkowForm::pokazNiedostepneZdjecia);

    PanelBack = new QWidget;
    PanelBack->setAutoFillBackground(true);
    PaintBoxRys = new PoleRysunku(PanelBack);
    PaintBoxRys->setMouseTracking(true);
    // The filter tests both widgets: installed once both exist, since adding
    // a child already sends the panel events.
    PanelBack->installEventFilter(this);
    PaintBoxRys->installEventFilter(this);
    // When the working bitmap is null nothing is drawn, and the panel's own background shows.
    PaintBoxRys->Rysuj = [this](QPainter &p) {
        if (!BitmapaRobocza.isNull())
            p.drawImage(QPoint(0, 0), BitmapaRobocza);
    };
    connect(PaintBoxRys, &PoleRysunku::Ruch, this, &TWywodPrzodkowForm::PaintBoxRysMouseMove);
    connect(PaintBoxRys, &PoleRysunku::Nacisniecie, this,
            [this](QPoint punkt) { PaintBoxRysMouseDown(punkt); });

    auto *uklad = new QHBoxLayout(this);
    uklad->setContentsMargins(6, 6, 6, 6);
    uklad->addWidget(PanelBack, 1);
    uklad->addWidget(zbudujKolumne());
    resize(984, 564);
    // Needs AdvGlowButtonZapisz, which zbudujKolumne has created by this point.
    SetModified(false);
}

TWywodPrzodkowForm::~TWywodPrzodkowForm()
{
    // Only the photos being decoded now are waited for, by the pool going.
    porzucRamki();
    // clear drops the tasks still queued, so they never start.
    PulaZdjec.clear();
}

QWidget *TWywodPrzodkowForm::zbudujKolumne()
{
    auto *kolumna = new QWidget;
    kolumna->setFixedWidth(258);

    HTMLStaticText2 = new QLabel(QStringLiteral("Powiększenie wskazanego obszaru"));
    HTMLStaticText2->setAlignment(Qt::AlignCenter);
    // raised frame around the magnifier PaintBox2
    auto *panel3 = new QFrame;
    panel3->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel3->setFixedSize(252, 193);
    PaintBox2 = new PoleRysunku;
    // The region m_lupa of the magnifier bitmap is copied unscaled to the box's corner; white
    // shows until the magnifier background arrives.
    PaintBox2->Rysuj = [this](QPainter &p) {
        p.fillRect(PaintBox2->rect(), Qt::white);
        if (!BitmapaRobocza3.isNull() && !m_lupa.isNull())
            p.drawImage(QPoint(0, 0), BitmapaRobocza3, m_lupa);
    };
    auto *lupa = new QVBoxLayout(panel3);
    lupa->setContentsMargins(5, 5, 5, 5);
    lupa->addWidget(PaintBox2);

    // A null command leaves the button unconnected. The save button is wired separately, because
    // AdvGlowButtonZapiszClick returns bool and does not fit this member-pointer type.
    const auto przycisk = [this](const QString &tekst, void (TWywodPrzodkowForm::*polecenie)()) {
        auto *p = new QPushButton(tekst);
        p->setAutoDefault(false);
        if (polecenie)
            connect(p, &QPushButton::clicked, this, Chroniony([this, polecenie] { (this->*polecenie)(); }));
        return p;
    };
    AdvGlowButtonZapisz = przycisk(QStringLiteral("Zapisz projekt"), nullptr);
    connect(AdvGlowButtonZapisz, &QPushButton::clicked, this, [this] { AdvGlowButtonZapiszClick(); });
    AdvGlowButton6 = przycisk(QStringLiteral("Edytuj ustawienia  ..."), &TWywodPrzodkowForm::EdytujUstawieniaClick);
    AdvGlowButton4 = przycisk(QStringLiteral("Eksport do PDF ..."), &TWywodPrzodkowForm::AdvGlowButtonOdp1Click);
    AdvGlowButton1 = przycisk(QStringLiteral("Eksport do BMP, JPEG ..."), &TWywodPrzodkowForm::AdvGlowButton1Click);
    AdvGlowButton2 = przycisk(QStringLiteral("Otwórz inny projekt ..."), &TWywodPrzodkowForm::ZmeinProjekt);
    AdvGlowButtonOdp1 = przycisk(QStringLiteral("Pomoc"), &TWywodPrzodkowForm::PomocHelp);
    AdvGlowButton3 = przycisk(QStringLiteral("Zamknij"), &TWywodPrzodkowForm::Zamknij);
    AdvOfficeCheckBoxShowHints = new QCheckBox(QStringLiteral("Pokaż podpowiedzi"));
    // Hints start switched on.
    AdvOfficeCheckBoxShowHints->setChecked(true);

    auto *uklad = new QVBoxLayout(kolumna);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(HTMLStaticText2);
    uklad->addWidget(panel3, 0, Qt::AlignHCenter);
    uklad->addSpacing(6);
    for (QPushButton *p : {AdvGlowButtonZapisz, AdvGlowButton6, AdvGlowButton4, AdvGlowButton1})
        uklad->addWidget(p);
    uklad->addSpacing(30);
    for (QPushButton *p : {AdvGlowButton2, AdvGlowButtonOdp1, AdvGlowButton3})
        uklad->addWidget(p);
    uklad->addStretch(1);
    uklad->addWidget(AdvOfficeCheckBoxShowHints);
    return kolumna;
}

// What the probe of a project's photos hands back to the window.
struct TWywodPrzodkowForm::SprawdzenieZdjec
{
    QMutex mutex;
    std::optional<PominieteZdjecia> niedostepne;
};

void TWywodPrzodkowForm::OpenProject(std::unique_ptr<Q_Projekt> projekt)
{
    // Dropping the pointer leaves the running probe writing into its own copy, and that answer is
    // never read.
    m_sprawdzenie.reset(); // an earlier project's answer is not told
    m_projekt = std::move(projekt);
    // InitView clears the bitmaps and sets Zbudowany to false, so the next showEvent, or the
    // caller's Redraw(true), builds the view again.
    przyjmijProjekt();
    // Told once the window shows it (at once when it already does).
    m_zglosZdjecia = true;
    if (isVisible())
        QTimer::singleShot(0, this, &TWywodPrzodkowForm::zglosNiedostepneZdjecia);
}

void TWywodPrzodkowForm::zglosNiedostepneZdjecia()
{
    if (!m_zglosZdjecia || !m_projekt)
        return;
    // The flag is cleared first, so another showEvent does not start a second probe.
    m_zglosZdjecia = false;
    // Reading 63 headers would hold the window: the global pool probes them,
    // holding only the paths and what it answers into.
    auto sprawdzenie = std::make_shared<SprawdzenieZdjec>();
    m_sprawdzenie = sprawdzenie;
    QThreadPool::globalInstance()->start([sprawdzenie, zdjecia = ZdjeciaRamek(*m_projekt)] {
        PominieteZdjecia niedostepne = Niedostepne(zdjecia);
        const QMutexLocker blokada(&sprawdzenie->mutex);
        sprawdzenie->niedostepne = std::move(niedostepne);
    });
    // The timer polls pokazNiedostepneZdjecia until the answer is taken.
    m_zegarSprawdzenia.start();
}

void TWywodPrzodkowForm::pokazNiedostepneZdjecia()
{
    std::optional<PominieteZdjecia> niedostepne;
    if (m_sprawdzenie) {
        const QMutexLocker blokada(&m_sprawdzenie->mutex);
        niedostepne = std::move(m_sprawdzenie->niedostepne);
    }
    // A pending probe with no answer yet waits for the next tick. With no probe at all, as after
    // OpenProject reset it, the timer stops and nothing is reported.
    if (m_sprawdzenie && !niedostepne)
        return;
    m_zegarSprawdzenia.stop();
    m_sprawdzenie.reset();
    if (niedostepne)
        ZglosNiedostepneZdjecia(*niedostepne);
}

void TWywodPrzodkowForm::przyjmijProjekt()
{
    InitView();
    // Each project's exports start from names derived from its own file.
    if (FormUstawieniaVX) {
        FormUstawieniaVX->AdvEditPlikPDF->clear();
        FormUstawieniaVX->AdvEditJPEG->clear();
    }
}

void TWywodPrzodkowForm::SetModified(bool zmieniony)
{
    m_zmieniony = zmieniony;
    // The save button is enabled only while there are unsaved changes.
    AdvGlowButtonZapisz->setEnabled(zmieniony);
}

void TWywodPrzodkowForm::InitView()
{
    // The frame sets and the magnifier task are dropped first, so no arriving photo draws into
    // bitmaps of the previous project.
    porzucRamki();
    BitmapaRobocza = QImage();
    BitmapaCzysta = QImage();
    Zbudowany = false;
    if (!m_projekt)
        return;
    const Q_Szablon &szablon = m_projekt->SzablonProjektu;
    SzerokoscSzablonu = szablon.Width;
    WysokoscSzablonu = szablon.Height;
    ObszarSzablonu = QRect(0, 0, szablon.Width, szablon.Height);
    {
        const BusyCursor zajety;
        PlikObrazuTla = PlikTla(szablon, m_projekt->Tlo, false);
    }
    // A placeholder: BuildBackground computes the real scale from the panel's size.
    SkalaLupy = 1.0;
    setWindowTitle(gJezyk.Pobierz(QStringLiteral("TXT_PROJEKT")) + QStringLiteral(": [ ") + m_projekt->Name
                   + QStringLiteral(" ]"));
}

void TWywodPrzodkowForm::BuildBackground()
{
    const BusyCursor zajety;
    // With the magnifier bitmaps null, the magnifier shows only white until dorysujZdjecia
    // installs the bitmaps from the thread.
    BitmapaCzysta = BitmapaCzysta3 = BitmapaRobocza3 = QImage();
    m_lupa = QRect();
    const QSize obszar = PanelBack->size();
    BitmapaCzysta = biala(obszar);
    QRect narysowany;
    if (!BitmapaCzysta.isNull()) {
        QPainter p(&BitmapaCzysta);
        // narysowany receives the rectangle the picture took, and PolePodgladu places the drawing
        // widget over it. With no bitmap, that rectangle stays empty.
        RysujZdjecieDopasowane(p, QRect(QPoint(0, 0), obszar), PlikObrazuTla, true, true, nullptr, &narysowany);
    }
    PaintBoxRys->setGeometry(PolePodgladu(obszar, narysowany.size()));
    // This is the scale from template units to screen pixels, used to place hints; a template
    // width of zero gives 1.0.
    SkalaEkranu = SzerokoscSzablonu > 0 ? PaintBoxRys->width() / SzerokoscSzablonu : 1.0;

    // The template picture three times as large takes long to decode, and
    // bitmaps that large long to allocate: both are made in PulaZdjec.
    const QSize lupa = PaintBoxRys->size() * PowiekszenieLupy;
    SkalaLupy = ::SkalaLupy(PaintBoxRys->width(), lupa.width());
    // Any magnifier background still being made for an earlier size is abandoned before a new one
    // is asked for.
    TloLupy::porzuc(m_tloLupy);
    if (lupa.isEmpty())
        return;
    m_tloLupy = std::make_shared<TloLupy>();
    PulaZdjec.start([stan = m_tloLupy, plik = PlikObrazuTla, lupa] {
        // Abandoned before it began, the task does no work.
        if (stan->porzucone)
            return;
        QImage czysta = biala(lupa);
        {
            QPainter p(&czysta);
            RysujZdjecieDopasowane(p, czysta.rect(), plik, false, false);
        }
        // The working copy is also made in the thread, so the window's thread never allocates the
        // large bitmap.
        QImage robocza = czysta.copy();
        const QMutexLocker blokada(&stan->mutex);
        stan->bitmapy = {std::move(czysta), std::move(robocza)};
    });
}

void TWywodPrzodkowForm::Redraw(bool przebuduj)
{
    if (!m_projekt)
        return;
    // With przebuduj false only the frames are drawn again, on the existing background, as after a
    // frame is edited.
    if (przebuduj) {
        BuildBackground();
        Zbudowany = true;
    }
    rysujRamki();
}

bool TWywodPrzodkowForm::CzekaNaZdjecia() const
{
    // True while the photo timer runs, that is, while czekajNaZdjecia last found something still
    // to come.
    return m_zdjecia.isActive();
}

void TWywodPrzodkowForm::rysujRamki()
{
    // A photo the frames before showed at the same size stays until it is decoded anew.
    const auto ramki = [this](int szerokoscWykresu, const RamkiDoRysowania *poprzednie) {
        // No frame set is built for a width of zero or a template width of zero; the screen set
        // gets width zero while BitmapaCzysta is null.
        return szerokoscWykresu <= 0 || SzerokoscSzablonu <= 0
            ? nullptr
            : std::make_unique<RamkiDoRysowania>(*m_projekt, szerokoscWykresu / SzerokoscSzablonu, QTransform(),
                                                 QTransform(), &PulaZdjec, poprzednie);
    };
    // The old sets are still alive while the new ones are built from them, and only then are they
    // replaced.
    std::unique_ptr<RamkiDoRysowania> nowe = ramki(BitmapaCzysta.isNull() ? 0 : PaintBoxRys->width(), m_ramki.get());
    // The magnifier set is built even before its background arrives; dorysujZdjecia draws it once
    // the background is there.
    std::unique_ptr<RamkiDoRysowania> nowe3 = ramki(PaintBoxRys->width() * PowiekszenieLupy, m_ramki3.get());
    m_ramki = std::move(nowe);
    m_ramki3 = std::move(nowe3);
    narysujRamki();
}

void TWywodPrzodkowForm::narysujRamki()
{
    odnowBitmape(BitmapaRobocza, BitmapaCzysta);
    // While BitmapaCzysta3 is null, BitmapaRobocza3 becomes null too and is skipped below.
    odnowBitmape(BitmapaRobocza3, BitmapaCzysta3);
    for (const auto &[bitmapa, ramki] : {std::pair{&BitmapaRobocza, m_ramki.get()}, {&BitmapaRobocza3, m_ramki3.get()}}) {
        if (!ramki || bitmapa->isNull())
            continue;
        QPainter p(bitmapa);
        ramki->rysujGotowe(p);
    }
    PaintBoxRys->update();
    PaintBox2->update();
    // Starts the photo timer if something is still to come, or stops it if nothing is.
    czekajNaZdjecia();
}

void TWywodPrzodkowForm::dorysujZdjecia()
{
    if (std::optional<std::pair<QImage, QImage>> bitmapy = m_tloLupy ? m_tloLupy->wez() : std::nullopt) {
        // Clearing m_tloLupy tells czekajNaZdjecia that the magnifier background no longer needs
        // waiting for.
        m_tloLupy.reset();
        BitmapaCzysta3 = std::move(bitmapy->first);
        BitmapaRobocza3 = std::move(bitmapy->second);
        if (m_ramki3) {
            QPainter p(&BitmapaRobocza3);
            m_ramki3->rysujGotowe(p);
        }
        PaintBox2->update();
    }
    // Only where photos came: drawing every frame again each time would keep the window busy.
    if (m_ramki && !BitmapaRobocza.isNull()) {
        QPainter p(&BitmapaRobocza);
        // dorysujNowe returns the rectangle it changed, and only that part is repainted; an empty
        // rectangle repaints nothing.
        PaintBoxRys->update(m_ramki->dorysujNowe(p, BitmapaCzysta));
    }
    if (m_ramki3 && !BitmapaRobocza3.isNull()) {
        QPainter p(&BitmapaRobocza3);
        if (!m_ramki3->dorysujNowe(p, BitmapaCzysta3).isEmpty())
            PaintBox2->update();
    }
    czekajNaZdjecia();
}

void TWywodPrzodkowForm::czekajNaZdjecia()
{
    // The window waits while the magnifier background is pending or while any frame set has photos
    // not yet shown.
    const bool czeka = m_tloLupy || (m_ramki && !m_ramki->wszystkiePokazane())
        || (m_ramki3 && !m_ramki3->wszystkiePokazane());
    if (!czeka)
        m_zdjecia.stop();
    else if (!m_zdjecia.isActive())
        m_zdjecia.start();
}

void TWywodPrzodkowForm::porzucRamki()
{
    m_zdjecia.stop();
    m_ramki.reset();
    m_ramki3.reset();
    TloLupy::porzuc(m_tloLupy);
}

void TWywodPrzodkowForm::UpdateMagnifier(QPoint punkt)
{
    // ObszarLupy uses SkalaLupy to map the mouse point on the chart to a region of the magnifier
    // bitmap the size of its box.
    m_lupa = ObszarLupy(punkt, SkalaLupy, PaintBox2->size());
    PaintBox2->update();
}

int TWywodPrzodkowForm::PozycjaRamki(QPoint punkt) const
{
    // Gives -1 when there is no project or no frame under the point.
    return m_projekt ? RamkaPodPunktem(m_projekt->SzablonProjektu, punkt, PaintBoxRys->width()) : -1;
}

QString TWywodPrzodkowForm::Podpowiedz(QPoint punkt) const
{
    if (!AdvOfficeCheckBoxShowHints->isChecked())
        return {};
    const int pozycja = PozycjaRamki(punkt);
    if (pozycja < 0)
        return {};
    const bool obiekt = JestObiektem(m_projekt->SzablonProjektu.PobierzRamke(pozycja).Id);
    return gJezyk.Pobierz(obiekt ? QStringLiteral("TXT_HINT_OBIEKT") : QStringLiteral("TXT_HINT_OSOBA"));
}

bool TWywodPrzodkowForm::pokazPodpowiedz(QEvent *zdarzenie)
{
    // Returning false lets the tooltip event go on to PaintBoxRys unchanged.
    if (!AdvOfficeCheckBoxShowHints->isChecked())
        return false;
    const auto *pomoc = static_cast<QHelpEvent *>(zdarzenie);
    const QString tekst = Podpowiedz(pomoc->pos());
    if (tekst.isEmpty()) {
        QToolTip::hideText();
        // Consuming the event with no text hides any hint that is showing.
        zdarzenie->ignore();
        return true;
    }
    // The hint lasts while the mouse stays over the same frame, so its text follows the frame.
    const Q_Ramka ramka = m_projekt->SzablonProjektu.PobierzRamke(PozycjaRamki(pomoc->pos()));
    // The mouse point goes into template units, and the chosen rectangle comes back through
    // SkalaEkranu. For example, rectangle 100,50,40,20 at a scale of 0.5 becomes 50,25,20,10 on
    // the screen, rounded outwards.
    const QPoint t = PunktSzablonu(pomoc->pos(), PaintBoxRys->width(), SzerokoscSzablonu);
    const QRect obszar = ramka.TekstZawiera(t.x(), t.y()) ? ramka.ProstokatTekstu() : ramka.ProstokatDrugi();
    const QRect naEkranie = QRectF(obszar.x() * SkalaEkranu, obszar.y() * SkalaEkranu, obszar.width() * SkalaEkranu,
                                   obszar.height() * SkalaEkranu).toAlignedRect();
    QToolTip::showText(pomoc->globalPos(), tekst, PaintBoxRys, naEkranie);
    return true;
}

void TWywodPrzodkowForm::PaintBoxRysMouseMove(QPoint punkt)
{
    PaintBoxRys->setCursor(PozycjaRamki(punkt) >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    UpdateMagnifier(punkt);
}

void TWywodPrzodkowForm::PaintBoxRysMouseDown(QPoint punkt)
{
    const int pozycja = PozycjaRamki(punkt);
    if (pozycja < 0 || !FormEdycjaDanych)
        return;
    const auto edytor = [](EdycjaRamki &edycja) { return FormEdycjaDanych->Edytuj(edycja); };
    // The project remembers what the user answered about a web photo when it opened.
    const auto pobierz = [this](const QString &odnosnik) { return m_projekt->PlikZdjecia(odnosnik); };
    // Only an edit that reports a change marks the project modified; the frames are drawn again
    // either way.
    if (EdytujRamke(*m_projekt, pozycja, edytor, pobierz))
        SetModified(true);
    Redraw(false);
}

bool TWywodPrzodkowForm::AdvGlowButtonZapiszClick()
{
    // With no project, or a failed save, the modified state stays and FormClose learns of the
    // failure through false.
    if (!m_projekt || !ZapiszProjekt(*m_projekt))
        return false;
    SetModified(false);
    return true;
}

void TWywodPrzodkowForm::ZmeinProjekt()
{
    // The current project may be saved, or the user may refuse to leave it; a refusal keeps it
    // open.
    if (!FormClose())
        return;
    // The start window's open request is copied; without the start window an empty request is
    // used.
    FileDialogRequest zadanie = FormZadaniaForm ? FormZadaniaForm->OpenDialog2 : FileDialogRequest{};
    zadanie.startFolder = gFolderProjektow;
    const QString plik = uiServices().openFileName(zadanie);
    if (plik.isEmpty())
        return;
    std::unique_ptr<Q_Projekt> projekt = WczytajProjekt(plik, folderSzablonow());
    if (!projekt) {
        PokazKomunikat(QStringLiteral("BLAD_WCZYTANIA_PROJEKTU"), plik, MessageKind::Error);
        return;
    }
    OpenProject(std::move(projekt));
    SetModified(false);
    // The window is already showing, so showEvent will not rebuild the view; it is rebuilt here.
    Redraw(true);
}

void TWywodPrzodkowForm::EdytujUstawieniaClick()
{
    if (!m_projekt || !FormWyborTestuVX || !FormZadaniaForm)
        return;
    // The proband from before the edit is kept, so the data is reloaded only when PrzeladowacDane
    // finds the change calls for it.
    const int staryProbant = m_projekt->ProbantID;
    if (!FormWyborTestuVX->EdytujProjekt(*m_projekt))
        return;
    // The dialog offers only the built-in templates.
    if (std::optional<Q_Szablon> szablon = SzablonWbudowany(m_projekt->Szablon, folderSzablonow()))
        m_projekt->SzablonProjektu = std::move(*szablon);
    SetModified(true);
    if (PrzeladowacDane(staryProbant, m_projekt->ProbantID)) {
        const BusyCursor zajety;
        WypelnianieZDanych(FormZadaniaForm->Dane).WypelnijPonownie(*m_projekt);
    }
    // Resets the view and the caption, and clears the export names, so they follow a renamed
    // project file.
    przyjmijProjekt();
    Redraw(true);
}

bool TWywodPrzodkowForm::zapytajOEksport(int strona, QLineEdit *plik, const QString &rozszerzenie)
{
    // Callers have already checked FormUstawieniaVX. An empty file name gets the project file's
    // name with the export's extension.
    FormUstawieniaVX->SetupPage(strona);
    if (plik->text().isEmpty())
        plik->setText(ZamienRozszerzenie(m_projekt->PlikProjektu, rozszerzenie));
    return FormUstawieniaVX->exec() == QDialog::Accepted;
}

void TWywodPrzodkowForm::AdvGlowButtonOdp1Click()
{
    if (!m_projekt || !FormUstawieniaVX)
        return;
    TFormUstawieniaVX &dialog = *FormUstawieniaVX;
    if (!zapytajOEksport(2, dialog.AdvEditPlikPDF, QStringLiteral(".pdf")))
        return;
    // The options are read only after OK, so they are the ones the dialog left.
    const OpcjeEksportuPdf opcje{dialog.AdvEditPlikPDF->text(), dialog.PapierA4(), dialog.Margines(),
                                 dialog.AdvEditHaslo->text()};
    EksportujPdfWywodu(*m_projekt, PlikObrazuTla, opcje);
}

void TWywodPrzodkowForm::AdvGlowButton1Click()
{
    if (!m_projekt || !FormUstawieniaVX)
        return;
    QLineEdit *plik = FormUstawieniaVX->AdvEditJPEG;
    if (zapytajOEksport(3, plik, QStringLiteral(".jpeg")))
        EksportujObrazWywodu(*m_projekt, PlikObrazuTla, plik->text(), pokazEksport);
}

void TWywodPrzodkowForm::PomocHelp()
{
    if (FormZadaniaForm)
        FormZadaniaForm->Pomoc2Click();
}

void TWywodPrzodkowForm::Zamknij()
{
    close();
}

bool TWywodPrzodkowForm::FormClose()
{
    // MoznaPorzucicProjekt gets the save as a callback and uses its bool to learn whether the save
    // succeeded.
    return MoznaPorzucicProjekt(m_zmieniony, [this] { return AdvGlowButtonZapiszClick(); });
}

// Escape and the title bar's close reach here through QDialog; when FormClose refuses, the window
// stays open.
void TWywodPrzodkowForm::reject()
{
    if (FormClose())
        QDialog::reject();
}

void TWywodPrzodkowForm::FormResize()
{
    // A resize that ends at the size already built rebuilds nothing.
    if (!Zbudowany || BitmapaCzysta.size() != PanelBack->size())
        Redraw(true);
}

void TWywodPrzodkowForm::showEvent(QShowEvent *zdarzenie)
{
    QDialog::showEvent(zdarzenie);
    // The first showing builds the bitmaps, now that the panel has its size.
    if (!Zbudowany)
        Redraw(true);
    if (m_zglosZdjecia)
        QTimer::singleShot(0, this, &TWywodPrzodkowForm::zglosNiedostepneZdjecia);
}

bool TWywodPrzodkowForm::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    // Panel resizes only restart the rebuild timer; tooltip events on the drawing go to
    // pokazPodpowiedz, whose result decides whether they are consumed.
    if (obiekt == PanelBack && zdarzenie->type() == QEvent::Resize)
        m_przebudowa.start();
    else if (obiekt == PaintBoxRys && zdarzenie->type() == QEvent::ToolTip)
        return pokazPodpowiedz(zdarzenie);
    return QDialog::eventFilter(obiekt, zdarzenie);
}
