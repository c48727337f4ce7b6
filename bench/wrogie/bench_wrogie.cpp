// Hostile input at four sizes, each twice the one before, each size in a
// process of its own; one line per size with the time of the first run, the
// floor (the input's files read once; 0 for input held in memory), the best
// of two more runs on the warm heap beside them, and the memory the first
// run added at its peak; then the growth of the first runs from the smallest
// size to the largest (8x the input: linear work shows at most about 8):
//   xml_attributes    one person with n union items on one element
//   xml_comments      one person with n comment pairs
//   xml_lists         n/1000 persons of 1000 union items each, which are read
//   xml_comma_list    one person citing n sources in one comma list
//   xml_root_lists    the export's root naming n families and n monographs,
//                     in reverse order, in two comma lists sorted on reading
//   xml_ns_nested     250 nested elements each declaring 2000 namespace
//                     prefixes, then n empty elements
//   xml_ns_root       the export's root declaring 64000 namespace prefixes,
//                     then n empty elements
//   xml_ns_ebcdic     an export of n MB in EBCDIC (IBM037): 250 nested
//                     elements each declaring n MB / 8000 namespace prefixes,
//                     then empty elements for the other half (five sizes)
//   xml_tag_ebcdic    an export in EBCDIC whose root's tag of n MB holds a
//                     long value and then declares namespace prefixes, and
//                     one whose person has a long value and then attributes,
//                     as many bytes of each (one file after the other)
//   xml_group_empty   one group photo with n empty elements under Znaczniki
//   group_probe       a group photo with 8 markers naming a junk file of n MB
//                     that starts like a JPEG (sparse)
//   group_markers     one group photo with n markers
//   group_spellings   n group photos with a marker each, naming one GIF of 35
//                     bytes declaring 4096 x 4096, each in another spelling
//                     of its path (doubled slashes, "./")
//   group_copies      the same naming n copies of that GIF
//   jpeg_segments     a JPEG of n MB of empty comment segments, walked for a PDF
//   photo_decode      a project photo: a small JPEG followed by n MB (sparse)
//   template_shp      a template picture of n MB whose deciphered bytes are no JPEG
//   template_shp_long a template picture of n MB that deciphers to the start of
//                     a JPEG and then junk, deciphered whole
//   project_items     a project file of n frames with every field
//   project_line_breaks a project frame whose first line of n MB is all line breaks
//   project_draw      a frame read from a project drawn: a first line of n
//                     lines and a second line of n characters
//   project_count     Items_Count=2000000000 and n frames numbered from 10^9
//   project_keys      a project file of n different keys
//   project_same_key  a project file of n lines of one key
//   project_long_line a project file of one line of n MB
//   text_floor        the least a text reader does: a file of n MB read and
//                     decoded, and the text copied once
//   hash_floor        the least a keyed reader does: n keys put in a hash
//   template_text     a template text counting the most frames, of n lines
//   ini_sections      a settings file of n bytes of sections, read as at start
//   ini_long_line     a settings file of one line of n bytes, read as at start
//   reg_keys          a registry export of n bytes of keys, then a lookup
//   reg_same_value    a registry export of n bytes of one value line repeated
//   reg_hex_list      a registry export of one hex value of n bytes, continued
//                     over lines
//   date_months       a GEDCOM date of n characters naming a month every 6
//   date_free         a stored date text of n characters with a range dash
// Photos that declare far more pixels than they hold, drawn into a 16 x 16
// frame (the input doubles with the declared size or the file):
//   photo_gif_huge    a GIF of 35 bytes declaring n million pixels
//   photo_bmp_rle     a run-length BMP of 1 KB declaring n million pixels
//   photo_jpeg_zeros  a JPEG declaring 65500 x 65500, then n MB of zeros (sparse)
//   photo_png16       a 16-bit RGBA PNG of n million zero pixels, deflated
// A chart of n frames with photos, drawn for the screen and for the
// magnifier (three times larger) after the files changed, as the chart
// window draws it: each frame the same picture shape as above, or ordinary
// photos (3 Mpx JPEGs of a few hundred kB, one file each):
//   chart_ordinary, chart_gif_huge, chart_bmp_rle, chart_jpeg_zeros, chart_png16
// Arguments: the cases to run (all when none); "--rozmiar=k" measures only
// the k-th size, in this process.

