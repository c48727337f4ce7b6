/*
 * Fills every frame of a template with generated sample data. PrzykladowyProjekt walks the
 * template's frames in order. Frames with ids of 100 or more go to obiekt, and the rest go to
 * osoba. osoba derives the name, generation, dates, sex and photo from the frame id alone.
 * dlugieTeksty can then overwrite a person with the longest texts. Photos come from zdjecie, which
 * paints a sepia portrait into a JPEG only when that file is not already in the folder, so
 * repeated calls and ZapiszZdjeciaPrzykladowe share the same files.
 */
#include "tools/samplechart/PrzykladowyProjekt.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cstdlib>

namespace {

// Names are UTF-8 literals and are read with QString::fromUtf8.
struct Osoba
{
    const char *imie;
    const char *nazwisko;
};

// Men for even frame numbers, women for odd ones.
constexpr std::array<Osoba, 8> Mezczyzni{{
    {"Stanisław", "Wiśniewski"}, {"Józef", "Dąbrowski"}, {"Władysław", "Szczęsny"},
    {"Maksymilian", "Świętochowski-Przybyszewski"}, {"Zdzisław", "Żółkiewski"},
    {"Grzegorz", "Kołłątaj"},
    {"Konstanty Bonifacy Maksymilian Władysław", "Michalski-Szczepankiewicz-Wierzbowski"}, {"Tadeusz", "Łęcki"}}};
// osoba picks an entry by n / 2, plus 3 for negative ids, modulo 8.
constexpr std::array<Osoba, 8> Kobiety{{
    {"Małgorzata", "Wiśniewska"}, {"Żaneta", "Dąbrowska"}, {"Bronisława", "Szczęsna"},
    {"Jadwiga", "Świętochowska-Przybyszewska"}, {"Łucja", "Żółkiewska"}, {"Bożena", "Kołłątaj"},
    {"Halina", "Grzybowska"}, {"Zofia", "Łęcka z Ostrowskich"}}};
// A sample photo's file name and its size in pixels.
struct Zdjecie
{
    const char *nazwa;
    int szerokosc;
    int wysokosc;
};

// Indexed by a number modulo 4, so frames cycle through upright, square, landscape and group
// shapes.
constexpr std::array<Zdjecie, 4> Zdjecia{{
    {"portret_pion.jpg", 1200, 1600}, {"portret_kwadrat.jpg", 1400, 1400},
    {"portret_poziom.jpg", 1600, 1200}, {"grupa.jpg", 2000, 1300}}};

// A sepia studio portrait: a shaded backdrop, shoulders and a head.
QImage portret(QSize rozmiar, int odcien)
{
    QImage obraz(rozmiar, QImage::Format_RGB32);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = rozmiar.width(), h = rozmiar.height();
    QRadialGradient tlo(QPointF(w * 0.5, h * 0.35), std::max(w, h) * 0.8);
    // odcien is 0 to 30 from zdjecie, which keeps the backdrop's centre colour positive, e.g. 222
    // - 30 = 192.
    tlo.setColorAt(0, QColor(222 - odcien, 204 - odcien, 172 - odcien));
    tlo.setColorAt(1, QColor(92, 76, 58));
    p.fillRect(obraz.rect(), tlo);
    // The figure is sized by the shorter side, so it keeps its proportions on any aspect ratio;
    // for 2000 x 1300 that side is 1300.
    const double s = std::min(w, h);
    QPainterPath ramiona;
    ramiona.moveTo(w * 0.5 - s * 0.42, h);
    ramiona.cubicTo(w * 0.5 - s * 0.40, h * 0.72, w * 0.5 - s * 0.18, h * 0.66, w * 0.5, h * 0.66);
    ramiona.cubicTo(w * 0.5 + s * 0.18, h * 0.66, w * 0.5 + s * 0.40, h * 0.72, w * 0.5 + s * 0.42, h);
    ramiona.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(58, 44, 34));
    p.drawPath(ramiona);
    p.setBrush(QColor(196, 164, 132));
    p.drawEllipse(QPointF(w * 0.5, h * 0.45), s * 0.15, s * 0.2);
    p.setBrush(QColor(72, 52, 38));
    // Angles are in sixteenths of a degree, so 180 * 16 draws the top half of an ellipse over the
    // head.
    p.drawChord(QRectF(w * 0.5 - s * 0.16, h * 0.45 - s * 0.22, s * 0.32, s * 0.24), 0, 180 * 16);
    return obraz;
}

// Picks the photo by numer modulo 4; numer 6 gives portret_poziom.jpg at 1600 x 1200 with tone 20.
QString zdjecie(const QString &folder, int numer)
{
    const Zdjecie &z = Zdjecia[numer % Zdjecia.size()];
    const QString sciezka = QDir(folder).filePath(QString::fromLatin1(z.nazwa));
    if (!QFileInfo::exists(sciezka))
        portret(QSize(z.szerokosc, z.wysokosc), 10 * (numer % Zdjecia.size())).save(sciezka, "JPEG", 90);
    return sciezka;
}

