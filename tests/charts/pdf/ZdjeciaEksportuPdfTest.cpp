// The photo files of one PDF export: each read once however many frames
// show it, the photos left out listed with their frames and reasons, the
// progress told while the work goes on, and a photo file that changes while
// the document is made never copied in as if it were the one drawn.
#include "charts/EksportPdf.h"
#include "tests/charts/pdf/PdfTestSupport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include <map>
#include <utility>
#include <vector>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

// Counts the times a file is opened while the counter lives. Closes are
// watched too, so that the kernel does not merge opens that follow each other.
class OtwarciaPliku
{
public:
    explicit OtwarciaPliku(const QString &plik)
        : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        EXPECT_GE(inotify_add_watch(fd_, QFile::encodeName(plik).constData(), IN_OPEN | IN_CLOSE), 0);
    }
    ~OtwarciaPliku() { ::close(fd_); }
    OtwarciaPliku(const OtwarciaPliku &) = delete;
    OtwarciaPliku &operator=(const OtwarciaPliku &) = delete;

    int liczba()
    {
        alignas(inotify_event) char bufor[64 * 1024];
        for (ssize_t n; (n = ::read(fd_, bufor, sizeof bufor)) > 0;)
            for (ssize_t i = 0; i < n;) {
                const auto *zdarzenie = reinterpret_cast<const inotify_event *>(bufor + i);
                otwarcia_ += (zdarzenie->mask & IN_OPEN) != 0;
                i += ssize_t(sizeof(inotify_event) + zdarzenie->len);
            }
        return otwarcia_;
    }

private:
    int fd_;
    int otwarcia_ = 0;
};

QByteArray obrazW(const char *format, QSize rozmiar, const QColor &kolor)
{
    QImage obraz(rozmiar, QImage::Format_RGB32);
    obraz.fill(kolor);
    QByteArray bajty;
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    EXPECT_TRUE(obraz.save(&bufor, format));
    return bajty;
}

void zapisz(const QString &plik, const QByteArray &dane)
{
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(dane), dane.size());
}

class ZdjeciaEksportuPdf : public TestPdf
{
protected:
    static constexpr int Ramek = 12;

    void SetUp() override
    {
        TestPdf::SetUp();
        plikTla = katalog.filePath(QStringLiteral("tlo.jpg"));
        zapisz(plikTla, obrazW("JPEG", {1400, 1000}, QColor(240, 230, 200)));
        Q_Szablon &s = projekt.SzablonProjektu;
        s.ID = 50;
        s.Width = 1400;
        s.Height = 1000;
        s.FolderSzablonow = katalog.path() + QLatin1Char('/');
        // Person frames of several sizes, so that a photo is drawn at several sizes.
        for (int i = 0; i < Ramek; ++i)
            s.DodajRamke(Q_Ramka(i + 1, 2, 20 + (i % 3) * 460, 20 + (i / 3) * 240, 200 + (i % 3) * 100,
                                 80 + (i % 4) * 40, -1, -1, -1, -1, false));
        opcje.Plik = katalog.filePath(QStringLiteral("wywod.pdf"));
    }

    // Shows the files in frames 1, 2, ... (an empty name: no photo).
    void pokaz(const QStringList &pliki)
    {
        projekt.UsunRamkiDane();
        for (int i = 0; i < pliki.size(); ++i) {
            Q_RamkaDane d;
            d.ID = i + 1;
            d.Line1 = QStringLiteral("Osoba %1").arg(i + 1);
            d.Picture = pliki[i];
            projekt.DodajRamkeDane(d);
        }
    }

    QString plikTla;
    Q_Projekt projekt;
    OpcjeEksportuPdf opcje;
};

} // namespace

TEST_F(ZdjeciaEksportuPdf, PlikWWieluRamkachJestOtwieranyTyleCoWJednej)
{
    struct Przypadek
    {
        const char *opis;
        QByteArray dane;
        bool pokazany;
    };
    const Przypadek przypadki[] = {
        {"a BMP photo", obrazW("BMP", {1500, 1000}, QColor(90, 120, 150)), true},
        {"a PNG photo", obrazW("PNG", {1500, 1000}, QColor(90, 120, 150)), true},
        {"a JPEG photo scaled down", obrazW("JPEG", {1500, 1000}, QColor(90, 120, 150)), true},
        {"a JPEG photo as it is", obrazW("JPEG", {90, 60}, QColor(90, 120, 150)), true},
        {"no picture", QByteArray("GIF89a") + QByteArray(4000, 'x'), false},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        std::map<int, int> otwarcia;
        for (const int ramek : {1, Ramek}) {
            // A file of its own for each export: nothing of the other is remembered.
            const QString plik = katalog.filePath(QStringLiteral("%1_%2").arg(QLatin1String(p.opis)).arg(ramek));
            zapisz(plik, p.dane);
            pokaz(QStringList(ramek, plik));
            OtwarciaPliku licznik(plik);
            PrzebiegEksportu przebieg;
            const Wynik wynik = ZapiszPdfWywodu(projekt, plikTla, opcje, &przebieg);
            ASSERT_TRUE(wynik) << qPrintable(wynik.Klucz + wynik.Szczegoly);
            otwarcia[ramek] = licznik.liczba();
            EXPECT_EQ(przebieg.Pominiete.size(), p.pokazany ? 0 : ramek);
        }
        EXPECT_GE(otwarcia[1], 1);
        EXPECT_EQ(otwarcia[Ramek], otwarcia[1]);
    }
}

