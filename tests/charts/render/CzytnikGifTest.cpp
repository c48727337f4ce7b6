#include "charts/BudzetDekodowania.h"
#include "charts/CzytnikGif.h"
#include "charts/DekoderZdjec.h"
#include "charts/NaglowekZdjecia.h"
#include "charts/SkalerPowierzchniowy.h"
#include "tests/support/BudzetNaProbe.h"
#include "tests/support/ZdjeciaNaPokaz.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <utility>
#include <vector>

namespace {

QString zapisz(const QTemporaryDir &dir, const QString &nazwa, const QByteArray &dane)
{
    QFile f(dir.filePath(nazwa));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dane);
    return f.fileName();
}

// Pixels compared as drawn: premultiplied, so that every fully transparent pixel is alike.
QImage doPorownania(const QImage &obraz)
{
    return obraz.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage qt(const QString &plik)
{
    QImageReader czytnik(plik);
    return czytnik.read().convertToFormat(QImage::Format_ARGB32);
}

// The picture brought to `rozmiar` by the program's scaler, as a decode to that size does.
QImage przeskalowany(const QImage &obraz, QSize rozmiar)
{
    SkalerPowierzchniowy skaler(obraz.width(), QRectF(obraz.rect()), rozmiar);
    for (int y = 0; y < obraz.height(); ++y)
        skaler.dodajWiersz(y, reinterpret_cast<const QRgb *>(obraz.constScanLine(y)));
    return skaler.obraz();
}

WynikDekodowania dekoduj(const QString &plik, QSize docelowy = {})
{
    const NaglowekZdjecia n = *CzytajNaglowekZdjecia(plik);
    return DekodujZdjecie(plik, n, QRect(QPoint(0, 0), n.rozmiar), docelowy.isEmpty() ? n.rozmiar : docelowy);
}

const QByteArray Cztery("\xDC\x1E\x1E\x1E\x1E\xDC\x1E\xC8\x1E\xF0\xF0\xF0", 12);

QByteArray paleta(int kolorow)
{
    QByteArray p;
    for (int i = 0; i < kolorow; ++i)
        p += QByteArray(1, char(i * 37)) + char(255 - i) + char(i * 11);
    return p;
}

OpisGif opis(QSize ekran, const QByteArray &p)
{
    OpisGif o;
    o.ekran = ekran;
    o.paleta = p;
    return o;
}

// Codes by hand for two-bit pixels (clear 4, end 5): each code with its
// width, after a clear, before the end.
QByteArray kody(const std::vector<std::pair<int, int>> &kody)
{
    zdjecia_na_pokaz::KodyGif k(2);
    k.kod(4);
    int szerokosc = 3;
    for (const auto &[kod, bity] : kody) {
        k.ustawRozmiar(szerokosc = bity);
        k.kod(kod);
    }
    k.ustawRozmiar(szerokosc);
    k.kod(5);
    return k.bloki();
}

} // namespace

