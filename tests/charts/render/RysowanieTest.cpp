// Pixels of rendered charts: photos where the layout puts them, texts centred,
// and the generated template pictures light behind every text.
#include "charts/DefinicjeSzablonow.h"
#include "charts/EksportObrazu.h"
#include "model/Globals.h"
#include "charts/ObrazySzablonow.h"
#include "charts/Q_Szablony.h"
#include "charts/RysownikWywodu.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace {

QString zapiszZdjecie(const QTemporaryDir &dir, const QString &nazwa, QColor kolor)
{
    QImage obraz(300, 400, QImage::Format_RGB32);
    obraz.fill(kolor);
    const QString plik = dir.filePath(nazwa);
    EXPECT_TRUE(obraz.save(plik));
    return plik;
}

Q_RamkaDane osoba(int id, const QString &imie, const QString &zdjecie = QString())
{
    Q_RamkaDane d;
    d.ID = id;
    d.Line1 = imie;
    d.Picture = zdjecie;
    return d;
}

// Bounding box of the pixels close to a colour inside a region.
QRect gdzieKolor(const QImage &obraz, const QRect &obszar, QColor kolor)
{
    QRect box;
    for (int y = obszar.top(); y <= obszar.bottom(); ++y)
        for (int x = obszar.left(); x <= obszar.right(); ++x) {
            const QColor c = obraz.pixelColor(x, y);
            if (std::abs(c.red() - kolor.red()) + std::abs(c.green() - kolor.green()) + std::abs(c.blue() - kolor.blue()) < 60)
                box = box.united(QRect(x, y, 1, 1));
        }
    return box;
}

Q_Szablony katalogZObrazami()
{
    WczytajDefinicjeSzablonow();
    Q_Szablony katalog;
    katalog.Wczytaj(QStringLiteral(ARVELIN_BINARY_DIR "/bin/Schematy/"));
    return katalog;
}

} // namespace

TEST(Rysowanie, ZdjeciaITekstyLadujaTamGdzieUklad)
{
    QTemporaryDir dir;
    Q_Projekt projekt;
    Q_Szablon &s = projekt.SzablonProjektu;
    s.ID = 3;
    s.Width = 2000;
    s.Height = 1000;
    s.Items = {Q_Ramka(2, 2, 100, 100, 744, 395, -1, -1, -1, -1, false),
               Q_Ramka(3, 3, 1200, 900, 600, 200, -1, -1, -1, -1, true),
               Q_Ramka(4, 3, 100, 600, 744, 300, -1, -1, -1, -1, false)};
    projekt.Font_Kolor = 0x00FF00;
    projekt.DodajRamkeDane(osoba(2, QStringLiteral("Ła"), zapiszZdjecie(dir, "czerwone.png", Qt::red)));
    projekt.DodajRamkeDane(osoba(3, QStringLiteral("Żó"), zapiszZdjecie(dir, "niebieskie.png", Qt::blue)));
    projekt.DodajRamkeDane(osoba(4, QStringLiteral("MMMM")));

    QImage obraz(1000, 500, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    {
        QPainter p(&obraz);
        DrawFrames(p, projekt, 0.5);
    }
    // Frame 2: the photo column's oval at (117, 119, 150, 200) template pixels, at the top.
    EXPECT_EQ(obraz.pixelColor(96, 109), QColor(Qt::red));
    EXPECT_EQ(obraz.pixelColor(96, 56), QColor(Qt::white)); // above the oval's top
    // Frame 3 is turned; its photo stands upright in its lowest 200 pixels: (1232, 710, 135, 180).
    EXPECT_EQ(obraz.pixelColor(649, 400), QColor(Qt::blue));
    const QRect niebieskie = gdzieKolor(obraz, QRect(550, 300, 200, 200), Qt::blue);
    EXPECT_GT(niebieskie.height(), niebieskie.width()); // a portrait, not turned

    // Frame 4 has no photo: its first line is centred on the frame, in the project's colour.
    const QRect tekst = gdzieKolor(obraz, QRect(50, 300, 450, 50), QColor(0, 255, 0));
    ASSERT_FALSE(tekst.isEmpty());
    EXPECT_NEAR(tekst.center().x(), (100 + 372) * 0.5, 3);
    EXPECT_NEAR(tekst.center().y(), (600 + 50) * 0.5, 8);
    // Frame 2 shows a photo, so its text starts at the photo column.
    const QRect lewy = gdzieKolor(obraz, QRect(50, 50, 450, 30), QColor(0, 255, 0));
    ASSERT_FALSE(lewy.isEmpty());
    EXPECT_GE(lewy.left(), (100 + 186) * 0.5 - 1);
    EXPECT_LT(lewy.left(), (100 + 186) * 0.5 + 8);
}

TEST(Rysowanie, ObrazySzablonowSaJasnePodKazdymTekstem)
{
    QTemporaryDir robocze;
    gFolderDanychProgramu = robocze.path() + "/";
    const Q_Szablony katalog = katalogZObrazami();
    for (const Q_Szablon &wzor : katalog.Lista) {
        const int id = wzor.ID;
        for (const int tlo : {1, 2}) {
            SCOPED_TRACE(id * 10 + tlo);
            Q_Projekt projekt;
            projekt.SzablonProjektu = katalog.PobierzSzablon(id);
            const QString plikTla = PlikTla(projekt.SzablonProjektu, tlo, false);
            ASSERT_FALSE(plikTla.isEmpty());
            const QImage obraz = ObrazWywodu(projekt, plikTla, 0.125);
            for (const Q_Ramka &r : projekt.SzablonProjektu.Items) {
                if (r.Id >= 100)
                    continue;
                const QRect tekst = r.ProstokatTekstu();
                const QColor c = obraz.pixelColor((QPointF(tekst.center()) * 0.125).toPoint());
                EXPECT_GE(c.lightness(), tlo == 1 ? 235 : 220) << "frame " << r.Id;
            }
        }
    }
    ResetujGlobalne();
}
