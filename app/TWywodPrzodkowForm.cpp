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
#include <QPainter>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

TWywodPrzodkowForm *WywodPrzodkowForm = nullptr;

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
    if (podglad->OpenPicture(plik, QString(), QString()))
        podglad->exec();
    else
        delete podglad;
}

/// A white picture of a size, or a null one for an empty size.
QImage biala(QSize rozmiar)
{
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
    m_przebudowa.setInterval(OpoznieniePrzebudowyMs);
    connect(&m_przebudowa, &QTimer::timeout, this, &TWywodPrzodkowForm::FormResize);
    // Photos decode in other threads; the frames are drawn again as they come.
    m_zdjecia.setInterval(OdstepZdjecMs);
    connect(&m_zdjecia, &QTimer::timeout, this, [this] {
        const int gotowe = (m_ramki ? m_ramki->gotowe() : 0) + (m_ramki3 ? m_ramki3->gotowe() : 0);
        if (gotowe != m_narysowane)
            narysujRamki();
    });

    PanelBack = new QWidget;
    PanelBack->setAutoFillBackground(true);
    PaintBoxRys = new PoleRysunku(PanelBack);
    PaintBoxRys->setMouseTracking(true);
    // The filter tests both widgets: installed once both exist, since adding
    // a child already sends the panel events.
    PanelBack->installEventFilter(this);
    PaintBoxRys->installEventFilter(this);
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
    SetModified(false);
}

