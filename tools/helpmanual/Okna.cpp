#include "tools/helpmanual/Okna.h"

#include "app/EdycjaRamki.h"
#include "charts/EksportObrazu.h"
#include "model/Globals.h"
#include "platform/KnownFolders.h"
#include "charts/ObrazySzablonow.h"
#include "app/OknaProgramu.h"
#include "tools/samplechart/PrzykladowyProjekt.h"
#include "model/QMBaza.h"
#include "app/TFormEdycjaDanych.h"
#include "app/TFormListaOsobVX.h"
#include "app/TFormPwiekszenie.h"
#include "app/TFormSzablony.h"
#include "app/TFormUstawieniaVX.h"
#include "app/TFormWyborTestuVX.h"
#include "app/TFormZadaniaForm.h"
#include "app/TWywodPrzodkowForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTableView>
#include <QLineEdit>
#include <QPushButton>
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
    // The edits show the paths a reader would have, not the throw-away home's;
    // the windows go on with their own.
    QList<std::pair<QLineEdit *, QString>> prawdziwe;
    for (QLineEdit *pole : okno->findChildren<QLineEdit *>()) {
        if (pole->text().startsWith(dom)) {
            prawdziwe.append({pole, pole->text()});
            pole->setText(przykladowaSciezka(pole->text(), dom));
            pole->setCursorPosition(0);
        }
    }
    odczekaj(50);
    const bool zapisany = okno->grab().save(plik);
    for (const auto &[pole, tekst] : prawdziwe)
        pole->setText(tekst);
    if (!zapisany)
        std::fprintf(stderr, "cannot write %s\n", qPrintable(plik));
    return zapisany;
}

/// The person with these first given name and surname in the loaded database; -1 when none.
int idOsoby(const QString &imie, const QString &nazwisko)
{
    for (int i = 0; gBaza && i < gBaza->LiczbaOsob(); ++i) {
        const TDaneOsoby *o = gBaza->Osoba(i);
        if (o->ImiePierwsze == imie && o->Nazwisko == nazwisko)
            return o->Id;
    }
    return -1;
}

/// Picks the proband in the person picker as a user does: types the start of
/// the surname, selects the person's row, draws the window and clicks "Wybierz".
bool wybierzProbanta(TFormListaOsobVX &lista, const QString &plik, const QString &dom)
{
    lista.EditNazwisko->setText(QStringLiteral("Wiś"));
    const int id = idOsoby(QStringLiteral("Małgorzata"), QStringLiteral("Wiśniewska"));
    const auto &wiersze = lista.Lista().Wiersze();
    for (qsizetype i = 0; i < qsizetype(wiersze.size()); ++i) {
        if (wiersze[std::size_t(i)].Id == id)
            lista.ListViewOsoby->selectRow(int(i));
    }
    const bool dobrze = zapisz(&lista, plik, dom);
    lista.AdvGlowButton4->click();
    return dobrze && id != -1;
}

/// The chart as the picture export draws it, at `skala` of the template's size.
bool zapiszWykres(const Q_Projekt &projekt, double skala, const QString &plik)
{
    if (ObrazWywodu(projekt, PlikTla(projekt.SzablonProjektu, projekt.Tlo, false), skala).save(plik))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(plik));
    return false;
}

} // namespace