TEST(CzytnikGif, PikseleJakCzytnikObrazow)
{
    // Each case decoded row by row at full size, pixel for pixel as Qt's
    // reader shows it, and brought to a smaller size as the scaler brings
    // Qt's picture.
    const auto wzor = [](int x, int y) { return (x / 3 + y / 2) % 4; };
    const auto bity = [](int kolorow) {
        return [kolorow](int x, int y) { return (x * 7 + y * 3 + (x * y) % 5) % kolorow; };
    };
    OpisGif ramka = opis({40, 30}, Cztery);
    ramka.ramka = QRect(7, 5, 20, 15);
    ramka.tlo = 2;
    OpisGif ramkaPrzezroczysta = ramka;
    ramkaPrzezroczysta.przezroczysty = 3;
    OpisGif poza = ramka;
    poza.ramka = QRect(30, 22, 20, 15);
    OpisGif lokalna = opis({40, 30}, Cztery);
    lokalna.paletaLokalna = paleta(4);
    OpisGif przezroczysty = opis({40, 30}, Cztery);
    przezroczysty.przezroczysty = 1;
    OpisGif przeplot = opis({37, 29}, Cztery);
    przeplot.przeplot = true;
    OpisGif przeplotRamka = ramka;
    przeplotRamka.przeplot = true;
    OpisGif czyszczenie = opis({40, 30}, paleta(16));
    czyszczenie.czyszczenieCo = 7;
    OpisGif bezPalety = opis({20, 10}, {});
    bezPalety.rozmiarLzw = 2;
    OpisGif szerokiKod = opis({20, 10}, Cztery);
    szerokiKod.rozmiarLzw = 8;
    OpisGif ponizej = opis({2, 4}, Cztery);
    ponizej.ramka = QRect(0, 0, 2, 2);
    OpisGif malaPaleta = opis({20, 10}, Cztery);
    malaPaleta.rozmiarLzw = 4;
    const QByteArray pelny = GifZOpisu(opis({40, 30}, Cztery), wzor);
    const QByteArray przeplatany = GifZOpisu(przeplot, wzor);
    OpisGif przeplotPrzezroczysty = przeplot;
    przeplotPrzezroczysty.przezroczysty = 0;
    const QByteArray przeplatanyPrzezroczysty = GifZOpisu(przeplotPrzezroczysty, wzor);
    const struct
    {
        const char *nazwa;
        QByteArray dane;
    } przypadki[] = {
        {"dwa_bity", pelny},
        {"jeden_bit", GifZOpisu(opis({33, 21}, paleta(2)), bity(2))},
        {"trzy_bity", GifZOpisu(opis({33, 21}, paleta(8)), bity(8))},
        {"cztery_bity", GifZOpisu(opis({33, 21}, paleta(16)), bity(16))},
        {"piec_bitow", GifZOpisu(opis({50, 41}, paleta(32)), bity(32))},
        {"szesc_bitow", GifZOpisu(opis({50, 41}, paleta(64)), bity(64))},
        {"siedem_bitow", GifZOpisu(opis({64, 64}, paleta(128)), bity(128))},
        {"osiem_bitow", GifZOpisu(opis({200, 150}, paleta(256)), bity(256))},
        {"osiem_bitow_plasko", GifZOpisu(opis({300, 200}, paleta(256)), [](int x, int) { return x / 40; })},
        {"paleta_lokalna", GifZOpisu(lokalna, wzor)},
        {"przezroczysty", GifZOpisu(przezroczysty, wzor)},
        {"ramka_z_tlem", GifZOpisu(ramka, wzor)},
        {"ramka_przezroczysta", GifZOpisu(ramkaPrzezroczysta, wzor)},
        {"ramka_poza_ekranem", GifZOpisu(poza, wzor)},
        {"przeplot", przeplatany},
        {"przeplot_ramka", GifZOpisu(przeplotRamka, wzor)},
        {"przeplot_urwany", przeplatany.left(przeplatany.size() * 2 / 5)},
        {"przeplot_przezroczysty_urwany", przeplatanyPrzezroczysty.left(przeplatanyPrzezroczysty.size() * 2 / 5)},
        {"czyszczenie", GifZOpisu(czyszczenie, bity(16))},
        {"urwany", pelny.left(pelny.size() * 3 / 5)},
        {"bez_palety", GifZOpisu(bezPalety, wzor)},
        {"kod_osmiobitowy", GifZOpisu(szerokiKod, wzor)},
        {"indeksy_poza_paleta", GifZOpisu(malaPaleta, [](int x, int y) { return (x + y) % 16; })},
        // Codes by hand: one past the table (the previous string and its
        // first index again), a string leading past the table (a fault:
        // what came before shows), more pixels than the picture has.
        {"kod_za_tablica", GifZOpisu(opis({4, 3}, Cztery), wzor, kody({{1, 3}, {7, 3}, {2, 3}, {6, 4}, {0, 4}}))},
        {"kod_w_petli", GifZOpisu(opis({4, 3}, Cztery), wzor, kody({{1, 3}, {7, 3}, {2, 3}, {7, 4}}))},
        {"za_duzo_pikseli", GifZOpisu(ponizej, wzor, kody({{1, 3}, {2, 3}, {3, 3}, {0, 4}, {1, 4}, {2, 4}, {3, 4}}))},
    };
    QTemporaryDir dir;
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const QString plik = zapisz(dir, QLatin1String(p.nazwa) + QLatin1String(".gif"), p.dane);
        const QImage wzorzec = qt(plik);
        ASSERT_FALSE(wzorzec.isNull());
        const WynikDekodowania caly = dekoduj(plik);
        ASSERT_TRUE(caly.powod) << qPrintable(caly.powod.Klucz);
        EXPECT_EQ(doPorownania(caly.obraz), doPorownania(wzorzec));
        const QSize mniejszy = wzorzec.size() / 3;
        EXPECT_EQ(doPorownania(dekoduj(plik, mniejszy).obraz), doPorownania(przeskalowany(wzorzec, mniejszy)));
    }
}

