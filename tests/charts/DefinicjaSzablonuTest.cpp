/*
 * Tests the text form of Q_Szablon: key=value lines with Szablon_ header keys, Items_Items_<n>_
 * frame keys and Items_Count. A three-frame sample is written and read back. Texts built from
 * naglowek and ramka show that Items_Count alone sets the frame count, that missing keys take
 * defaults, and that bad numbers raise EConvertError. Random text must never give more than
 * NajwiecejRamek frames.
 */
#include "model/ConvertError.h"
#include "charts/Q_Szablon.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

namespace {

Q_Szablon przykladowy()
{
    Q_Szablon s;
    s.ID = 12;
    s.Name = QStringLiteral("Próba_1");
    s.Family = true;
    s.LastIndeksParent = 15;
    s.Width = 6982;
    s.Height = 4863;
    // Frames are numbered from 1 in the text, in the order they were added.
    s.DodajRamke(Q_Ramka(1, 3, 2712, 3412, 1516, 438, -1, -1, -1, -1, false));
    s.DodajRamke(Q_Ramka(-1, 2, 10, 20, 30, 40, 50, 60, 70, 80, true));
    Q_Ramka obiekt(110, 1, 5783, 3511, 688, 528, 5460, 3160, 1320, 1252, false);
    // Set after construction, so the third frame writes Probant=0 while the others write 1.
    obiekt.Probant = false;
    s.DodajRamke(obiekt);
    return s;
}

// Compares all fields of each frame as one tuple, so a failure names the frame index.
void oczekujTychSamychRamek(const Q_Szablon &a, const Q_Szablon &b)
{
    ASSERT_EQ(a.LiczbaRamek(), b.LiczbaRamek());
    for (int i = 0; i < a.LiczbaRamek(); ++i) {
        const Q_Ramka &x = a.Items.at(i);
        const Q_Ramka &y = b.Items.at(i);
        EXPECT_EQ(std::tie(x.Id, x.Probant, x.X, x.W, x.Y, x.H, x.cX, x.cW, x.cY, x.cH, x.Typ, x.Vertical),
                  std::tie(y.Id, y.Probant, y.X, y.W, y.Y, y.H, y.cX, y.cW, y.cY, y.cH, y.Typ, y.Vertical))
            << "frame at " << i;
    }
}

QString naglowek(int liczba)
{
    // CRLF line ends, as ZapiszDoTekstu writes them; other cases show the reader also takes bare
    // LF.
    return QStringLiteral("Szablon_Name=T\r\nSzablon_ID=9\r\nItems_Count=%1\r\n").arg(liczba);
}

QString ramka(int n)
{
    // Frame n gets Id n and X 100*n, so frame 2 has X 200.
    return QStringLiteral("Items_Items_%1_Id=%1\r\nItems_Items_%1_X=%2\r\n").arg(n).arg(100 * n);
}

} // namespace

TEST(DefinicjaSzablonu, RoundTripKeepsHeaderAndFramesInOrder)
{
    const Q_Szablon zrodlo = przykladowy();
    const QString tekst = zrodlo.ZapiszDoTekstu();
    EXPECT_TRUE(tekst.startsWith(QStringLiteral("Szablon_Name=Próba_1\r\nSzablon_ID=12\r\nSzablon_Family=1\r\n"
                                                 "Szablon_LastIndeksParent=15\r\nSzablon_Width=6982\r\n"
                                                 "Szablon_Height=4863\r\nItems_Items_1_Id=1\r\n"
                                                 "Items_Items_1_Probant=1\r\nItems_Items_1_X=2712\r\n")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("Items_Items_3_Probant=0\r\n")));
    EXPECT_TRUE(tekst.endsWith(QStringLiteral("Items_Items_3_Vertical=0\r\nItems_Count=3\r\n")));

    // The target starts with one frame and the folder and centring fields set: reading replaces
    // the frames but keeps fields the text does not carry.
    Q_Szablon wczytany;
    wczytany.FolderSzablonow = QStringLiteral("/f/");
    wczytany.CentrujZdjecia = true;
    wczytany.DodajRamke(Q_Ramka());
    wczytany.WczytajZTekstu(tekst);
    EXPECT_EQ(wczytany.Name, zrodlo.Name);
    EXPECT_EQ(wczytany.ID, 12);
    EXPECT_TRUE(wczytany.Family);
    EXPECT_EQ(wczytany.LastIndeksParent, 15);
    EXPECT_EQ(wczytany.Width, 6982);
    EXPECT_EQ(wczytany.Height, 4863);
    EXPECT_EQ(wczytany.FolderSzablonow, QStringLiteral("/f/")) << "not part of the text";
    EXPECT_TRUE(wczytany.CentrujZdjecia) << "not part of the text";
    oczekujTychSamychRamek(wczytany, zrodlo);
}