bool RysujOkna(const QString &folder, const QString &plikDanych)
{
    // The windows read and write settings: only in a home of their own.
    QTemporaryDir dom(QDir::tempPath() + QStringLiteral("/dom-XXXXXX"));
    qputenv("HOME", dom.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", dom.filePath(QStringLiteral(".config")).toUtf8());
    QDir().mkpath(folder);
    const QDir cel(folder);

    OknaProgramu okna(QStringLiteral("PL"));
    bool dobrze = zapisz(&okna.Start(), cel.filePath(QStringLiteral("okno_startowe.png")), dom.path());

    // The data file in the user's documents, its photos beside it as the file names them.
    const QDir genealogia(dom.filePath(QStringLiteral("Documents/Genealogia")));
    const QString dane = genealogia.filePath(QStringLiteral("wisniewscy.ged"));
    QDir().mkpath(genealogia.path());
    if (!QFile::copy(plikDanych, dane)) {
        std::fprintf(stderr, "cannot copy %s\n", qPrintable(plikDanych));
        return false;
    }
    ZapiszZdjeciaPrzykladowe(genealogia.filePath(QStringLiteral("zdjecia")));

    // "nowy projekt ...": the dialog filled as a user fills it.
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
    FormWyborTestuVX->AdvEditPlikDane->setText(dane);
    FormWyborTestuVX->AdvComboBoxFormatDat->setCurrentText(QStringLiteral("dd-MM-yyyy"));
    // "Wybierz ..." loads the data file and opens the person picker modally;
    // the timer takes the picker once it is open.
    QTimer zegar;
    QObject::connect(&zegar, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() != FormListaOsobVX)
            return;
        zegar.stop();
        dobrze = wybierzProbanta(*FormListaOsobVX, cel.filePath(QStringLiteral("okno_osoby.png")), dom.path()) && dobrze;
    });
    zegar.start(20);
    FormWyborTestuVX->WskazProbanta();
    dobrze = FormWyborTestuVX->IdProbanta != -1 && dobrze;
    dobrze = zapisz(FormWyborTestuVX, cel.filePath(QStringLiteral("okno_nowy.png")), dom.path()) && dobrze;
    FormWyborTestuVX->AdvGlowButton5->click();

    FormSzablony->WybranySzablon = 1;
    dobrze = zapisz(FormSzablony, cel.filePath(QStringLiteral("okno_szablony.png")), dom.path()) && dobrze;
    FormSzablony->hide();

    // The project the program builds and fills from the dialog.
    std::unique_ptr<Q_Projekt> projekt = okna.Start().NowyProjektZDialogu();
    if (!projekt || projekt->Items.isEmpty()) {
        std::fprintf(stderr, "the new project was not filled\n");
        return false;
    }
    dobrze = zapiszWykres(*projekt, 0.12, cel.filePath(QStringLiteral("wykres1.png"))) && dobrze;

    WywodPrzodkowForm->resize(1180, 720);
    WywodPrzodkowForm->OpenProject(std::move(projekt));
    WywodPrzodkowForm->SetModified(true);  // as a new project stands: not yet saved
    WywodPrzodkowForm->show();
    odczekaj(800);
    // The magnifier over the proband's frame, as when the mouse rests there.
    const Q_Projekt &wypelniony = *WywodPrzodkowForm->Projekt();
    const Q_Ramka *probant = wypelniony.SzablonProjektu.ZnajdzRamke(1);
    if (probant)
        WywodPrzodkowForm->UpdateMagnifier((QPointF(probant->ProstokatTekstu().center()) * WywodPrzodkowForm->SkalaEkranu).toPoint());
    dobrze = zapisz(WywodPrzodkowForm, cel.filePath(QStringLiteral("okno_wywod.png")), dom.path()) && dobrze;
    WywodPrzodkowForm->hide();

    // The frame editor over a grandfather's frame as the program filled it.
    if (const Q_Ramka *dziadek = wypelniony.SzablonProjektu.ZnajdzRamke(4))
        FormEdycjaDanych->Wczytaj(PrzygotujEdycje(*dziadek, wypelniony.DaneRamki(4)));
    dobrze = zapisz(FormEdycjaDanych, cel.filePath(QStringLiteral("okno_edycja.png")), dom.path()) && dobrze;
    FormEdycjaDanych->hide();

    FormUstawieniaVX->AdvOfficeCheckBoxNowaWersja->setChecked(true);
    FormUstawieniaVX->AdvEditProjektFolder->setText(KnownFolders::defaultProjectsFolder());
    FormUstawieniaVX->NazwaCzcionki = QStringLiteral("Tahoma");
    FormUstawieniaVX->SetupPage(1);
    FormUstawieniaVX->UstawKolor(8421504);
    dobrze = zapisz(FormUstawieniaVX, cel.filePath(QStringLiteral("okno_ustawienia.png")), dom.path()) && dobrze;
    FormUstawieniaVX->hide();

    // The export options as the chart window offers them: the project's file with another extension.
    const struct { int strona; QLineEdit *pole; const char *rozszerzenie; const char *obraz; } eksporty[] = {
        {2, FormUstawieniaVX->AdvEditPlikPDF, ".pdf", "okno_pdf.png"},
        {3, FormUstawieniaVX->AdvEditJPEG, ".jpeg", "okno_obraz.png"},
    };
    for (const auto &e : eksporty) {
        FormUstawieniaVX->SetupPage(e.strona);
        e.pole->setText(ZamienRozszerzenie(wypelniony.PlikProjektu, QString::fromLatin1(e.rozszerzenie)));
        dobrze = zapisz(FormUstawieniaVX, cel.filePath(QString::fromLatin1(e.obraz)), dom.path()) && dobrze;
        FormUstawieniaVX->hide();
    }

    // The photo viewer as the picture export leaves it: the exported picture fitted to the window.
    const QString eksport = dom.filePath(QStringLiteral("Wiśniewscy.jpeg"));
    dobrze = zapiszWykres(wypelniony, 0.25, eksport) && dobrze;
    TFormPwiekszenie podglad;
    podglad.UstawDlaEksportu();
    podglad.resize(640, 500);
    dobrze = podglad.OpenPicture(eksport, QString(), QString())
             && zapisz(&podglad, cel.filePath(QStringLiteral("okno_podglad.png")), dom.path()) && dobrze;
    podglad.hide();

    // The same data on the six-generation template.
    FormWyborTestuVX->NrSzablonu = 9;
    const std::unique_ptr<Q_Projekt> szesc = okna.Start().NowyProjektZDialogu();
    dobrze = szesc && zapiszWykres(*szesc, 0.12, cel.filePath(QStringLiteral("wykres2.png"))) && dobrze;
    okna.Start().close();
    return dobrze;
}