// The sign of id only shifts the name index; everything else follows from n = |id|.
Q_RamkaDane osoba(int id, const QString &folder)
{
    const int n = std::abs(id);
    // Even n takes the men, odd n the women. For id 5 the index is 2, giving Bronisława Szczęsna;
    // for id -6 it is 3 + 3 = 6.
    const Osoba &o = (n % 2 == 0 ? Mezczyzni : Kobiety)[static_cast<std::size_t>(n / 2 + (id < 0 ? 3 : 0)) % 8];
    Q_RamkaDane d;
    d.ID = id;
    d.Line1 = QString::fromUtf8(o.imie);
    d.Line2 = QString::fromUtf8(o.nazwisko);
    int pokolenie = 0;
    // The generation counts halvings down to 1: n = 1 gives 0, n = 2..3 give 1, and n = 4..7 give
    // 2.
    for (int k = n; k > 1; k /= 2)
        ++pokolenie;
    // For n = 5 the generation is 2, so the year is 1990 - 54 = 1936 and the birth line reads "*
    // 15-06-1936".
    const int rok = 1990 - 27 * pokolenie;
    // Birth and death texts as the chart filling writes them: marker and full date.
    d.Line3 = QStringLiteral("* %1-0%2-%3").arg(10 + n % 18).arg(1 + n % 9).arg(rok);
    // Frame 1 stays alive with no death line. For n = 5 the death line is "+ 15-12-1996".
    if (n > 1) {
        d.Line4 = QStringLiteral("+ %1-1%2-%3").arg(10 + n % 17).arg(n % 3).arg(rok + 55 + n % 20);
        d.Dead = true;
    }
    // Sex is 1 for every even n and for n = 1, and 0 otherwise.
    d.Sex = n % 2 == 0 || n == 1 ? 1 : 0;
    // Frames whose number divides by 3 get no photo; among the others, those that divide by 5 (5,
    // 10, 20…) also get a clip.
    if (n % 3 != 0) {
        d.Picture = zdjecie(folder, n);
        if (n % 5 == 0) // a clip around the head
            d.UstawWycinek(200, 150, 1000, 1150);
    }
    return d;
}

// Every person at the length that strains a frame most: several given
// names, a triple surname, places in the birth and death lines; every third
// one alive, so that the death line is a free band.
void dlugieTeksty(Q_RamkaDane &d)
{
    // The longest texts follow the sex already set, not the frame id.
    const bool mezczyzna = d.Sex == 1;
    d.Line1 = mezczyzna ? QStringLiteral("Konstanty Bonifacy Maksymilian Władysław")
                        : QStringLiteral("Bronisława Józefa Małgorzata Franciszka");
    d.Line2 = mezczyzna ? QStringLiteral("Michalski-Szczepankiewicz-Wierzbowski")
                        : QStringLiteral("Świętochowska-Przybyszewska z Ostrowskich");
    // The place is appended to the existing birth line, keeping its date.
    d.Line3 += QStringLiteral(" Świętochłowice Śląskie");
    // Ids 1, 4, 7… become alive and lose their death line.
    if (std::abs(d.ID) % 3 == 1) {
        d.Line4.clear();
        d.Dead = false;
    } else {
        // A person with no death text gets "+ 1921" before the place.
        d.Line4 = (d.Line4.isEmpty() ? QStringLiteral("+ 1921") : d.Line4) + QStringLiteral(" Grodzisk Mazowiecki");
    }
}

// Every object gets the same font colour. The two ids with texts get the title or the author line,
// and "\r\n" breaks each text into two lines.
Q_RamkaDane obiekt(int id, const QString &folder, bool grupa)
{
    Q_RamkaDane d;
    d.ID = id;
    d.FontColor = 0x203040;
    // Switching on 0 matches neither case, so the group frame always takes the photo, even when it
    // is 100 or 101.
    switch (grupa ? 0 : id) {
    case 100:
        d.Line1 = QStringLiteral("Drzewo genealogiczne\r\nrodziny Wiśniewskich");
        d.FontSize = 18;
        d.Bold = true;
        break;
    case 101:
        d.Line1 = QStringLiteral("Sporządził: Grzegorz Żółkiewski\r\nŁódź, 2024");
        d.FontSize = 11;
        d.Italic = true;
        break;
    default: // a group photo in the object's outline
        d.Picture = zdjecie(folder, 3);
        d.Obrys = true;
        break;
    }
    return d;
}

} // namespace

// The folder is made first so that zdjecie can save into it. Each template frame adds exactly one
// data entry, in template order. grupa's default of 0 never equals an object id, so no object
// holds the group photo.
Q_Projekt PrzykladowyProjekt(const Q_Szablon &szablon, const QString &folderZdjec, int tlo, bool dlugie, int grupa)
{
    QDir().mkpath(folderZdjec);
    Q_Projekt projekt;
    projekt.Szablon = szablon.ID;
    projekt.Name = QStringLiteral("Przykład");
    projekt.SzablonProjektu = szablon;
    projekt.Tlo = tlo;
    for (const Q_Ramka &ramka : szablon.Items) {
        Q_RamkaDane d = ramka.Id >= 100 ? obiekt(ramka.Id, folderZdjec, ramka.Id == grupa) : osoba(ramka.Id, folderZdjec);
        if (dlugie && ramka.Id < 100)
            dlugieTeksty(d);
        projekt.DodajRamkeDane(d);
    }
    return projekt;
}

// Numbers 0 to 3 write each table photo once, with tones 0, 10, 20 and 30.
void ZapiszZdjeciaPrzykladowe(const QString &folder)
{
    QDir().mkpath(folder);
    for (int numer = 0; numer < int(Zdjecia.size()); ++numer)
        zdjecie(folder, numer);
}
