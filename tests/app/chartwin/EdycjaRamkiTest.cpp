/*
 * Tests the frame-editing rules without any window. They cover the ratio of a frame's photo area,
 * and how PrzygotujEdycje picks the editor's mode and which controls it allows. They also cover
 * how UporzadkujWynikEdycji and ZapiszEdycje keep only what the chosen mode edits, and how
 * EdytujRamke chains these steps for a clicked frame of a project. The photo path always passes
 * through a download function supplied by the caller, here either one that returns its input or a
 * small lookup table.
 */
#include "app/EdycjaRamki.h"

#include <gtest/gtest.h>

namespace {

// Builds a frame at the origin of size w × h. The extra rectangle's x is -1 unless cw is given, so
// a call without cw describes a frame with no second rectangle, which the ratio cases rely on.
Q_Ramka ramka(int id, int typ, int w, int h, bool pionowa = false, int cw = -1, int ch = -1)
{
    const int cx = cw == -1 ? -1 : 10;
    return Q_Ramka(id, typ, 0, 0, w, h, cx, 10, cw, ch, pionowa);
}

/// Downloads nothing: web addresses fail, other paths stay as they are.
QString bezSieci(const QString &odnosnik)
{
    // Returning the address itself is what a failed download looks like. As the cache cases below
    // show, ZapiszEdycje keeps the old photo when what comes back is still a web address.
    return odnosnik;
}

} // namespace

TEST(EdycjaRamki, RatioOfThePhotoArea)
{
    // Worked values. An object gives H / W = 120 / 180, and falls back to 1.25 when its width is
    // 0. A type-3 person gives H over a quarter of W: 60 / (200 / 4) = 1.2. A vertical person uses
    // a third of W instead: (942 / 3) / 240 = 314 / 240. A valid second rectangle wins with 100 /
    // 80. Type 4 falls back to 1.25, and a second rectangle of width 0 is ignored, giving 60 / 50
    // again.
    const struct { const char *opis; Q_Ramka r; double proporcja; } przypadki[] = {
        {"object", ramka(100, 0, 180, 120), 120.0 / 180},
        {"object without width", ramka(101, 0, 0, 120), 1.25},
        {"person: H over a quarter of W", ramka(1, 3, 200, 60), 60.0 / 50},
        {"vertical person: a third of W over H", ramka(16, 3, 942, 240, true), 314.0 / 240},
        {"person with a second rectangle", ramka(1, 3, 200, 60, false, 80, 100), 100.0 / 80},
        {"person whose type has no photo column", ramka(1, 4, 200, 60), 1.25},
        {"second rectangle without width", ramka(1, 3, 200, 60, false, 0, 100), 60.0 / 50},
    };
    for (const auto &p : przypadki)
        EXPECT_DOUBLE_EQ(ProporcjaRamki(p.r), p.proporcja) << p.opis;
}

TEST(EdycjaRamki, EditorModeAndControlsFollowTheFrame)
{
    Q_RamkaDane dane;
    dane.Picture = QStringLiteral("/foto/a.jpg");
    // A type-3 frame opens in person mode with the photo allowed and the given data copied in.
    // Types 4 and 5 forbid the photo.
    const EdycjaRamki osoba = PrzygotujEdycje(ramka(3, 3, 200, 60), dane);
    EXPECT_EQ(osoba.Tryb, TrybOsoby);
    EXPECT_TRUE(osoba.ZdjecieDozwolone);
    EXPECT_EQ(osoba.Dane.Picture, dane.Picture);
    for (int typ : {4, 5})
        EXPECT_FALSE(PrzygotujEdycje(ramka(3, typ, 200, 60), dane).ZdjecieDozwolone) << typ;

    // With id 100 and type 0 the editor is in object mode. The parent control is shown only when
    // the frame has a second rectangle.
    const EdycjaRamki obiekt = PrzygotujEdycje(ramka(100, 0, 180, 120, false, 140, 90), dane);
    EXPECT_EQ(obiekt.Tryb, TrybObiektu);
    EXPECT_TRUE(obiekt.NadrzednyWidoczny);
    EXPECT_FALSE(PrzygotujEdycje(ramka(100, 0, 180, 120), dane).NadrzednyWidoczny);
    // The same type-0 frame with id 99 instead of 100 opens in person mode, so here the id decides
    // the mode, not the type.
    EXPECT_EQ(PrzygotujEdycje(ramka(99, 0, 180, 120), dane).Tryb, TrybOsoby);
}

