// Hostile input at four sizes, each twice the one before; one line per size
// with the time (best of three) and the memory peak, then the growth from the
// smallest to the largest (8x the input: linear work shows at most about 8):
//   xml_attributes   one person with n union items on one element
//   xml_comments     one person with n comment pairs
//   xml_lists        n/1000 persons of 1000 union items each, which are read
//   group_probe      a group photo with 8 markers naming a junk file of n MB
//                    that starts like a JPEG (sparse)
//   photo_decode     a project photo: a small JPEG followed by n MB (sparse)
//   template_shp     a template picture of n MB whose deciphered bytes are no JPEG

#include "bench/common/PomiaryBench.h"
#include "charts/PomocnikiZdjec.h"
#include "charts/SzyfrPlikow.h"
#include "charts/ZdjecieDoRysowania.h"
#include "import/xml/TDM.h"
#include "model/ConvertError.h"
#include "model/Globals.h"
#include "model/QMBaza.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

QTemporaryDir *gFolder = nullptr;

QString zapisz(const QString &nazwa, const QByteArray &dane, qint64 rozmiar = 0)
{
    QFile f(gFolder->filePath(nazwa));
    f.open(QIODevice::WriteOnly);
    f.write(dane);
    if (rozmiar > dane.size())
        f.resize(rozmiar);
    return f.fileName();
}

QByteArray eksport(const QByteArray &wnetrze)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BazaQM8 ID=\"900000\" Wersja=\"2\">\n" + wnetrze + "\n</BazaQM8>\n";
}

QByteArray osoba(int id, int pozycje, bool komentarze)
{
    QByteArray o = "<Osoba ID=\"" + QByteArray::number(id) + '"';
    o += komentarze ? " CM=\"" : " ROD=\"";
    o += QByteArray::number(pozycje) + '"';
    for (int i = 1; i <= pozycje; ++i) {
        const QByteArray n = QByteArray::number(i);
        o += komentarze ? " CM_N_" + n + "=\"k\" CM_V_" + n + "=\"w\"" : " ROD_" + n + "=\"" + n + '"';
    }
    return o + "/>\n";
}

// Loads the export; whether it was refused does not matter here.
void wczytaj(const QString &plik, const TDM::SondaRozmiaruZdjecia &sonda = {})
{
    QMBaza baza;
    gBaza = &baza;
    TDM dm;
    dm.UstawSondeRozmiaruZdjecia(sonda);
    try {
        dm.LoadBazaXML(baza, plik);
    } catch (const EBladPlikuXml &) {
    } catch (const EConvertError &) {
    }
    gBaza = nullptr;
}

QByteArray malyJpeg()
{
    QImage obraz(64, 48, QImage::Format_RGB32);
    obraz.fill(Qt::gray);
    QByteArray bajty;
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    obraz.save(&bufor, "JPEG");
    return bajty;
}

// Prepares the input of size n and returns the measurement.
using Przypadek = std::function<std::function<void()>(int n)>;

void wypisz(const char *nazwa, const char *jednostka, int n, const Przypadek &przypadek)
{
    double pierwszyCzas = 0, pierwszySzczyt = 0, czas = 0, szczyt = 0;
    for (int k = 0; k < 4; ++k, n *= 2) {
        const std::function<void()> pomiar = przypadek(n);
        zerujSzczyt();
        const qint64 przed = pamiecProcesu("VmRSS:");
        czas = najlepszyCzas(pomiar);
        szczyt = double(szczytPamieci() - przed) / 1e6;
        if (k == 0)
            pierwszyCzas = czas, pierwszySzczyt = szczyt;
        std::printf("%s %s=%d s=%.4f peak_above_start_MB=%.1f\n", nazwa, jednostka, n, czas, szczyt);
        std::fflush(stdout);
    }
    std::printf("%s growth_x8 time=%.2f peak=%.2f\n", nazwa, czas / pierwszyCzas,
                pierwszySzczyt > 0.5 ? szczyt / pierwszySzczyt : 1.0);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplikacja(argc, argv);
    QTemporaryDir folder;
    gFolder = &folder;
    ResetujGlobalne();
    gCicheWczytywanie = true;
    gFolderDanychProgramu = folder.path() + '/';

    for (const bool komentarze : {false, true}) {
        wypisz(komentarze ? "xml_comments" : "xml_attributes", "items", komentarze ? 50000 : 100000, [&](int n) {
            const QString plik = zapisz(QStringLiteral("jeden.qm8"), eksport("<Osoby>" + osoba(1, n, komentarze) + "</Osoby>"));
            return [plik] { wczytaj(plik); };
        });
    }
    wypisz("xml_lists", "items", 250000, [&](int n) {
        QByteArray osoby = "<Osoby>\n";
        for (int id = 1; id <= n / 1000; ++id)
            osoby += osoba(id, 999, false);
        const QString plik = zapisz(QStringLiteral("listy.qm8"), eksport(osoby + "</Osoby>"));
        return [plik] { wczytaj(plik); };
    });

    const TDM::SondaRozmiaruZdjecia sonda = OdczytajRozmiarZdjecia;
    wypisz("group_probe", "MB", 128, [&](int n) {
        const QString smiec = zapisz(QStringLiteral("grupa.jpg"), "\xFF\xD8\xFF", qint64(n) << 20);
        QByteArray znaczniki;
        for (int i = 0; i < 8; ++i)
            znaczniki += "<Z X=\"" + QByteArray::number(10 * i) + "\" Y=\"5\"/>";
        const QString plik = zapisz(QStringLiteral("grupa.qm8"),
                                    eksport("<ZdjeciaGrupowe><ZdjecieGrupowe ID=\"1\" Plik=\"" + smiec.toUtf8()
                                            + "\"><Znaczniki>" + znaczniki + "</Znaczniki></ZdjecieGrupowe></ZdjeciaGrupowe>"));
        return [plik, sonda] { wczytaj(plik, sonda); };
    });
    wypisz("photo_decode", "MB", 128, [&](int n) {
        const QString zdjecie = zapisz(QStringLiteral("zdjecie.jpg"), malyJpeg(), qint64(n) << 20);
        return [zdjecie] { ZdjecieDoRysowania(zdjecie).obraz(); };
    });
    wypisz("template_shp", "MB", 8, [&](int n) {
        const QString shp = zapisz(QStringLiteral("tlo.shp"), QByteArray(), qint64(n) << 20);
        const QString cel = folder.filePath(QStringLiteral("_tempfileshp"));
        return [shp, cel] { OdszyfrujObrazSzablonu(shp, cel, HasloObrazowSzablonow()); };
    });
    return 0;
}