TEST(CzytnikGif, UszkodzoneDaneJakCzytnikObrazow)
{
    // Two pixels a clear code keep codes 3 bits wide; then a code whose
    // string leads round into itself. The reader shows what came before the
    // fault only while the fault lies in the file's last 4 KiB.
    const auto zBledem = [](int przed, int po) {
        std::vector<std::pair<int, int>> k;
        for (int i = 0; i < przed + po; ++i) {
            if (i == przed)
                k.insert(k.end(), {{1, 3}, {7, 3}, {2, 3}, {7, 4}, {4, 4}});
            k.insert(k.end(), {{1, 3}, {2, 3}, {4, 3}});
        }
        return GifZOpisu(opis({200, 200}, Cztery), [](int, int) { return 0; }, kody(k));
    };
    QTemporaryDir dir;
    const QString wczesnie = zapisz(dir, QStringLiteral("wczesnie.gif"), zBledem(1000, 19000));
    ASSERT_GT(QFile(wczesnie).size(), 3 * 4096);
    EXPECT_TRUE(qt(wczesnie).isNull());
    EXPECT_EQ(dekoduj(wczesnie).powod.Klucz, QLatin1String("TXT_ZDJECIE_NIECZYTELNE"));

    const QString przyKoncu = zapisz(dir, QStringLiteral("przy_koncu.gif"), zBledem(19000, 100));
    const QImage wzorzec = qt(przyKoncu);
    ASSERT_FALSE(wzorzec.isNull());
    EXPECT_EQ(doPorownania(dekoduj(przyKoncu).obraz), doPorownania(wzorzec));

    // A file that ends before the picture's data shows nothing, and says so.
    const QString bezDanych = zapisz(dir, QStringLiteral("bez_danych.gif"), zBledem(0, 10).left(13 + 12 + 10));
    EXPECT_TRUE(qt(bezDanych).isNull());
    EXPECT_EQ(dekoduj(bezDanych).powod.Klucz, QLatin1String("TXT_ZDJECIE_NIEPELNE"));
}

TEST(CzytnikGif, PamiecToWierszeIIndeksyPrzeplotu)
{
    QTemporaryDir dir;
    // 35 bytes declaring 11585 x 11585, one pixel then the end code: the
    // reader shows it black, and so is it drawn, holding only its rows.
    const QString bomba = zapisz(dir, QStringLiteral("bomba.gif"), GifDeklarujacy({11585, 11585}));
    EXPECT_TRUE(OcenZdjecie(bomba).wynik);
    BudzetDekodowania::zacznijPomiar();
    const QImage czarny = dekoduj(bomba, {100, 100}).obraz;
    EXPECT_EQ(BudzetDekodowania::najwiecejZajete(), BajtyWierszaNaPiksel * 11585);
    ASSERT_EQ(czarny.size(), QSize(100, 100));
    EXPECT_EQ(czarny.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(czarny.pixel(99, 99), qRgb(0, 0, 0));

    // A coat of arms of 6000 x 6000 flat colours, as the scaler brings Qt's picture.
    const QString herb = zapisz(dir, QStringLiteral("herb.gif"),
                                GifZPikseli(6000, 6000, Cztery, [](int x, int y) { return (x / 1500 + y / 2000) % 4; }));
    BudzetDekodowania::zacznijPomiar();
    EXPECT_EQ(doPorownania(dekoduj(herb, {300, 300}).obraz), doPorownania(przeskalowany(qt(herb), {300, 300})));
    EXPECT_EQ(BudzetDekodowania::najwiecejZajete(), BajtyWierszaNaPiksel * 6000);

    // Interlaced: a byte a pixel besides, for the indices of its four passes.
    OpisGif przeplot = opis({3000, 2000}, Cztery);
    przeplot.przeplot = true;
    const QString przeplatany = zapisz(dir, QStringLiteral("przeplot.gif"),
                                       GifZOpisu(przeplot, [](int x, int y) { return (x / 100 + y / 30) % 4; }));
    BudzetDekodowania::zacznijPomiar();
    EXPECT_EQ(doPorownania(dekoduj(przeplatany, {300, 200}).obraz),
              doPorownania(przeskalowany(qt(przeplatany), {300, 200})));
    EXPECT_EQ(BudzetDekodowania::najwiecejZajete(), BajtyWierszaNaPiksel * 3000 + (3000 + 2) * 2000);
    // Past the whole budget that is refused, saying why and what to do.
    przeplot.ekran = QSize(12000, 12000);
    const QString wielki = zapisz(dir, QStringLiteral("wielki.gif"), GifZOpisu(przeplot, [](int, int) { return 0; }, kody({{0, 3}})));
    EXPECT_TRUE(OcenZdjecie(wielki).wynik);
    const BudzetNaProbe budzet(100 * 1024 * 1024);
    EXPECT_EQ(OcenZdjecie(wielki).wynik.Klucz, QLatin1String("TXT_ZDJECIE_PONAD_PAMIEC_PRZEPLOT"));
}