#include "bench/common/PomiaryBench.h"
#include "charts/NaglowekJpeg.h"
#include "charts/PomocnikiZdjec.h"
#include "charts/Q_Projekt.h"
#include "charts/Q_Szablon.h"
#include "charts/RysownikWywodu.h"
#include "charts/SzyfrPlikow.h"
#include "charts/ZdjecieDoRysowania.h"
#include "import/DataGedcom.h"
#include "import/xml/TDM.h"
#include "model/ConvertError.h"
#include "model/Globals.h"
#include "model/QMBaza.h"
#include "model/QMData.h"
#include "platform/IniFile.h"
#include "platform/RegistryExport.h"
#include "tests/support/ZdjeciaNaPokaz.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>

#include <cmath>
#include <cstdio>
#include <functional>
#include <iconv.h>
#include <memory>
#include <malloc.h>
#include <zlib.h>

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

// A text as a project file stores it: UTF-16 little-endian with a byte-order mark.
QString zapiszUtf16(const QString &nazwa, const QString &tekst)
{
    QByteArray bajty(2 + tekst.size() * 2, Qt::Uninitialized);
    bajty[0] = '\xFF';
    bajty[1] = '\xFE';
    qToLittleEndian<char16_t>(tekst.constData(), tekst.size(), bajty.data() + 2);
    return zapisz(nazwa, bajty);
}

std::function<void()> wczytajProjekt(const QString &tekst)
{
    const QString plik = zapiszUtf16(QStringLiteral("projekt.wyw"), tekst);
    return [plik] {
        Q_Projekt p;
        p.PlikProjektu = plik;
        p.Wczytaj();
    };
}

// The settings file read as the program reads it at start: some forty
// values, most of them missing.
std::function<void()> wczytajIni(const QByteArray &dane)
{
    const QString plik = zapisz(QStringLiteral("ustawienia.ini"), dane);
    return [plik] {
        const IniFile ini(plik);
        for (int i = 0; i < 40; ++i)
            ini.readString(QStringLiteral("Ogolne"), QStringLiteral("Klucz%1").arg(i), QString());
    };
}

std::function<void()> wczytajRejestr(const QByteArray &wnetrze)
{
    const QString plik = zapisz(QStringLiteral("rejestr.reg"), "Windows Registry Editor Version 5.00\r\n" + wnetrze);
    return [plik] {
        const RegistryExport r = RegistryExport::readFile(plik);
        r.keyExists(QStringLiteral("Software\\Brak"));
        r.value(QStringLiteral("Software\\Tolvane"), QStringLiteral("A"));
    };
}

// The line repeated to at most n bytes.
QByteArray powtorzone(const QByteArray &linia, int n)
{
    QByteArray wynik;
    wynik.reserve(n);
    while (wynik.size() + linia.size() <= n)
        wynik += linia;
    return wynik;
}

// A square of about n million pixels.
QSize milionyPikseli(int n)
{
    const int bok = int(std::lround(std::sqrt(n * 1e6)));
    return {bok, bok};
}