TEST_F(ZdjeciaEksportuPdf, PominieteZdjeciaSaWymienioneZRamkamiIPowodem)
{
    const QString dobre = katalog.filePath(QStringLiteral("dobre.jpg"));
    zapisz(dobre, obrazW("JPEG", {300, 400}, QColor(120, 80, 60)));
    const QString zle = katalog.filePath(QStringLiteral("zle.png"));
    zapisz(zle, QByteArray(3000, 'x'));
    const QString brak = katalog.filePath(QStringLiteral("brak.jpg"));
    pokaz({dobre, brak, zle, QString(), zle});

    std::vector<std::pair<int, int>> kroki;
    PrzebiegEksportu przebieg;
    przebieg.Postep = [&](int zrobione, int wszystkie) { kroki.emplace_back(zrobione, wszystkie); };
    Wynik blad;
    EXPECT_FALSE(DokumentPdfWywodu(projekt, plikTla, opcje, &blad, &przebieg).isEmpty())
        << qPrintable(blad.Klucz + blad.Szczegoly);

    ASSERT_EQ(przebieg.Pominiete.size(), 3);
    const auto oczekuj = [&](int i, int ramka, const QString &plik, const char *klucz) {
        SCOPED_TRACE(i);
        EXPECT_EQ(przebieg.Pominiete[i].ramka, ramka);
        EXPECT_EQ(przebieg.Pominiete[i].plik, plik);
        EXPECT_EQ(przebieg.Pominiete[i].powod.Klucz, QLatin1String(klucz));
    };
    oczekuj(0, 2, brak, "TXT_ZDJECIE_BRAK_PLIKU");
    oczekuj(1, 3, zle, "TXT_ZDJECIE_NIECZYTELNE");
    oczekuj(2, 5, zle, "TXT_ZDJECIE_NIECZYTELNE");

    // The template picture and the photo copied in: every step counted, each told once.
    ASSERT_FALSE(kroki.empty());
    for (std::size_t i = 0; i < kroki.size(); ++i) {
        EXPECT_EQ(kroki[i].first, int(i) + 1) << kroki[i].second;
        EXPECT_EQ(kroki[i].second, kroki.back().second);
    }
    EXPECT_EQ(kroki.back().first, kroki.back().second);
    EXPECT_GE(kroki.back().second, 2);
}

TEST_F(ZdjeciaEksportuPdf, ZdjecieZmienionePodczasEksportuNieWchodziDoPliku)
{
    // The JPEG goes in as its own bytes, read when the document is written;
    // the PNG is decoded first, and meanwhile the JPEG is saved again larger.
    const QString jpeg = katalog.filePath(QStringLiteral("portret.jpg"));
    zapisz(jpeg, obrazW("JPEG", {60, 80}, QColor(120, 80, 60)));
    const QString png = katalog.filePath(QStringLiteral("herb.png"));
    zapisz(png, obrazW("PNG", {300, 400}, QColor(200, 30, 30)));
    pokaz({jpeg, png});
    zapisz(opcje.Plik, "stary");

    PrzebiegEksportu przebieg;
    bool zmieniony = false;
    przebieg.Postep = [&](int, int) {
        if (!std::exchange(zmieniony, true))
            zapisz(jpeg, obrazW("JPEG", {90, 120}, QColor(120, 80, 60)));
    };
    const Wynik wynik = ZapiszPdfWywodu(projekt, plikTla, opcje, &przebieg);
    ASSERT_TRUE(zmieniony);
    EXPECT_FALSE(wynik);
    EXPECT_EQ(wynik.Klucz, QStringLiteral("TXT_ZDJECIE_ZMIENIONE_PDF")) << qPrintable(wynik.Szczegoly);
    EXPECT_EQ(wynik.Wstawka, jpeg);
    EXPECT_EQ(zawartosc(opcje.Plik), QByteArray("stary"));

    // Made again, the file carries the photo as it is now.
    przebieg.Postep = {};
    ASSERT_TRUE(ZapiszPdfWywodu(projekt, plikTla, opcje, &przebieg));
    const QString lista = QString::fromUtf8(wyjscie(QStringLiteral("pdfimages"), {QStringLiteral("-list"), opcje.Plik}));
    EXPECT_TRUE(lista.contains(QRegularExpression(QStringLiteral(" image +90 +120 +rgb +3 +8 +jpeg ")))) << qPrintable(lista);
}