TEST(EdycjaRamki, SaveButtonDropsWhatTheModeDoesNotKeep)
{
    // A fresh EdycjaRamki behaves as person mode here, because the death text is dropped before
    // Tryb is ever set.
    EdycjaRamki e;
    e.Dane.Line1 = QStringLiteral("Tekst");
    e.Dane.Line4 = QStringLiteral("+ 1900");
    e.Dane.Picture = QStringLiteral("a.jpg");
    e.Dane.UstawWycinek(1, 2, 3, 4);

    EdycjaRamki zyjaca = e;
    // In person mode the second argument has no visible effect on these fields. What matters is
    // Dead: a living person loses Line4, while the photo stays.
    UporzadkujWynikEdycji(zyjaca, true);
    EXPECT_EQ(zyjaca.Dane.Line4, QString()) << "a living person has no death text";
    EXPECT_EQ(zyjaca.Dane.Picture, QStringLiteral("a.jpg"));
    EdycjaRamki zmarla = e;
    zmarla.Dane.Dead = true;
    UporzadkujWynikEdycji(zmarla, true);
    EXPECT_EQ(zmarla.Dane.Line4, QStringLiteral("+ 1900"));

    // In object mode the second argument picks text or picture. True keeps Line1 and clears the
    // picture and its clip; false does the opposite.
    e.Tryb = TrybObiektu;
    EdycjaRamki tekst = e;
    UporzadkujWynikEdycji(tekst, true);
    EXPECT_EQ(tekst.Dane.Line1, QStringLiteral("Tekst"));
    EXPECT_EQ(tekst.Dane.Picture, QString());
    EXPECT_FALSE(tekst.Dane.MaWycinek());
    EdycjaRamki zdjecie = e;
    UporzadkujWynikEdycji(zdjecie, false);
    EXPECT_EQ(zdjecie.Dane.Line1, QString());
    EXPECT_EQ(zdjecie.Dane.Picture, QStringLiteral("a.jpg"));
    EXPECT_TRUE(zdjecie.Dane.MaWycinek());
}

TEST(EdycjaRamki, ObjectKeepsItsOutlineOnlyWithoutText)
{
    // An object's outline survives saving only when the text is empty and the outline was ticked.
    // Any text clears it.
    const struct { const char *tekst; bool obrys; bool wynik; } przypadki[] = {
        {"", true, true}, {"", false, false}, {"Herb", true, false}, {"Herb", false, false}};
    for (const auto &p : przypadki) {
        EdycjaRamki e;
        e.Tryb = TrybObiektu;
        e.Dane.Line1 = QString::fromUtf8(p.tekst);
        e.Dane.Obrys = p.obrys;
        Q_RamkaDane dane;
        ZapiszEdycje(dane, e, bezSieci);
        EXPECT_EQ(dane.Obrys, p.wynik) << p.tekst << p.obrys;
    }
}

TEST(EdycjaRamki, WritesTheFieldsOfItsMode)
{
    // The target already has an ID, an outline and a font. The checks below show which of these
    // each mode overwrites.
    Q_RamkaDane dane;
    dane.ID = 7;
    dane.Obrys = true;
    dane.FontName = QStringLiteral("Georgia");
    EdycjaRamki osoba;
    osoba.Dane.Line1 = QStringLiteral("Jan");
    osoba.Dane.Line2 = QStringLiteral("Kowalski");
    osoba.Dane.Line3 = QStringLiteral("* 1900");
    osoba.Dane.Line4 = QStringLiteral("+ 1980");
    osoba.Dane.Dead = true;
    osoba.Dane.FontName = QStringLiteral("Arial");
    osoba.Dane.Picture = QStringLiteral("/foto/jan.jpg");
    osoba.Dane.UstawWycinek(10, 20, 110, 145);
    // The person save writes the four lines, Dead, the photo and the clip, keeps the ID and the
    // font, and leaves the outline false even though the target had it true.
    ZapiszEdycje(dane, osoba, bezSieci);
    EXPECT_EQ(dane.ID, 7);
    EXPECT_EQ(QStringList({dane.Line1, dane.Line2, dane.Line3, dane.Line4}),
              QStringList({"Jan", "Kowalski", "* 1900", "+ 1980"}));
    EXPECT_TRUE(dane.Dead);
    EXPECT_FALSE(dane.Obrys);
    EXPECT_EQ(dane.FontName, QStringLiteral("Georgia")) << "a person's editor has no font";
    EXPECT_EQ(dane.Picture, QStringLiteral("/foto/jan.jpg"));
    EXPECT_EQ(dane.ClipXStart, 10);
    EXPECT_EQ(dane.ClipYEnd, 145);

    EdycjaRamki obiekt;
    obiekt.Tryb = TrybObiektu;
    obiekt.Dane.Line1 = QStringLiteral("Ród\nKowalskich");
    obiekt.Dane.FontName = QStringLiteral("Arial");
    obiekt.Dane.FontSize = 24;
    obiekt.Dane.FontColor = 0x0000FF;
    obiekt.Dane.Bold = true;
    obiekt.Dane.Italic = true;
    // The object save writes Line1 and every font field. Line2 keeps the person's value, and the
    // picture and clip are cleared because the object kept its text.
    ZapiszEdycje(dane, obiekt, bezSieci);
    EXPECT_EQ(dane.Line1, obiekt.Dane.Line1);
    EXPECT_EQ(dane.Line2, QStringLiteral("Kowalski")) << "an object's editor has one text";
    EXPECT_EQ(dane.FontName, QStringLiteral("Arial"));
    EXPECT_EQ(dane.FontSize, 24);
    EXPECT_EQ(dane.FontColor, 0x0000FF);
    EXPECT_TRUE(dane.Bold && dane.Italic);
    EXPECT_EQ(dane.Picture, QString());
    EXPECT_FALSE(dane.MaWycinek());
}

