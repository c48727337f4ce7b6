#include "bench/zdjecia/WykresWOknie.h"

#include "app/PoleRysunku.h"
#include "app/TWywodPrzodkowForm.h"
#include "bench/common/PomiaryBench.h"
#include "charts/DefinicjeSzablonow.h"
#include "charts/EksportObrazu.h"
#include "charts/EksportPdf.h"
#include "charts/Q_Szablony.h"
#include "model/Globals.h"
#include "tools/samplechart/PrzykladowyProjekt.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

const QSize RozmiarOkna(1600, 900);
constexpr int TykniecieMs = 5;
constexpr double ZrzutCo = 0.05;
// Nothing changed on the window for this long: it is done. Longer while
// photos are awaited, since a photo may take a while to decode.
constexpr double CiszaBezZdjec = 1.0, CiszaPrzyZdjeciach = 5.0;
constexpr double NajdluzejOkno = 600;
// A pixel of a photo: its channels that far apart (teal photos, flat coats of
// arms); a frame shows its photo when that many of its pixels are such.
constexpr int RozpietoscNasycona = 90;
constexpr double CzescRamkiZeZdjeciem = 0.02;

// What watching the window showed; times from its start, -1: never.
struct Obserwacja
{
    double blokada = 0;   // the longest the window's thread did not answer
    double pierwsze = -1; // the first grab with a frame showing its photo
    double wszystkie = -1; // the first grab with every frame showing it
    int pokazane = 0;     // frames showing their photo at the end
    double cisza = 0;     // the quiet waited for at the end
    QImage zrzut;         // the last grab
};

int nasyconePiksele(const QImage &obraz, const QRect &obszar)
{
    int n = 0;
    const QRect r = obszar & obraz.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const QRgb *wiersz = reinterpret_cast<const QRgb *>(obraz.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            const int c[3] = {qRed(wiersz[x]), qGreen(wiersz[x]), qBlue(wiersz[x])};
            n += *std::max_element(c, c + 3) - *std::min_element(c, c + 3) > RozpietoscNasycona;
        }
    }
    return n;
}

// The frames of the grab that show their photo.
int pokazaneZdjecia(const TWywodPrzodkowForm &okno, const QImage &zrzut, const std::vector<QRect> &ramki)
{
    const QPoint poczatek = okno.PaintBoxRys->mapTo(&okno, QPoint(0, 0));
    int n = 0;
    for (const QRect &r : ramki) {
        const QRect wOknie = QRectF(QPointF(r.topLeft()) * okno.SkalaEkranu, QSizeF(r.size()) * okno.SkalaEkranu)
                                 .toAlignedRect()
                                 .translated(poczatek);
        n += !wOknie.isEmpty()
            && nasyconePiksele(zrzut, wOknie) >= CzescRamkiZeZdjeciem * wOknie.width() * wOknie.height();
    }
    return n;
}

// Starts `zacznij` (a show or a resize) and runs the window's events until
// every frame shows its photo (when `doZdjec`) or the window has not changed
// for `cisza` seconds.
Obserwacja obserwuj(TWywodPrzodkowForm &okno, const std::vector<QRect> &ramki, bool doZdjec, double cisza,
                    const std::function<void()> &zacznij)
{
    Obserwacja o;
    QElapsedTimer zegar;
    zegar.start();
    double koniecTykniecia = 0, ostatniZrzut = -1, zmiana = 0;
    QEventLoop petla;
    QTimer tykniecie;
    tykniecie.setTimerType(Qt::PreciseTimer);
    tykniecie.setInterval(TykniecieMs);
    QObject::connect(&tykniecie, &QTimer::timeout, &petla, [&] {
        const double t = zegar.nsecsElapsed() / 1e9;
        o.blokada = std::max(o.blokada, t - koniecTykniecia);
        if (t - ostatniZrzut >= ZrzutCo) {
            ostatniZrzut = t;
            const QImage zrzut = okno.grab().toImage().convertToFormat(QImage::Format_RGB32);
            if (zrzut != o.zrzut) {
                zmiana = t;
                o.zrzut = zrzut;
            }
            o.pokazane = pokazaneZdjecia(okno, zrzut, ramki);
            if (o.pokazane > 0 && o.pierwsze < 0)
                o.pierwsze = t;
            const bool wszystkie = !ramki.empty() && o.pokazane == int(ramki.size());
            if (wszystkie && o.wszystkie < 0)
                o.wszystkie = t;
            if ((doZdjec && wszystkie) || t - zmiana >= cisza || t >= NajdluzejOkno) {
                o.cisza = std::max(0.0, t - zmiana);
                petla.quit();
            }
        }
        // The grab is this watch's own work, not the window's.
        koniecTykniecia = zegar.nsecsElapsed() / 1e9;
    });
    tykniecie.start();
    zacznij();
    petla.exec();
    return o;
}