TEST(DefinicjaSzablonu, ItemsCountDecidesHowManyFrames)
{
    Q_Szablon s;
    // Items_Count applies even when it comes last: three frames are given but only two are kept,
    // the second with X 200.
    s.WczytajZTekstu(ramka(1) + ramka(2) + ramka(3) + naglowek(2));
    ASSERT_EQ(s.LiczbaRamek(), 2);
    EXPECT_EQ(s.Items.at(1).X, 200);

    // One frame key short of the count, so the third frame takes defaults: Id, crop box and Typ
    // -1, size 1, Probant and Vertical true.
    s.WczytajZTekstu(naglowek(3) + ramka(1) + ramka(2));
    ASSERT_EQ(s.LiczbaRamek(), 3);
    const Q_Ramka &trzecia = s.Items.at(2);
    EXPECT_EQ(trzecia.Id, -1);
    EXPECT_TRUE(trzecia.Probant);
    EXPECT_EQ(std::tie(trzecia.X, trzecia.W, trzecia.Y, trzecia.H), std::make_tuple(1, 1, 1, 1));
    EXPECT_EQ(std::tie(trzecia.cX, trzecia.cW, trzecia.cY, trzecia.cH), std::make_tuple(-1, -1, -1, -1));
    EXPECT_EQ(trzecia.Typ, -1);
    EXPECT_TRUE(trzecia.Vertical);
}

TEST(DefinicjaSzablonu, MissingKeysTakeDefaultsAndOtherProbantValuesReadTrue)
{
    Q_Szablon s;
    // The lower-case key still sets the name. Probant=187 reads as true, and Vertical=true reads
    // as false.
    s.WczytajZTekstu(QStringLiteral("szablon_name=Mały\nItems_Count=2\nItems_Items_1_Probant=187\n"
                                    "Items_Items_2_Probant=0\nItems_Items_1_Vertical=true\n"));
    EXPECT_EQ(s.Name, QStringLiteral("Mały"));
    EXPECT_EQ(s.ID, -1);
    EXPECT_FALSE(s.Family);
    EXPECT_EQ(s.LastIndeksParent, 0);
    EXPECT_EQ(s.Width, 1);
    EXPECT_EQ(s.Height, 1);
    ASSERT_EQ(s.LiczbaRamek(), 2);
    EXPECT_TRUE(s.Items.at(0).Probant);
    EXPECT_FALSE(s.Items.at(1).Probant);
    EXPECT_FALSE(s.Items.at(0).Vertical) << "only \"1\" is true";
}

TEST(DefinicjaSzablonu, BrokenTextsGiveAnErrorOrAnEmptyTemplateQuickly)
{
    Q_Szablon s;
    s.WczytajZTekstu(QString());
    EXPECT_EQ(s.Name, QString());
    EXPECT_EQ(s.Width, 1);
    EXPECT_EQ(s.LiczbaRamek(), 0);

    // Truncated inside a value: the frames read so far stay.
    EXPECT_THROW(s.WczytajZTekstu(QStringLiteral("Items_Count=2\nItems_Items_1_X=5\nItems_Items_2_X=")),
                 EConvertError);
    EXPECT_EQ(s.LiczbaRamek(), 1);
    try {
        s.WczytajZTekstu(QStringLiteral("Szablon_Height=4863\nSzablon_Width=1x"));
        FAIL() << "no error";
    } catch (const EConvertError &e) {
        // The message carries the value that could not be read.
        EXPECT_TRUE(e.message().contains(QStringLiteral("1x"))) << e.what();
    }

    EXPECT_THROW(s.WczytajZTekstu(QStringLiteral("Szablon_Width=")), EConvertError);
    // A value too large for int fails, and so do a count of that size and a count one above
    // NajwiecejRamek.
    EXPECT_THROW(s.WczytajZTekstu(QStringLiteral("Szablon_ID=99999999999")), EConvertError);
    EXPECT_THROW(s.WczytajZTekstu(naglowek(2147483647)), EConvertError);
    EXPECT_THROW(s.WczytajZTekstu(naglowek(Q_Szablon::NajwiecejRamek + 1)), EConvertError);

    // A negative count is no error and gives no frames.
    s.WczytajZTekstu(naglowek(-5));
    EXPECT_EQ(s.LiczbaRamek(), 0);

    // Random bytes read as text: no crash, no hang, at most an error.
    QRandomGenerator los(7);
    for (int proba = 0; proba < 50; ++proba) {
        QString smieci(4000, Qt::Uninitialized);
        for (QChar &c : smieci)
            c = QChar(char16_t(los.bounded(0x10000)));
        if (proba % 2)
            smieci = naglowek(Q_Szablon::NajwiecejRamek) + smieci;
        try {
            s.WczytajZTekstu(smieci);
        } catch (const EConvertError &) {
        }
        EXPECT_LE(s.LiczbaRamek(), Q_Szablon::NajwiecejRamek);
    }
}