TEST(EdycjaRamki, PhotoGoesThroughTheDownloadCache)
{
    const auto pamiec = [](const QString &odnosnik) {
        return odnosnik == QLatin1String("http://a/b.jpg") ? QStringLiteral("/cache/B.jpg") : odnosnik;
    };
    // Each case gives the target's photo before, the editor's path, and the expected result. A
    // mapped address is replaced by its cached file, a local path is copied as is, and an empty
    // path clears the photo. The last case shows that the check for a web address ignores case.
    const struct { const char *przed; const char *wEdytorze; const char *po; } przypadki[] = {
        {"", "http://a/b.jpg", "/cache/B.jpg"},
        {"/stare.jpg", "/nowe.jpg", "/nowe.jpg"},
        {"/stare.jpg", "", ""},
        // A download that gave no file leaves the photo as it was.
        {"/stare.jpg", "HTTPS://a/c.jpg", "/stare.jpg"},
    };
    for (const auto &p : przypadki) {
        Q_RamkaDane dane;
        dane.Picture = QString::fromUtf8(p.przed);
        EdycjaRamki e;
        e.Dane.Picture = QString::fromUtf8(p.wEdytorze);
        ZapiszEdycje(dane, e, pamiec);
        EXPECT_EQ(dane.Picture, QString::fromUtf8(p.po)) << p.wEdytorze;
    }
}

TEST(EdycjaRamki, ClickedFrameAlwaysHasDataAfterwards)
{
    Q_Projekt projekt;
    // The indexes passed to EdytujRamke point into the template's frames: 0 and 1 are persons with
    // IDs 1 and 2, and 2 is the object with ID 100. Only frame 1 starts with a data record.
    projekt.SzablonProjektu.Items = {ramka(1, 3, 200, 60), ramka(2, 3, 200, 60), ramka(100, 0, 180, 120)};
    Q_RamkaDane jeden;
    jeden.ID = 1;
    jeden.Line1 = QStringLiteral("Łucja");
    projekt.DodajRamkeDane(jeden);

    QList<EdycjaRamki> pokazane;
    bool odpowiedz = false;
    QString imie;
    // The editor records each edit it is shown, writes imie into Line1 and returns odpowiedz as
    // the user's confirm or cancel.
    const EdytorRamki edytor = [&](EdycjaRamki &e) {
        pokazane.append(e);
        e.Dane.Line1 = imie;
        return odpowiedz;
    };

    // A cancelled first click adds the defaults.
    imie = QStringLiteral("Jan");
    EXPECT_FALSE(EdytujRamke(projekt, 1, edytor, bezSieci));
    // Items holds the data records, apart from the template. The cancelled click still appended a
    // default record for ID 2, while Line1 stayed empty.
    ASSERT_EQ(projekt.Items.size(), 2);
    EXPECT_EQ(projekt.Items.at(1).ID, 2);
    EXPECT_EQ(projekt.Items.at(1).Line1, QString());
    EXPECT_EQ(projekt.Items.at(1).FontSize, Q_RamkaDane().FontSize);
    EXPECT_EQ(pokazane.last().Dane.ID, 2);

    // Confirmed edits change the data in place.
    odpowiedz = true;
    EXPECT_TRUE(EdytujRamke(projekt, 0, edytor, bezSieci));
    // The editor was shown the stored data, and the confirmed change replaced it in place without
    // adding a record.
    EXPECT_EQ(pokazane.last().Dane.Line1, QStringLiteral("Łucja"));
    ASSERT_EQ(projekt.Items.size(), 2);
    EXPECT_EQ(projekt.Items.at(0).Line1, QStringLiteral("Jan"));

    // A confirmed first click on an object adds it with the edit.
    imie = QStringLiteral("Herb");
    EXPECT_TRUE(EdytujRamke(projekt, 2, edytor, bezSieci));
    ASSERT_EQ(projekt.Items.size(), 3);
    EXPECT_EQ(projekt.Items.at(2).ID, 100);
    EXPECT_EQ(projekt.Items.at(2).Line1, QStringLiteral("Herb"));
    EXPECT_EQ(pokazane.last().Tryb, TrybObiektu);

    // A cancelled edit of existing data changes nothing.
    odpowiedz = false;
    imie = QStringLiteral("Inny");
    EXPECT_FALSE(EdytujRamke(projekt, 0, edytor, bezSieci));
    EXPECT_EQ(projekt.Items.at(0).Line1, QStringLiteral("Jan"));

    const int pokazanych = pokazane.size();
    // Index 3 is past the template's three frames and -1 is before them. Neither shows the editor
    // or adds data.
    EXPECT_FALSE(EdytujRamke(projekt, 3, edytor, bezSieci));
    EXPECT_FALSE(EdytujRamke(projekt, -1, edytor, bezSieci));
    EXPECT_EQ(pokazane.size(), pokazanych);
    EXPECT_EQ(projekt.Items.size(), 3);
}
