// The frames drawn in two steps: what the window draws while photos decode,
// what an export waits for, and the photos left out.
#include "charts/EksportObrazu.h"
#include "charts/RysownikWywodu.h"
#include "charts/ZdjecieDoRysowania.h"
#include "tests/platform/TestFiles.h"
#include "tests/support/WstrzymanaPula.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <vector>
#include <QTemporaryDir>
#include <QThreadPool>

#include <functional>

namespace {

const QColor Plotno(40, 40, 40);
const QColor Zastepnik(Qt::white);
const QColor LiniaZastepnika(178, 178, 178);

class RamkiDoRysowaniaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        Q_Szablon &s = projekt.SzablonProjektu;
        s.ID = 3;
        s.Width = 2000;
        s.Height = 1000;
        s.Items = {Q_Ramka(2, 2, 100, 100, 744, 395, -1, -1, -1, -1, false),
                   Q_Ramka(3, 3, 1200, 900, 600, 200, -1, -1, -1, -1, true),
                   Q_Ramka(4, 3, 100, 600, 744, 300, -1, -1, -1, -1, false)};
        projekt.Font_Kolor = 0x00FF00;
        projekt.DodajRamkeDane(osoba(2, QStringLiteral("Ła"), czerwone()));
        projekt.DodajRamkeDane(osoba(3, QStringLiteral("Żó"), brak()));
        projekt.DodajRamkeDane(osoba(4, QStringLiteral("MMMM")));
    }

    static Q_RamkaDane osoba(int id, const QString &imie, const QString &zdjecie = QString())
    {
        Q_RamkaDane d;
        d.ID = id;
        d.Line1 = imie;
        d.Picture = zdjecie;
        return d;
    }

    QString czerwone() const
    {
        QImage obraz(300, 400, QImage::Format_RGB32);
        obraz.fill(Qt::red);
        const QString plik = dir.filePath(QStringLiteral("czerwone.png"));
        EXPECT_TRUE(obraz.save(plik));
        return plik;
    }

    QString brak() const { return dir.filePath(QStringLiteral("brak.jpg")); }

    /// The dark canvas the frames are drawn on.
    static QImage plotno()
    {
        QImage obraz(1000, 500, QImage::Format_RGB32);
        obraz.fill(Plotno);
        return obraz;
    }

    /// The frames drawn at half size on the canvas (or over `pod`) by `rysuj`.
    static QImage narysowane(const std::function<void(QPainter &)> &rysuj, QImage pod = plotno())
    {
        QPainter p(&pod);
        rysuj(p);
        p.end();
        return pod;
    }

    /// Where a frame's photo area lies in the half-size drawing.
    QRect obszarZdjecia(int numer) const
    {
        const Q_Szablon &s = projekt.SzablonProjektu;
        const Q_Ramka &ramka = *s.ZnajdzRamke(numer);
        const UkladRamki u = UlozRamke(s, ramka, projekt.DaneRamki(numer), projekt.Font, projekt.Font_Kolor);
        return TransformacjaRamki(ramka, 0.5, !u.zdjeciePionowe).mapRect(QRectF(u.obszarZdjecia)).toAlignedRect();
    }

    QTemporaryDir dir;
    Q_Projekt projekt;
};