Q_Projekt projektZeZdjeciami(const PrzebiegWykresu &p)
{
    WczytajDefinicjeSzablonow();
    Q_Szablony katalog;
    katalog.Wczytaj(QDir(QStringLiteral(ARVELIN_TEMPLATES_DIR)).absolutePath() + QLatin1Char('/'));
    Q_Projekt projekt = PrzykladowyProjekt(katalog.PobierzSzablon(9), p.folderPrzykladu);
    int k = 0;
    for (Q_RamkaDane &d : projekt.Items) {
        if (d.ID >= 100)
            continue;
        d.Picture = k < p.zdjecia.size() ? p.zdjecia[k] : QString();
        d.UstawWycinek(-1, -1, -1, -1);
        ++k;
    }
    return projekt;
}

// Where the frames whose photos are counted lie on the template picture.
std::vector<QRect> ramkiZeZdjeciami(const Q_Projekt &projekt)
{
    std::vector<QRect> ramki;
    for (const Q_RamkaDane &d : projekt.Items)
        if (d.ID < 100 && !d.Picture.isEmpty())
            if (const Q_Ramka *r = projekt.SzablonProjektu.ZnajdzRamke(d.ID))
                ramki.push_back(r->ProstokatTekstu());
    return ramki;
}

} // namespace

void ZmierzWykres(const QString &nazwa, const PrzebiegWykresu &przebieg)
{
    QTemporaryDir robocze;
    gFolderDanychProgramu = robocze.path() + QLatin1Char('/');
    Q_Projekt projekt = projektZeZdjeciami(przebieg);
    const std::vector<QRect> ramki = ramkiZeZdjeciami(projekt);
    QString wiersz = QStringLiteral("%1 photos=%2").arg(nazwa, -34).arg(ramki.size());
    const auto pole = [&](const char *nazwaPola, double wartosc, int miejsca = 3) {
        wiersz += QStringLiteral(" %1=%2").arg(QLatin1String(nazwaPola)).arg(wartosc, 0, 'f', miejsca);
    };

    TWywodPrzodkowForm okno;
    okno.resize(RozmiarOkna);
    QElapsedTimer calosc;
    calosc.start();
    okno.OpenProject(std::make_unique<Q_Projekt>(std::move(projekt)));
    const Obserwacja pokaz = obserwuj(okno, ramki, true, ramki.empty() ? CiszaBezZdjec : CiszaPrzyZdjeciach,
                                      [&] { okno.show(); });
    const Obserwacja zmiana = obserwuj(okno, ramki, false, CiszaBezZdjec,
                                       [&] { okno.resize(RozmiarOkna * 0.9); });
    // To check by eye what the photos were told apart from.
    if (const QString folder = qEnvironmentVariable("ARVELIN_BENCH_ZRZUT"); !folder.isEmpty())
        pokaz.zrzut.save(QDir(folder).filePath(nazwa + QStringLiteral(".png")));
    pole("shown", pokaz.pokazane, 0);
    pole("s_first_photo", pokaz.pierwsze);
    pole("s_all_photos", pokaz.wszystkie);
    pole("block_max_s", pokaz.blokada);
    pole("resize_block_s", zmiana.blokada);

    if (przebieg.eksporty) {
        const Q_Projekt &otwarty = *okno.Projekt();
        const auto zmierz = [&](const char *czas, const QString &plik, const std::function<Wynik()> &eksport) {
            QElapsedTimer z;
            z.start();
            const Wynik w = eksport();
            pole(czas, z.nsecsElapsed() / 1e9);
            if (!w)
                wiersz += QStringLiteral(" FAILED(%1%2)").arg(w.Klucz, w.Szczegoly);
            const qint64 dlugosc = QFileInfo(plik).size();
            QFile::remove(plik);
            return dlugosc;
        };
        const auto pdf = [&](const char *czas, const char *rozmiar, bool a4, const QString &haslo) {
            const QString plik = robocze.filePath(QStringLiteral("wykres.pdf"));
            const OpcjeEksportuPdf opcje{plik, a4, 0, haslo};
            pole(rozmiar, zmierz(czas, plik, [&] { return ZapiszPdfWywodu(otwarty, okno.PlikObrazuTla, opcje); }) / 1e6, 1);
        };
        pdf("s_pdf_a4", "pdf_a4_MB", true, {});
        pdf("s_pdf_a3", "pdf_a3_MB", false, {});
        pdf("s_pdf_password", "pdf_password_MB", true, QStringLiteral("tajne123"));
        for (const char *rodzaj : {"jpg", "bmp"}) {
            const QString plik = robocze.filePath(QStringLiteral("wykres.") + QLatin1String(rodzaj));
            zmierz(rodzaj[0] == 'j' ? "s_jpg" : "s_bmp", plik,
                   [&] { return ZapiszObrazWywodu(otwarty, okno.PlikObrazuTla, plik); });
        }
    }
    pole("s_total", calosc.nsecsElapsed() / 1e9 - pokaz.cisza - zmiana.cisza);
    pole("peak_MB", szczytPamieci() / 1e6, 1);
    std::printf("%s\n", qPrintable(wiersz));
    std::fflush(stdout);
    okno.hide();
}