TWywodPrzodkowForm::~TWywodPrzodkowForm()
{
    // Only the photos being decoded now are waited for, by the pool going.
    porzucRamki();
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
    PaintBox2->Rysuj = [this](QPainter &p) {
        p.fillRect(PaintBox2->rect(), Qt::white);
        if (!BitmapaRobocza3.isNull() && !m_lupa.isNull())
            p.drawImage(QPoint(0, 0), BitmapaRobocza3, m_lupa);
    };
    auto *lupa = new QVBoxLayout(panel3);
    lupa->setContentsMargins(5, 5, 5, 5);
    lupa->addWidget(PaintBox2);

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

void TWywodPrzodkowForm::OpenProject(std::unique_ptr<Q_Projekt> projekt)
{
    m_projekt = std::move(projekt);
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
    m_zglosZdjecia = false;
    ZglosNiedostepneZdjecia(*m_projekt);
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
    AdvGlowButtonZapisz->setEnabled(zmieniony);
}

void TWywodPrzodkowForm::InitView()
{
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
    SkalaLupy = 1.0;
    setWindowTitle(gJezyk.Pobierz(QStringLiteral("TXT_PROJEKT")) + QStringLiteral(": [ ") + m_projekt->Name
                   + QStringLiteral(" ]"));
}

void TWywodPrzodkowForm::BuildBackground()
{
    const BusyCursor zajety;
    BitmapaRobocza = BitmapaCzysta = BitmapaRobocza3 = BitmapaCzysta3 = QImage();
    m_lupa = QRect();
    const QSize obszar = PanelBack->size();
    BitmapaCzysta = biala(obszar);
    QRect narysowany;
    if (!BitmapaCzysta.isNull()) {
        QPainter p(&BitmapaCzysta);
        RysujZdjecieDopasowane(p, QRect(QPoint(0, 0), obszar), PlikObrazuTla, true, true, nullptr, &narysowany);
    }
    BitmapaRobocza = BitmapaCzysta;
    PaintBoxRys->setGeometry(PolePodgladu(obszar, narysowany.size()));
    SkalaEkranu = SzerokoscSzablonu > 0 ? PaintBoxRys->width() / SzerokoscSzablonu : 1.0;

    BitmapaCzysta3 = biala(PaintBoxRys->size() * PowiekszenieLupy);
    SkalaLupy = ::SkalaLupy(PaintBoxRys->width(), BitmapaCzysta3.width());
    if (!BitmapaCzysta3.isNull()) {
        QPainter p(&BitmapaCzysta3);
        RysujZdjecieDopasowane(p, BitmapaCzysta3.rect(), PlikObrazuTla, false, false);
    }
    BitmapaRobocza3 = BitmapaCzysta3;
}

void TWywodPrzodkowForm::Redraw(bool przebuduj)
{
    if (!m_projekt)
        return;
    if (przebuduj) {
        BuildBackground();
        Zbudowany = true;
    }
    rysujRamki();
}

bool TWywodPrzodkowForm::CzekaNaZdjecia() const
{
    return m_zdjecia.isActive();
}

void TWywodPrzodkowForm::rysujRamki()
{
    // A photo the frames before showed at the same size stays until it is decoded anew.
    const auto ramki = [this](const QImage &bitmapa, int szerokoscWykresu, const RamkiDoRysowania *poprzednie) {
        return bitmapa.isNull() || SzerokoscSzablonu <= 0
            ? nullptr
            : std::make_unique<RamkiDoRysowania>(*m_projekt, szerokoscWykresu / SzerokoscSzablonu, QTransform(),
                                                 QTransform(), &PulaZdjec, poprzednie);
    };
    std::unique_ptr<RamkiDoRysowania> nowe = ramki(BitmapaCzysta, PaintBoxRys->width(), m_ramki.get());
    std::unique_ptr<RamkiDoRysowania> nowe3 = ramki(BitmapaCzysta3, BitmapaCzysta3.width(), m_ramki3.get());
    m_ramki = std::move(nowe);
    m_ramki3 = std::move(nowe3);
    narysujRamki();
}

void TWywodPrzodkowForm::narysujRamki()
{
    BitmapaRobocza = BitmapaCzysta;
    BitmapaRobocza3 = BitmapaCzysta3;
    m_narysowane = 0;
    bool czeka = false;
    for (const auto &[bitmapa, ramki] : {std::pair{&BitmapaRobocza, m_ramki.get()}, {&BitmapaRobocza3, m_ramki3.get()}}) {
        if (!ramki)
            continue;
        // Counted before drawing: a photo that comes meanwhile is drawn again next time.
        m_narysowane += ramki->gotowe();
        czeka = czeka || !ramki->wszystkieGotowe();
        QPainter p(bitmapa);
        ramki->rysujGotowe(p);
    }
    PaintBoxRys->update();
    PaintBox2->update();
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
    m_narysowane = 0;
}

void TWywodPrzodkowForm::UpdateMagnifier(QPoint punkt)
{
    if (BitmapaRobocza3.isNull())
        return;
    m_lupa = ObszarLupy(punkt, SkalaLupy, PaintBox2->size());
    PaintBox2->update();
}

int TWywodPrzodkowForm::PozycjaRamki(QPoint punkt) const
{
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
    if (!AdvOfficeCheckBoxShowHints->isChecked())
        return false;
    const auto *pomoc = static_cast<QHelpEvent *>(zdarzenie);
    const QString tekst = Podpowiedz(pomoc->pos());
    if (tekst.isEmpty()) {
        QToolTip::hideText();
        zdarzenie->ignore();
        return true;
    }
    // The hint lasts while the mouse stays over the same frame, so its text follows the frame.
    const Q_Ramka ramka = m_projekt->SzablonProjektu.PobierzRamke(PozycjaRamki(pomoc->pos()));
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
    if (EdytujRamke(*m_projekt, pozycja, edytor, pobierz))
        SetModified(true);
    Redraw(false);
}

bool TWywodPrzodkowForm::AdvGlowButtonZapiszClick()
{
    if (!m_projekt || !ZapiszProjekt(*m_projekt))
        return false;
    SetModified(false);
    return true;
}

void TWywodPrzodkowForm::ZmeinProjekt()
{
    if (!FormClose())
        return;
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
    Redraw(true);
}

void TWywodPrzodkowForm::EdytujUstawieniaClick()
{
    if (!m_projekt || !FormWyborTestuVX || !FormZadaniaForm)
        return;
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
    przyjmijProjekt();
    Redraw(true);
}

bool TWywodPrzodkowForm::zapytajOEksport(int strona, QLineEdit *plik, const QString &rozszerzenie)
{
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
    return MoznaPorzucicProjekt(m_zmieniony, [this] { return AdvGlowButtonZapiszClick(); });
}

void TWywodPrzodkowForm::reject()
{
    if (FormClose())
        QDialog::reject();
}

void TWywodPrzodkowForm::FormResize()
{
    if (!Zbudowany || BitmapaCzysta.size() != PanelBack->size())
        Redraw(true);
}

void TWywodPrzodkowForm::showEvent(QShowEvent *zdarzenie)
{
    QDialog::showEvent(zdarzenie);
    if (!Zbudowany)
        Redraw(true);
    if (m_zglosZdjecia)
        QTimer::singleShot(0, this, &TWywodPrzodkowForm::zglosNiedostepneZdjecia);
}

bool TWywodPrzodkowForm::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    if (obiekt == PanelBack && zdarzenie->type() == QEvent::Resize)
        m_przebudowa.start();
    else if (obiekt == PaintBoxRys && zdarzenie->type() == QEvent::ToolTip)
        return pokazPodpowiedz(zdarzenie);
    return QDialog::eventFilter(obiekt, zdarzenie);
}