// Bounding box of the pixels where two drawings differ.
QRect roznica(const QImage &a, const QImage &b)
{
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

TEST_F(RamkiDoRysowaniaTest, TheWindowsDrawingShowsFramesAtOnceAndPhotosWhenReady)
{
    const QImage eksport = narysowane([&](QPainter &p) { DrawFrames(p, projekt, 0.5); });
    ASSERT_EQ(eksport.pixelColor(96, 109), QColor(Qt::red));

    QThreadPool pula;
    WstrzymanaPula wstrzymana(pula);
    RamkiDoRysowania ramki(projekt, 0.5, {}, {}, &pula);
    const QImage zaraz = narysowane([&](QPainter &p) { ramki.rysujGotowe(p); });
    EXPECT_FALSE(ramki.wszystkiePokazane());
    // Texts and all are there, as the export draws them; no photo yet, nor a word about them.
    const QRect bezZdjec = roznica(zaraz, eksport);
    EXPECT_EQ(zaraz.pixelColor(96, 109), Plotno);
    EXPECT_TRUE(obszarZdjecia(2).contains(bezZdjec)) << "only the photo differs";
    EXPECT_TRUE(ramki.pominiete().isEmpty());
    QRegion nowe{0, 0, 1, 1};
    EXPECT_EQ(narysowane([&](QPainter &p) { nowe = ramki.dorysujNowe(p, plotno()); }, zaraz), zaraz);
    EXPECT_TRUE(nowe.isEmpty()) << "nothing came yet";

    wstrzymana.pusc();
    ASSERT_TRUE(pula.waitForDone(30'000));
    // Brought up to date where the photos came: as if drawn whole now.
    const QImage dorysowane = narysowane([&](QPainter &p) { nowe = ramki.dorysujNowe(p, plotno()); }, zaraz);
    EXPECT_TRUE(ramki.wszystkiePokazane());
    EXPECT_EQ(nowe.boundingRect(), (obszarZdjecia(2) | obszarZdjecia(3)).adjusted(-1, -1, 1, 1));
    const QImage gotowe = narysowane([&](QPainter &p) { ramki.rysujGotowe(p); });
    EXPECT_EQ(dorysowane, gotowe);
    EXPECT_EQ(gotowe.pixelColor(96, 109), QColor(Qt::red));

    // Only the photo that cannot be shown differs from the export: its placeholder in its area.
    const QRect zastepnik = roznica(gotowe, eksport);
    ASSERT_FALSE(zastepnik.isEmpty());
    EXPECT_TRUE(obszarZdjecia(3).contains(zastepnik));
    EXPECT_EQ(gotowe.pixelColor(zastepnik.center()), Zastepnik);
    EXPECT_EQ(eksport.pixelColor(zastepnik.center()), Plotno);
    const int y = zastepnik.center().y();
    int x = zastepnik.center().x();
    while (x > zastepnik.left() && gotowe.pixelColor(x, y) == Zastepnik)
        --x;
    EXPECT_NEAR(gotowe.pixelColor(x, y).red(), LiniaZastepnika.red(), 40) << "its grey line";

    const PominieteZdjecia pominiete = ramki.pominiete();
    ASSERT_EQ(pominiete.size(), 1);
    EXPECT_EQ(pominiete[0].ramka, 3);
    EXPECT_EQ(pominiete[0].plik, brak());
    EXPECT_EQ(pominiete[0].powod.Klucz, QStringLiteral("TXT_ZDJECIE_BRAK_PLIKU"));
}

TEST_F(RamkiDoRysowaniaTest, DroppedWhileDecodingWaitsForNothingAndANewDrawingShowsOnlyWhatFitsIt)
{
    QThreadPool pula;
    const QImage wczesniej = [&] {
        RamkiDoRysowania ramki(projekt, 0.5, {}, {}, &pula);
        EXPECT_TRUE(pula.waitForDone(30'000));
        return narysowane([&](QPainter &p) { ramki.rysujGotowe(p); });
    }();
    ASSERT_EQ(wczesniej.pixelColor(96, 109), QColor(Qt::red));
    const RamkiDoRysowania poprzednie(projekt, 0.5, {}, {}, &pula);
    ASSERT_TRUE(pula.waitForDone(30'000));

    WstrzymanaPula wstrzymana(pula);
    {
        RamkiDoRysowania porzucone(projekt, 0.5, {}, {}, &pula);
    }
    EXPECT_EQ(pula.activeThreadCount(), 1) << "dropped without waiting for its photos";

    // While its photos decode anew, a drawing of the same size shows them as
    // the one before did; at another size it shows none rather than a wrong one.
    RamkiDoRysowania takaSama(projekt, 0.5, {}, {}, &pula, &poprzednie);
    EXPECT_EQ(narysowane([&](QPainter &p) { takaSama.rysujGotowe(p); }), wczesniej);
    RamkiDoRysowania inna(projekt, 0.5, QTransform::fromTranslate(10, 0), {}, &pula, &poprzednie);
    const QImage przesuniete = narysowane([&](QPainter &p) { inna.rysujGotowe(p); });
    EXPECT_EQ(przesuniete.pixelColor(106, 109), Plotno);
    EXPECT_TRUE(inna.pominiete().isEmpty());

    wstrzymana.pusc();
    ASSERT_TRUE(pula.waitForDone(30'000));
    EXPECT_EQ(narysowane([&](QPainter &p) { inna.rysujGotowe(p); }).pixelColor(106, 109), QColor(Qt::red));
}

TEST_F(RamkiDoRysowaniaTest, ThePictureExportWaitsForEveryPhotoAndListsThoseLeftOut)
{
    const QString niebedacy = dir.filePath(QStringLiteral("tekst.jpg"));
    writeFile(niebedacy, "to nie jest obraz");
    // A picture whose data end early: its header is whole, its rows are not.
    QImage szum(400, 300, QImage::Format_RGB32);
    QRandomGenerator losowe(7);
    for (int y = 0; y < szum.height(); ++y)
        for (int x = 0; x < szum.width(); ++x)
            szum.setPixel(x, y, losowe.generate());
    const QString urwany = dir.filePath(QStringLiteral("urwany.png"));
    ASSERT_TRUE(szum.save(urwany));
    writeFile(urwany, readFile(urwany).left(QFile(urwany).size() / 2));
    projekt.SzablonProjektu.Items << Q_Ramka(5, 3, 100, 200, 744, 300, -1, -1, -1, -1, false)
                                  << Q_Ramka(6, 3, 900, 200, 744, 300, -1, -1, -1, -1, false);
    projekt.DodajRamkeDane(osoba(5, QStringLiteral("A"), niebedacy));
    projekt.DodajRamkeDane(osoba(6, QStringLiteral("B"), urwany));

    // What each file's reason is once a drawing tried it.
    const auto powod = [](const QString &plik) {
        const ZdjecieDoRysowania zdjecie(plik);
        zdjecie.obraz(QSize(40, 30));
        return zdjecie.powod();
    };
    PrzebiegEksportu przebieg{{}, {{1, QStringLiteral("dawne"), {}}}};
    std::vector<std::pair<int, int>> kroki;
    przebieg.Postep = [&](int k, int n) { kroki.emplace_back(k, n); };
    const QImage obraz = ObrazWywodu(projekt, QString(), 0.5, &przebieg);
    const PominieteZdjecia &pominiete = przebieg.Pominiete;
    ASSERT_FALSE(obraz.isNull());
    EXPECT_EQ(obraz.pixelColor(96, 109), QColor(Qt::red));
    ASSERT_EQ(pominiete.size(), 3);
    const QStringList pliki{brak(), niebedacy, urwany};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pominiete[i].ramka, QList<int>({3, 5, 6})[i]);
        EXPECT_EQ(pominiete[i].plik, pliki[i]);
        EXPECT_FALSE(pominiete[i].powod);
        EXPECT_EQ(pominiete[i].powod.Klucz, powod(pliki[i]).Klucz);
    }
    EXPECT_EQ(pominiete[0].powod.Klucz, QStringLiteral("TXT_ZDJECIE_BRAK_PLIKU"));
    // Progress is heard as photos finish, up to every one of them.
    ASSERT_FALSE(kroki.empty());
    EXPECT_EQ(kroki.back().first, kroki.back().second);
    EXPECT_GE(kroki.back().second, 4);
    EXPECT_TRUE(std::is_sorted(kroki.begin(), kroki.end()));

    PrzebiegEksportu zapisane;
    ASSERT_TRUE(ZapiszObrazWywodu(projekt, QString(), dir.filePath(QStringLiteral("wywod.jpg")), &zapisane));
    ASSERT_EQ(zapisane.Pominiete.size(), 3);
    EXPECT_EQ(zapisane.Pominiete[2].ramka, 6);
}

} // namespace
