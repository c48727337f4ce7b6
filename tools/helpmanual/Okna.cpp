#include "tools/helpmanual/Okna.h"

#include "charts/DefinicjeSzablonow.h"
#include "app/EdycjaRamki.h"
#include "platform/KnownFolders.h"
#include "app/OknaProgramu.h"
#include "app/PoleRysunku.h"
#include "tools/samplechart/PrzykladowyProjekt.h"
#include "charts/Q_Szablony.h"
#include "app/TFormEdycjaDanych.h"
#include "app/TFormSzablony.h"
#include "app/TFormUstawieniaVX.h"
#include "app/TFormWyborTestuVX.h"
#include "app/TFormZadaniaForm.h"
#include "app/TWywodPrzodkowForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

/// Lets the window lay itself out and draw (the chart rebuilds after a pause).
void odczekaj(int ms)
{
    QEventLoop petla;
    QTimer::singleShot(ms, &petla, &QEventLoop::quit);
    petla.exec();
}

/// A path in the throw-away home `dom` as it reads in a user's home.
QString przykladowaSciezka(const QString &sciezka, const QString &dom)
{
    QString wynik = sciezka;
    wynik.replace(0, dom.size(), QStringLiteral("/home/anna"));
    return wynik.replace(QStringLiteral("/Documents/"), QStringLiteral("/Dokumenty/"));
}

bool zapisz(QWidget *okno, const QString &plik, const QString &dom)
{
    okno->show();
    odczekaj(400);
    // The edits show the paths a reader would have, not the throw-away home's.
    for (QLineEdit *pole : okno->findChildren<QLineEdit *>()) {
        if (pole->text().startsWith(dom)) {
            pole->setText(przykladowaSciezka(pole->text(), dom));
            pole->setCursorPosition(0);
        }
    }
    odczekaj(50);
    if (okno->grab().save(plik))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(plik));
    return false;
}

} // namespace

bool RysujOkna(const QString &folder)
{
    // The windows read and write settings: only in a home of their own.
    QTemporaryDir dom(QDir::tempPath() + QStringLiteral("/dom-XXXXXX"));
    qputenv("HOME", dom.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", dom.filePath(QStringLiteral(".config")).toUtf8());
    QDir().mkpath(folder);
    const QDir cel(folder);

    OknaProgramu okna(QStringLiteral("PL"));
    bool dobrze = zapisz(&okna.Start(), cel.filePath(QStringLiteral("okno_startowe.png")), dom.path());

    // The new-project dialog as it stands once a data file and a proband are chosen.
    FormWyborTestuVX->PlikWybranyRecznie = false;
    FormWyborTestuVX->NowyProjekt = true;
    FormWyborTestuVX->PierwszaAktywacja = true;
    FormWyborTestuVX->FolderProjektow = KnownFolders::defaultProjectsFolder();
    FormWyborTestuVX->SetProject(nullptr);
    FormWyborTestuVX->NrSzablonu = 1;
    FormWyborTestuVX->show();
    odczekaj(200);
    FormWyborTestuVX->AdvEditProjektNazwa->setText(QStringLiteral("Wiśniewscy"));
    FormWyborTestuVX->AdvOfficeCheckBoxOgraniczDoProbanta->click();
    FormWyborTestuVX->AdvEditPlikDane->setText(QStringLiteral("/home/anna/Dokumenty/Genealogia/wisniewscy.ged"));
    FormWyborTestuVX->AdvEditPlikDane->setCursorPosition(0);
    FormWyborTestuVX->AdvEditProbant->setText(
        QStringLiteral("Małgorzata Wiśniewska (*11-02-1990 Kraków)"));
    FormWyborTestuVX->AdvEditProbant->setCursorPosition(0);
    FormWyborTestuVX->AdvComboBoxFormatDat->setCurrentText(QStringLiteral("dd-MM-yyyy"));
    dobrze = zapisz(FormWyborTestuVX, cel.filePath(QStringLiteral("okno_nowy.png")), dom.path()) && dobrze;
    FormWyborTestuVX->hide();

    FormSzablony->WybranySzablon = 1;
    dobrze = zapisz(FormSzablony, cel.filePath(QStringLiteral("okno_szablony.png")), dom.path()) && dobrze;
    FormSzablony->hide();

    WczytajDefinicjeSzablonow();
    Q_Szablony katalog;
    katalog.Wczytaj(KnownFolders::templatesFolder());
    const QString zdjecia = dom.filePath(QStringLiteral("Zdjęcia rodzinne"));
    auto projekt = std::make_unique<Q_Projekt>(PrzykladowyProjekt(katalog.PobierzSzablon(1), zdjecia));
    projekt->Name = QStringLiteral("Wiśniewscy");
    projekt->PlikProjektu = KnownFolders::joinPath(KnownFolders::defaultProjectsFolder(), QStringLiteral("Wiśniewscy.pdr"));
    WywodPrzodkowForm->resize(1180, 720);
    WywodPrzodkowForm->OpenProject(std::move(projekt));
    WywodPrzodkowForm->show();
    odczekaj(800);
    // The magnifier over the proband's frame, as when the mouse rests there.
    const Q_Ramka *probant = WywodPrzodkowForm->Projekt()->SzablonProjektu.ZnajdzRamke(1);
    if (probant)
        WywodPrzodkowForm->UpdateMagnifier((QPointF(probant->ProstokatTekstu().center()) * WywodPrzodkowForm->SkalaEkranu).toPoint());
    dobrze = zapisz(WywodPrzodkowForm, cel.filePath(QStringLiteral("okno_wywod.png")), dom.path()) && dobrze;
    WywodPrzodkowForm->hide();

    EdycjaRamki edycja;
    edycja.Tryb = TrybOsoby;
    edycja.Dane.Line1 = QStringLiteral("Stanisław");
    edycja.Dane.Line2 = QStringLiteral("Wiśniewski");
    edycja.Dane.Line3 = QStringLiteral("* 12 mar 1850 Kraków");
    edycja.Dane.Line4 = QStringLiteral("+ 3 lut 1910 Tarnów");
    edycja.Dane.Dead = true;
    edycja.Dane.Picture = QDir(zdjecia).filePath(QStringLiteral("portret_pion.jpg"));
    FormEdycjaDanych->Wczytaj(edycja);
    dobrze = zapisz(FormEdycjaDanych, cel.filePath(QStringLiteral("okno_edycja.png")), dom.path()) && dobrze;
    FormEdycjaDanych->hide();

    FormUstawieniaVX->AdvOfficeCheckBoxNowaWersja->setChecked(true);
    FormUstawieniaVX->AdvEditProjektFolder->setText(KnownFolders::defaultProjectsFolder());
    FormUstawieniaVX->NazwaCzcionki = QStringLiteral("Tahoma");
    FormUstawieniaVX->SetupPage(1);
    FormUstawieniaVX->UstawKolor(8421504);
    dobrze = zapisz(FormUstawieniaVX, cel.filePath(QStringLiteral("okno_ustawienia.png")), dom.path()) && dobrze;
    FormUstawieniaVX->hide();

    FormUstawieniaVX->SetupPage(2);
    FormUstawieniaVX->AdvEditPlikPDF->setText(
        KnownFolders::joinPath(KnownFolders::defaultProjectsFolder(), QStringLiteral("Wiśniewscy.pdf")));
    dobrze = zapisz(FormUstawieniaVX, cel.filePath(QStringLiteral("okno_pdf.png")), dom.path()) && dobrze;
    FormUstawieniaVX->hide();
    okna.Start().close();
    return dobrze;
}