// A 16-bit RGBA PNG of zero pixels, its rows deflated whole.
QByteArray png16Zer(QSize rozmiar)
{
    const QByteArray wiersz(1 + rozmiar.width() * 8, '\0');
    z_stream z{};
    deflateInit(&z, Z_BEST_COMPRESSION);
    QByteArray wynik;
    QByteArray bufor(1 << 20, Qt::Uninitialized);
    for (int y = 0; y <= rozmiar.height(); ++y) {
        const bool koniec = y == rozmiar.height();
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(wiersz.constData()));
        z.avail_in = koniec ? 0 : uInt(wiersz.size());
        do {
            z.next_out = reinterpret_cast<Bytef *>(bufor.data());
            z.avail_out = uInt(bufor.size());
            deflate(&z, koniec ? Z_FINISH : Z_NO_FLUSH);
            wynik.append(bufor.constData(), bufor.size() - qsizetype(z.avail_out));
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    return PngDeklarujacy(rozmiar, 16, wynik);
}

// The hostile picture shapes for n: the file written, its path returned.
QString zapiszKsztalt(const char *ksztalt, int n)
{
    const QByteArray nazwa(ksztalt);
    if (nazwa == "gif_huge")
        return zapisz(QStringLiteral("ogromny.gif"), GifDeklarujacy(milionyPikseli(n)));
    if (nazwa == "bmp_rle")
        return zapisz(QStringLiteral("rle.bmp"), BmpRleDeklarujacy(milionyPikseli(n)));
    if (nazwa == "jpeg_zeros")
        return zapisz(QStringLiteral("zera.jpg"), JpegDeklarujacy(malyJpeg(), {65500, 65500}), qint64(n) << 20);
    return zapisz(QStringLiteral("png16.png"), png16Zer(milionyPikseli(n)));
}

// A photo of about 3 million pixels with detail all over, as a camera gives it.
QByteArray zwykleZdjecie()
{
    QImage obraz(2048, 1536, QImage::Format_RGB32);
    for (int y = 0; y < obraz.height(); ++y) {
        QRgb *linia = reinterpret_cast<QRgb *>(obraz.scanLine(y));
        for (int x = 0; x < obraz.width(); ++x)
            linia[x] = qRgb((x * 7 + y * 3) & 255, (x ^ y) & 255, ((x * y) >> 5) & 255);
    }
    QByteArray bajty;
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    obraz.save(&bufor, "JPEG", 85);
    return bajty;
}

// A chart of n frames in a grid, each frame's photo one of the files; drawn
// for the screen and the magnifier after every file changed, so that nothing
// decoded before is taken.
std::function<void()> wykres(const QStringList &pliki)
{
    auto p = std::make_shared<Q_Projekt>();
    p->SzablonProjektu.Width = 2000;
    p->SzablonProjektu.Height = 1400;
    const int n = int(pliki.size());
    const int kolumny = int(std::ceil(std::sqrt(double(n))));
    const int w = 2000 / kolumny, h = 1400 / kolumny;
    for (int i = 0; i < n; ++i) {
        p->SzablonProjektu.DodajRamke(Q_Ramka(i + 2, 2, (i % kolumny) * w, (i / kolumny) * h, w - 10, h - 10,
                                             -1, -1, -1, -1, false));
        Q_RamkaDane d;
        d.ID = i + 2;
        d.Line1 = QStringLiteral("Jan Kowalski");
        d.Picture = pliki.at(i);
        p->DodajRamkeDane(d);
    }
    return [p, pliki] {
        static qint64 zmiana = 0;
        const QDateTime czas = QDateTime::currentDateTime().addSecs(++zmiana);
        for (const QString &plik : pliki) {
            QFile f(plik);
            f.open(QIODevice::ReadWrite);
            f.setFileTime(czas, QFileDevice::FileModificationTime);
        }
        for (const double skala : {0.6, 1.8}) {
            QImage obraz(int(2000 * skala), int(1400 * skala), QImage::Format_RGB32);
            QPainter painter(&obraz);
            DrawFrames(painter, *p, skala);
        }
    };
}

// The text in IBM037, as an EBCDIC system writes it.
QByteArray wEbcdic(const QByteArray &tekst)
{
    iconv_t cd = iconv_open("IBM037", "UTF-8");
    QByteArray wynik(tekst.size(), '\0');
    char *we = const_cast<char *>(tekst.constData());
    char *wy = wynik.data();
    std::size_t zostalo = std::size_t(tekst.size()), miejsce = std::size_t(wynik.size());
    iconv(cd, &we, &zostalo, &wy, &miejsce);
    iconv_close(cd);
    return wynik;
}

// An export of n group photos with a marker each that leaves its box to the
// picture's resolution, the i-th naming plik(i).
std::function<void()> grupoweZPlikami(int n, const std::function<QString(int)> &plik,
                                      const TDM::SondaRozmiaruZdjecia &sonda)
{
    QByteArray grupowe = "<ZdjeciaGrupowe>";
    for (int i = 0; i < n; ++i)
        grupowe += "<ZdjecieGrupowe ID=\"" + QByteArray::number(i + 1) + "\" Plik=\"" + plik(i).toUtf8()
                   + "\"><Znaczniki><Z X=\"50\" Y=\"50\"/></Znaczniki></ZdjecieGrupowe>\n";
    const QString eksportGrupowych = zapisz(QStringLiteral("grupowe.qm8"), eksport(grupowe + "</ZdjeciaGrupowe>"));
    return [eksportGrupowych, sonda] { wczytaj(eksportGrupowych, sonda); };
}

// Prepares the input of size n and returns the measurement.
using Przygotowanie = std::function<std::function<void()>(int n)>;

struct Przypadek
{
    const char *nazwa;
    const char *jednostka;
    int najmniejszy;
    Przygotowanie przygotuj;
    int rozmiary = 4;
};

// One size of a case, in this process: its first run against the floor.
void zmierzRozmiar(const Przypadek &p, int k)
{
    const int n = p.najmniejszy << k;
    const std::function<void()> pomiar = p.przygotuj(n);
    const PomiarUzytkownika w = zmierzJakUzytkownik(pomiar);
    std::printf("%s %s=%d s_first=%.4f floor_s=%.4f s_warm_best=%.4f peak_MB=%.1f\n", p.nazwa, p.jednostka, n,
                w.pierwszy, czasOdczytu(gFolder->path()), w.cieply, w.szczyt / 1e6);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Large blocks always come fresh from the system: with glibc's sliding
    // threshold, blocks below 32 MB would be reused between runs, and only
    // the larger sizes would pay for their pages.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    QGuiApplication aplikacja(argc, argv);
    QTemporaryDir folder;
    gFolder = &folder;
    ResetujGlobalne();
    gCicheWczytywanie = true;
    gFolderDanychProgramu = folder.path() + '/';

    const TDM::SondaRozmiaruZdjecia sonda = OdczytajRozmiarZdjecia;
    const auto xmlOsoba = [](bool komentarze) {
        return [komentarze](int n) {
            const QString plik = zapisz(QStringLiteral("jeden.qm8"), eksport("<Osoby>" + osoba(1, n, komentarze) + "</Osoby>"));
            return std::function<void()>([plik] { wczytaj(plik); });
        };
    };
    const auto rysujKsztalt = [](const char *ksztalt) {
        return [ksztalt](int n) {
            const QString zdjecie = zapiszKsztalt(ksztalt, n);
            return std::function<void()>([zdjecie] {
                QImage ramka(16, 16, QImage::Format_RGB32);
                QPainter painter(&ramka);
                ZdjecieDoRysowania(zdjecie).rysuj(painter, QRectF(0, 0, 16, 16), true);
            });
        };
    };
    // Every frame of the chart shows the one shape of the size.
    const auto wykresZKsztaltem = [](const char *ksztalt, int rozmiar) {
        return [ksztalt, rozmiar](int n) {
            const QString zdjecie = zapiszKsztalt(ksztalt, rozmiar);
            return wykres(QStringList(n, zdjecie));
        };
    };
    const Przypadek przypadki[] = {
        {"xml_attributes", "items", 100000, xmlOsoba(false)},
        {"xml_comments", "items", 50000, xmlOsoba(true)},
        {"xml_lists", "items", 250000, [](int n) {
             QByteArray osoby = "<Osoby>\n";
             for (int id = 1; id <= n / 1000; ++id)
                 osoby += osoba(id, 999, false);
             const QString plik = zapisz(QStringLiteral("listy.qm8"), eksport(osoby + "</Osoby>"));
             return std::function<void()>([plik] { wczytaj(plik); });
         }},
        {"xml_comma_list", "items", 125000, [](int n) {
             QByteArray lista;
             for (int i = 1; i <= n; ++i)
                 lista += QByteArray::number(i) + ',';
             lista.chop(1);
             const QString plik = zapisz(QStringLiteral("przecinki.qm8"),
                                         eksport("<Osoby><Osoba ID=\"1\" Odwolania=\"" + lista + "\"/></Osoby>"));
             return std::function<void()>([plik] { wczytaj(plik); });
         }},
        {"xml_root_lists", "items", 62500, [](int n) {
             QByteArray rodziny, monografie;
             for (int i = n; i > 0; --i) {
                 rodziny += "Rod" + QByteArray::number(i) + ',';
                 monografie += QByteArray::number(i) + ',';
             }
             rodziny.chop(1);
             monografie.chop(1);
             const QString plik = zapisz(QStringLiteral("korzen.qm8"),
                                         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BazaQM8 ID=\"900000\" Wersja=\"2\" Rodziny=\""
                                             + rodziny + "\" MonografiePrywatne=\"" + monografie + "\">\n</BazaQM8>\n");
             return std::function<void()>([plik] { wczytaj(plik); });
         }},
        {"xml_ns_nested", "elements", 131072, [](int n) {
             QByteArray deklaracje;
             for (int i = 1; i <= 2000; ++i)
                 deklaracje += " xmlns:p" + QByteArray::number(i) + "=\"u\"";
             const QString plik = zapisz(QStringLiteral("przestrzenie.qm8"),
                                         eksport(("<Z" + deklaracje + ">\n").repeated(250) + QByteArray("<a/>").repeated(n)
                                                 + QByteArray("</Z>").repeated(250)));
             return std::function<void()>([plik] { wczytaj(plik); });
         }},
        {"xml_ns_root", "elements", 2 << 20, [](int n) {
             QByteArray korzen = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BazaQM8 ID=\"900000\" Wersja=\"2\"";
             for (int i = 1; i <= 64000; ++i)
                 korzen += " xmlns:p" + QByteArray::number(i) + "=\"u\"";
             const QString plik = zapisz(QStringLiteral("przestrzenie_korzenia.qm8"),
                                         korzen + ">\n" + QByteArray("<a/>").repeated(n) + "\n</BazaQM8>\n");
             return std::function<void()>([plik] { wczytaj(plik); });
         }},
        {"xml_ns_ebcdic", "MB", 2, [](int n) {
             const int deklaracje = (n << 20) / 8000;
             QByteArray zagniezdzone = "<Z";
             for (int i = 1; i <= deklaracje; ++i)
                 zagniezdzone += " xmlns:p" + QByteArray::number(i) + "=\"u\"";
             zagniezdzone = (zagniezdzone + ">\n").repeated(250);
             const QByteArray puste = QByteArray("<a/>").repeated(std::max<qsizetype>(0, (n << 20) - zagniezdzone.size()) / 4);
             const QString plik = zapisz(QStringLiteral("przestrzenie_ebcdic.qm8"),
                                         wEbcdic("<?xml version=\"1.0\" encoding=\"IBM037\"?>\n<BazaQM8 ID=\"900000\" Wersja=\"2\">\n"
                                                 + zagniezdzone + puste + QByteArray("</Z>").repeated(250) + "\n</BazaQM8>\n"));
             return std::function<void()>([plik] { wczytaj(plik); });
         }, 5},
        {"xml_tag_ebcdic", "MB", 2, [](int n) {
             // The value fills the pieces the parser waits through before the rest comes in one.
             const QByteArray wartosc = " Uwagi=\"" + QByteArray(n << 19, 'x') + '"';
             QByteArray przestrzenie = wartosc, atrybuty = wartosc;
             for (int i = 1; przestrzenie.size() < (n << 20); ++i)
                 przestrzenie += " xmlns:p" + QByteArray::number(i) + "=\"u\"";
             for (int i = 1; atrybuty.size() < (n << 20); ++i)
                 atrybuty += " ROD_" + QByteArray::number(i) + "=\"1\"";
             const QByteArray deklaracja = "<?xml version=\"1.0\" encoding=\"IBM037\"?>\n";
             const QString pliki[] = {
                 zapisz(QStringLiteral("znacznik_ebcdic.qm8"),
                        wEbcdic(deklaracja + "<BazaQM8 ID=\"900000\" Wersja=\"2\"" + przestrzenie + "/>\n")),
                 zapisz(QStringLiteral("atrybuty_ebcdic.qm8"),
                        wEbcdic(deklaracja + "<BazaQM8 ID=\"900000\" Wersja=\"2\">\n<Osoby><Osoba ID=\"1\"" + atrybuty
                                + "/></Osoby></BazaQM8>\n"))};
             return std::function<void()>([pliki] {
                 for (const QString &plik : pliki)
                     wczytaj(plik);
             });
         }},
        {"xml_group_empty", "elements", 1 << 20, [](int n) {
             const QString plik = zapisz(QStringLiteral("puste_znaczniki.qm8"),
                                         eksport("<ZdjeciaGrupowe><ZdjecieGrupowe ID=\"1\"><Znaczniki>" + QByteArray("<Z/>").repeated(n)
                                                 + "</Znaczniki></ZdjecieGrupowe></ZdjeciaGrupowe>"));
             return std::function<void()>([plik] { wczytaj(plik); });
         }},
        {"group_probe", "MB", 128, [sonda](int n) {
             const QString smiec = zapisz(QStringLiteral("grupa.jpg"), "\xFF\xD8\xFF", qint64(n) << 20);
             QByteArray znaczniki;
             for (int i = 0; i < 8; ++i)
                 znaczniki += "<Z X=\"" + QByteArray::number(10 * i) + "\" Y=\"5\"/>";
             const QString plik = zapisz(QStringLiteral("grupa.qm8"),
                                         eksport("<ZdjeciaGrupowe><ZdjecieGrupowe ID=\"1\" Plik=\"" + smiec.toUtf8()
                                                 + "\"><Znaczniki>" + znaczniki + "</Znaczniki></ZdjecieGrupowe></ZdjeciaGrupowe>"));
             return std::function<void()>([plik, sonda] { wczytaj(plik, sonda); });
         }},
        {"group_spellings", "photos", 32, [sonda](int n) {
             const QString gif = zapisz(QStringLiteral("grupa.gif"), GifDeklarujacy({4096, 4096}));
             const QString folder = gFolder->path();
             return grupoweZPlikami(n, [folder](int i) {
                 return folder + QStringLiteral("/").repeated(1 + i / 16) + QStringLiteral("./").repeated(i % 16)
                        + QStringLiteral("grupa.gif");
             }, sonda);
         }},
        {"group_copies", "photos", 32, [sonda](int n) {
             const QByteArray gif = GifDeklarujacy({4096, 4096});
             for (int i = 0; i < n; ++i)
                 zapisz(QStringLiteral("kopia%1.gif").arg(i), gif);
             const QString folder = gFolder->path();
             return grupoweZPlikami(n, [folder](int i) { return folder + QStringLiteral("/kopia%1.gif").arg(i); }, sonda);
         }},
        {"group_markers", "markers", 100000, [](int n) {
             QByteArray znaczniki;
             for (int i = 0; i < n; ++i)
                 znaczniki += "<Z X=\"" + QByteArray::number(i % 5000) + "\" Y=\"5\"/>\n";
             const QString plik = zapisz(QStringLiteral("znaczniki.qm8"),
                                         eksport("<ZdjeciaGrupowe><ZdjecieGrupowe ID=\"1\" Plik=\"brak.jpg\"><Znaczniki>"
                                                 + znaczniki + "</Znaczniki></ZdjecieGrupowe></ZdjeciaGrupowe>"));
             return std::function<void()>([plik] { wczytaj(plik); });
         }},
        {"jpeg_segments", "MB", 8, [](int n) {
             const QByteArray jpeg = "\xFF\xD8" + powtorzone(QByteArray("\xFF\xFE\x00\x02", 4), n << 20);
             return std::function<void()>([jpeg] { CzytajNaglowekJpeg(jpeg); });
         }},
        {"photo_decode", "MB", 128, [](int n) {
             const QString zdjecie = zapisz(QStringLiteral("zdjecie.jpg"), malyJpeg(), qint64(n) << 20);
             return std::function<void()>([zdjecie] { ZdjecieDoRysowania(zdjecie).obraz(); });
         }},
        {"template_shp", "MB", 8, [](int n) {
             const QString shp = zapisz(QStringLiteral("tlo.shp"), QByteArray(), qint64(n) << 20);
             const QString cel = gFolder->filePath(QStringLiteral("_tempfileshp"));
             return std::function<void()>([shp, cel] { OdszyfrujObrazSzablonu(shp, cel, HasloObrazowSzablonow()); });
         }},
        {"template_shp_long", "MB", 8, [](int n) {
             const QString jawny = zapisz(QStringLiteral("tlo_jawne.jpg"), "\xFF\xD8\xFF", qint64(n) << 20);
             const QString shp = gFolder->filePath(QStringLiteral("tlo_dlugie.shp"));
             ZaszyfrujPlik(jawny, shp, HasloObrazowSzablonow());
             const QString cel = gFolder->filePath(QStringLiteral("_tempfileshp"));
             return std::function<void()>([shp, cel] { OdszyfrujObrazSzablonu(shp, cel, HasloObrazowSzablonow()); });
         }},
        {"project_items", "frames", 4000, [](int n) {
             QString t = QStringLiteral("Project_Name=p\r\nProject_Szablon=3\r\nItems_Count=%1\r\n").arg(n);
             for (int i = 1; i <= n; ++i) {
                 const QString p = QStringLiteral("Items_Items_%1_").arg(i);
                 for (const char *pole : {"ID=5", "Line1=Jan Kowalski#23_#24ur. 1850", "Line2=ur. 12.05.1850",
                                          "Line3=zm. 1920", "Line4=Kraków", "Picture=C:\\Zdjecia\\jan.jpg", "Obrys=1",
                                          "Dead=0", "Sex=1", "ClipXStart=10", "ClipYStart=10", "ClipXEnd=90",
                                          "ClipYEnd=120", "FontSize=12", "Bold=0", "Italic=0",
                                          "FontName=Trebuchet MS", "FontColor=0"})
                     t += p + QLatin1String(pole) + QLatin1String("\r\n");
             }
             return wczytajProjekt(t);
         }},
        {"project_line_breaks", "MB", 4, [](int n) {
             return wczytajProjekt(QStringLiteral("Items_Count=1\r\nItems_Items_1_ID=1\r\nItems_Items_1_Line1=")
                                   + QStringLiteral("#23_#24").repeated((n << 20) / 14));
         }},
        {"project_count", "lines", 100000, [](int n) {
             QString t = QStringLiteral("Items_Count=2000000000\r\n");
             for (int i = 0; i < n; ++i)
                 t += QStringLiteral("Items_Items_%1_ID=1\r\n").arg(1000000000 + i);
             return wczytajProjekt(t);
         }},
        {"project_keys", "lines", 250000, [](int n) {
             QString t;
             for (int i = 0; i < n; ++i)
                 t += QStringLiteral("Dane_k%1=v\r\n").arg(i);
             return wczytajProjekt(t);
         }},
        {"project_same_key", "lines", 200000, [](int n) {
             return wczytajProjekt(QStringLiteral("Project_Name=nazwa\r\n").repeated(n));
         }},
        {"project_long_line", "MB", 4, [](int n) {
             return wczytajProjekt(QStringLiteral("Project_Name=") + QString((n << 20) / 2, QLatin1Char('a')));
         }},
        {"text_floor", "MB", 4, [](int n) {
             const QString plik = zapiszUtf16(QStringLiteral("tekst.txt"), QString((n << 20) / 2, QLatin1Char('a')));
             return std::function<void()>([plik] {
                 QFile f(plik);
                 f.open(QIODevice::ReadOnly);
                 const QByteArray bajty = f.readAll();
                 const QString tekst = QString(reinterpret_cast<const QChar *>(bajty.constData()), bajty.size() / 2).toLower();
                 Q_UNUSED(tekst);
             });
         }},
        {"hash_floor", "keys", 250000, [](int n) {
             QStringList klucze;
             for (int i = 0; i < n; ++i)
                 klucze.append(QStringLiteral("dane_k%1").arg(i));
             return std::function<void()>([klucze] {
                 QHash<QString, qsizetype> indeks;
                 for (qsizetype i = 0; i < klucze.size(); ++i)
                     indeks.insert(klucze.at(i), i);
             });
         }},
        {"project_draw", "lines", 32000, [](int n) {
             auto p = std::make_shared<Q_Projekt>();
             p->SzablonProjektu.Width = 2000;
             p->SzablonProjektu.Height = 1400;
             p->SzablonProjektu.DodajRamke(Q_Ramka(1, 3, 100, 100, 400, 200, -1, -1, -1, -1, false));
             Q_RamkaDane d;
             d.ID = 1;
             d.Line1 = QStringLiteral("ab cd\r\n").repeated(n);
             d.Line2 = QStringLiteral("x").repeated(n);
             p->DodajRamkeDane(d);
             return std::function<void()>([p] {
                 QImage tlo(500, 350, QImage::Format_RGB32);
                 QPainter painter(&tlo);
                 DrawFrames(painter, *p, 0.25);
             });
         }},
        {"template_text", "lines", 250000, [](int n) {
             QString t = QStringLiteral("Szablon_Name=s\r\nItems_Count=%1\r\n").arg(Q_Szablon::NajwiecejRamek);
             for (int i = 0; i < n; ++i)
                 t += QStringLiteral("Items_Items_%1_X=%2\r\n").arg(i % Q_Szablon::NajwiecejRamek + 1).arg(i);
             return std::function<void()>([t] {
                 Q_Szablon s;
                 s.WczytajZTekstu(t);
             });
         }},
        {"ini_sections", "bytes", 128 << 10, [](int n) { return wczytajIni(powtorzone("[Sekcja]\r\nKlucz=wartosc\r\n", n)); }},
        {"ini_long_line", "bytes", 128 << 10, [](int n) { return wczytajIni("[Ogolne]\nDlugi=" + QByteArray(n - 15, 'a')); }},
        {"reg_keys", "bytes", 1000 << 10, [](int n) {
             QByteArray klucze;
             for (int i = 0; klucze.size() < n; ++i)
                 klucze += "[HKEY_CURRENT_USER\\Software\\Tolvane\\K" + QByteArray::number(i) + "]\r\n";
             return wczytajRejestr(klucze);
         }},
        {"reg_same_value", "bytes", 1000 << 10, [](int n) {
             return wczytajRejestr("[HKEY_CURRENT_USER\\Software\\Tolvane]\r\n" + powtorzone("\"A\"=dword:00000001\r\n", n));
         }},
        {"reg_hex_list", "bytes", 1000 << 10, [](int n) {
             return wczytajRejestr("[HKEY_CURRENT_USER\\Software\\Tolvane]\r\n\"A\"=hex:"
                                   + powtorzone("01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,15,\\\r\n  ", n) + "00\r\n");
         }},
        // Photos declaring far more pixels than they hold, drawn in a 16 x 16 frame.
        {"photo_gif_huge", "Mpx", 32, rysujKsztalt("gif_huge")},
        {"photo_bmp_rle", "Mpx", 24, rysujKsztalt("bmp_rle")},
        {"photo_jpeg_zeros", "MB", 1024, rysujKsztalt("jpeg_zeros")},
        {"photo_png16", "Mpx", 16, rysujKsztalt("png16")},
        // A chart of n frames with such a photo each, against ordinary photos.
        {"chart_ordinary", "frames", 8, [](int n) {
             const QByteArray zdjecie = zwykleZdjecie();
             QStringList pliki;
             for (int i = 0; i < n; ++i)
                 pliki.append(zapisz(QStringLiteral("zwykle%1.jpg").arg(i), zdjecie));
             return wykres(pliki);
         }},
        {"chart_gif_huge", "frames", 8, wykresZKsztaltem("gif_huge", 134)},
        {"chart_bmp_rle", "frames", 8, wykresZKsztaltem("bmp_rle", 196)},
        {"chart_jpeg_zeros", "frames", 8, wykresZKsztaltem("jpeg_zeros", 16384)},
        {"chart_png16", "frames", 8, wykresZKsztaltem("png16", 65)},
        {"date_months", "chars", 2 << 20, [](int n) {
             const QString data = QString::fromLatin1(powtorzone("1 JAN ", n));
             return std::function<void()>([data] { KonwertujDate(data); });
         }},
        {"date_free", "chars", 4 << 20, [](int n) {
             const QString data = QString(n / 2, QLatin1Char('1')) + QStringLiteral(" - ") + QString(n / 2, QLatin1Char('2'));
             return std::function<void()>([data] {
                 QMData d;
                 d.UstawZZapisu(data);
             });
         }},
    };
    zmierzWybrane(argc, argv, przypadki, zmierzRozmiar);
    return 0;
}
