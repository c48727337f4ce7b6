/*
 * Tests how Q_Projekt writes and reads project files in a temporary folder. Each test builds a
 * project on a three-frame template, calls Zapisz, checks the raw UTF-16 bytes and reads them back
 * with Wczytaj into a fresh Q_Projekt. The fixture helpers also write hand-made byte strings, so
 * Wczytaj can be fed malformed, truncated, BOM-less or binary files. Other tests cover the static
 * photo resolver set through UstawPobieranieZdjec and its per-project caching, the Line1 break
 * coding of PolaTekstu, and the frame-data lookups of Q_Projekt.
 */
#include "charts/Q_Projekt.h"

#include "model/Globals.h"
#include "charts/PolaTekstu.h"
#include "charts/TekstKluczy.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

class Q_ProjektTest : public ::testing::Test
{
protected:
    void TearDown() override { ResetujGlobalne(); }

    // Paths point into the fixture's QTemporaryDir. Each test gets a new one, and it is removed
    // with the fixture, so file names may repeat across tests.
    QString sciezka(const char *nazwa) const { return dir.filePath(QLatin1String(nazwa)); }

    // A project on a template with frames 1, 2 and 3.
    static Q_Projekt projekt(const QString &plik)
    {
        Q_Projekt p;
        p.PlikProjektu = plik;
        p.Szablon = 1;
        p.Name = QStringLiteral("Ród Żółkiewskich");
        for (int id : {1, 2, 3})
            p.SzablonProjektu.DodajRamke(Q_Ramka(id, 3, 100 * id, 0, 50, 50, -1, -1, -1, -1, false));
        return p;
    }

    // Writes the FF FE byte order mark, then each UTF-16 code unit low byte first, which is the
    // layout Zapisz is checked to produce. Callers drop the mark with mid(2) to get BOM-less bytes
    // or a bare tail to compare.
    static QByteArray utf16(const QString &tekst)
    {
        QByteArray b("\xFF\xFE", 2);
        for (QChar c : tekst) {
            b.append(char(c.unicode() & 0xFF));
            b.append(char(c.unicode() >> 8));
        }
        return b;
    }

    void zapiszBajty(const QString &plik, const QByteArray &bajty) const
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bajty);
    }

    static QByteArray czytajBajty(const QString &plik)
    {
        QFile f(plik);
        // An unreadable file gives an empty array, and the byte comparisons then fail on it.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Reads a project file written from `tekst` (UTF-16LE with BOM); nothing on failure.
    std::optional<Q_Projekt> wczytajTekst(const QString &tekst, const QByteArray &bajty = {})
    {
        const QString plik = sciezka("t.pdr");
        // A null array, the default argument, means the text is encoded. A non-null one, even
        // QByteArray(""), is written exactly as given, which is how an empty file and raw byte
        // patterns get tested. Every call reuses t.pdr and overwrites the previous file.
        zapiszBajty(plik, bajty.isNull() ? utf16(tekst) : bajty);
        Q_Projekt p;
        p.PlikProjektu = plik;
        if (!p.Wczytaj())
            return std::nullopt;
        return p;
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(Q_ProjektTest, ByteLevelRoundTrip)
{
    Q_Projekt p = projekt(sciezka("a.pdr"));
    p.File = QStringLiteral("/dane/rodzina.ged");
    p.Probant = QStringLiteral("Jan Kowalski (1900-1980)");
    p.ProbantID = 10001;
    p.FormatDaty = QStringLiteral("dd-MMM-yyyy");
    p.FormatNazwisko = false;
    p.Tlo = 2;
    p.Font = QStringLiteral("DejaVu Sans");
    p.Font_Kolor = 255;
    Q_RamkaDane d;
    d.ID = 1;
    // One break of each kind (CR LF, lone LF, lone CR) plus an '=' inside the value. The file must
    // hold each break as the marker, and the read must keep "d = e" whole.
    d.Line1 = QStringLiteral("a\r\nb\nc\rd = e");
    d.Line2 = QStringLiteral("Ćwik");
    d.Line3 = QStringLiteral("ur. 1.1.1900");
    d.Line4 = QStringLiteral("zm. 2.2.1980");
    d.Picture = QStringLiteral("/zdjęcia/jan.jpg");
    d.Dead = true;
    d.Sex = 1;
    d.UstawWycinek(10, 20, 300, 400);
    d.FontSize = 22;
    d.Bold = true;
    d.FontName = QStringLiteral("Liberation Serif");
    d.FontColor = 65280;
    p.DodajRamkeDane(d);
    Q_RamkaDane d2;
    d2.ID = 2;
    // A Line1 that is literally the marker text is written unchanged, so it reads back as a line
    // break.
    d2.Line1 = QStringLiteral("#23_#24");
    p.DodajRamkeDane(d2);

    ASSERT_TRUE(p.Zapisz());
    const QByteArray bajty = czytajBajty(p.PlikProjektu);
    ASSERT_TRUE(bajty.startsWith("\xFF\xFE"));
    const QString tekst = QString::fromUtf16(reinterpret_cast<const char16_t *>(bajty.constData() + 2),
                                             (bajty.size() - 2) / 2);
    const QStringList linie = tekst.split(QStringLiteral("\r\n"));
    // 48 pieces: 10 project lines, 18 lines for each of the two items, Items_Count, and the empty
    // string that split leaves after the final CR LF.
    ASSERT_EQ(linie.size(), 10 + 2 * 18 + 1 + 1) << "CR LF after every line, the last included";
    EXPECT_EQ(linie.last(), QString());
    // No LF without a CR before it and no CR without an LF after it, so every break in the file is
    // a CR LF pair.
    EXPECT_FALSE(tekst.contains(QRegularExpression(QStringLiteral("[^\r]\n|\r[^\n]"))));
    const QStringList oczekiwanePoczatki = {
        "Project_Name=Ród Żółkiewskich", "Project_Szablon=1", "Project_Font=DejaVu Sans",
        "Project_Font_Kolor=255", "Project_Tlo=2", "Dane_File=/dane/rodzina.ged",
        "Dane_Probant=Jan Kowalski (1900-1980)", "Dane_ProbantID=10001", "Dane_FormatDaty=dd-MMM-yyyy",
        "Dane_FormatNazwisko=0", "Items_Items_1_ID=1", "Items_Items_1_Line1=a#23_#24b#23_#24c#23_#24d = e",
        "Items_Items_1_Line2=Ćwik", "Items_Items_1_Line3=ur. 1.1.1900", "Items_Items_1_Line4=zm. 2.2.1980",
        "Items_Items_1_Picture=/zdjęcia/jan.jpg", "Items_Items_1_Obrys=0", "Items_Items_1_Dead=1",
        "Items_Items_1_Sex=1", "Items_Items_1_ClipXStart=10", "Items_Items_1_ClipYStart=20",
        "Items_Items_1_ClipXEnd=300", "Items_Items_1_ClipYEnd=400", "Items_Items_1_FontSize=22",
        "Items_Items_1_Bold=1", "Items_Items_1_Italic=0", "Items_Items_1_FontName=Liberation Serif",
        "Items_Items_1_FontColor=65280", "Items_Items_2_ID=2"};
    for (int i = 0; i < oczekiwanePoczatki.size(); ++i)
        EXPECT_EQ(linie.at(i), oczekiwanePoczatki.at(i));
    // Items_Count is the last real line, after all items, so reading must not need the count
    // before the item lines.
    EXPECT_EQ(linie.at(linie.size() - 2), QStringLiteral("Items_Count=2"));

    Q_Projekt w;
    w.PlikProjektu = p.PlikProjektu;
    ASSERT_TRUE(w.Wczytaj());
    EXPECT_EQ(std::tie(w.Name, w.Szablon, w.Font, w.Font_Kolor, w.Tlo, w.File, w.Probant, w.ProbantID,
                       w.FormatDaty, w.FormatNazwisko),
              std::tie(p.Name, p.Szablon, p.Font, p.Font_Kolor, p.Tlo, p.File, p.Probant, p.ProbantID,
                       p.FormatDaty, p.FormatNazwisko));
    ASSERT_EQ(w.Items.size(), 2);
    const Q_RamkaDane &r = w.Items.at(0);
    // Every kind of break comes back as CR LF, whatever was written.
    EXPECT_EQ(r.Line1, QStringLiteral("a\r\nb\r\nc\r\nd = e"));
    EXPECT_EQ(std::tie(r.ID, r.Line2, r.Line3, r.Line4, r.Picture, r.Obrys, r.Dead, r.Sex, r.FontSize,
                       r.Bold, r.Italic, r.FontName, r.FontColor),
              std::tie(d.ID, d.Line2, d.Line3, d.Line4, d.Picture, d.Obrys, d.Dead, d.Sex, d.FontSize,
                       d.Bold, d.Italic, d.FontName, d.FontColor));
    // UstawWycinek takes start X, start Y, end X and end Y in that order.
    EXPECT_EQ(std::tie(r.ClipXStart, r.ClipYStart, r.ClipXEnd, r.ClipYEnd), std::make_tuple(10, 20, 300, 400));
    EXPECT_EQ(w.Items.at(1).Line1, QStringLiteral("\r\n")) << "the marker itself comes back as a line break";

}

TEST_F(Q_ProjektTest, DataForFramesTheTemplateLacksIsDropped)
{
    Q_Projekt p = projekt(sciezka("b.pdr"));
    // ID 200 has no frame in the template. w is read with no template set, so the item must be
    // dropped by Zapisz, while the others keep their order 1, 2, 3.
    for (int id : {1, 200, 2, 3}) {
        Q_RamkaDane d;
        d.ID = id;
        d.Line2 = QString::number(id);
        p.DodajRamkeDane(d);
    }
    ASSERT_TRUE(p.Zapisz());
    Q_Projekt w;
    w.PlikProjektu = p.PlikProjektu;
    ASSERT_TRUE(w.Wczytaj());
    ASSERT_EQ(w.Items.size(), 3);
    EXPECT_EQ(w.Items.at(1).ID, 2);
    EXPECT_EQ(w.Items.at(2).Line2, QStringLiteral("3"));

    Q_Projekt pusty = projekt(sciezka("c.pdr"));
    ASSERT_TRUE(pusty.Zapisz());
    const QByteArray bajty = czytajBajty(pusty.PlikProjektu);
    // A project with no items still writes Items_Count=0, and FormatNazwisko defaults to true,
    // written as 1. mid(2) strips the mark that utf16 adds, so only the tail is matched.
    EXPECT_TRUE(bajty.endsWith(utf16(QStringLiteral("Dane_FormatNazwisko=1\r\nItems_Count=0\r\n")).mid(2)));
}

TEST_F(Q_ProjektTest, ReadDefaultsAndLowerCaseNames)
{
    // Key names match regardless of case, and the count may come before its items. A later
    // duplicate key is ignored, and a line with no '=' is skipped without failing the read.
    const auto p = wczytajTekst(QStringLiteral("project_szablon=4\r\nPROJECT_NAME=Mój\r\nItems_Count=1\r\n"
                                               "items_items_1_line2=Nowak\r\nDane_FormatNazwisko=true\r\n"
                                               "Project_Name=drugi\r\nbez znaku równości\r\n"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Szablon, 4);
    EXPECT_EQ(p->Name, QStringLiteral("Mój")) << "the first line of a name wins";
    EXPECT_EQ(p->Tlo, 1);
    EXPECT_EQ(p->Font, QStringLiteral("Tahoma"));
    EXPECT_EQ(p->Font_Kolor, 8421504);
    EXPECT_EQ(p->ProbantID, -1);
    EXPECT_FALSE(p->FormatNazwisko) << "only \"1\" is true";
    ASSERT_EQ(p->Items.size(), 1);
    const Q_RamkaDane &d = p->Items.at(0);
    EXPECT_EQ(d.Line2, QStringLiteral("Nowak"));
    // An item read with its keys missing gets ID -1, FontSize 12 and Obrys true. A
    // default-constructed Q_RamkaDane differs: ID 0 and FontSize 16 in LookupsOfFrameData, and
    // Obrys written as 0.
    EXPECT_EQ(d.ID, -1);
    EXPECT_EQ(d.FontSize, 12);
    EXPECT_TRUE(d.Obrys);
    EXPECT_EQ(d.FontName, QStringLiteral("Trebuchet MS"));
    EXPECT_FALSE(d.MaWycinek());

    // A file with no known key still reads as success, with Name "?" and Szablon -1.
    const auto nic = wczytajTekst(QStringLiteral("cokolwiek\r\n"));
    ASSERT_TRUE(nic);
    EXPECT_EQ(nic->Name, QStringLiteral("?"));
    EXPECT_EQ(nic->Szablon, -1);
    EXPECT_TRUE(nic->FormatNazwisko);
    EXPECT_TRUE(nic->Items.isEmpty());

    // No byte order mark and a bare LF ending: the bytes are still read as UTF-16LE and the line
    // still splits.
    const auto bezBom = wczytajTekst({}, utf16(QStringLiteral("Project_Tlo=2\n")).mid(2));
    ASSERT_TRUE(bezBom);
    EXPECT_EQ(bezBom->Tlo, 2);
}

TEST_F(Q_ProjektTest, ANonIntegerValueFailsTheWholeRead)
{
    // Any integer key whose value is not a whole number fails the whole Wczytaj, and wczytajTekst
    // then returns nullopt. This includes an empty value and 1.5. A missing file fails as well.
    EXPECT_FALSE(wczytajTekst(QStringLiteral("Project_Szablon=trzy\r\n")));
    EXPECT_FALSE(wczytajTekst(QStringLiteral("Project_Szablon=\r\n")));
    EXPECT_FALSE(wczytajTekst(QStringLiteral("Items_Count=1\r\nItems_Items_1_Sex=1.5\r\n")));
    EXPECT_FALSE(wczytajTekst(QStringLiteral("Items_Count=x\r\n")));
    Q_Projekt brak;
    brak.PlikProjektu = sciezka("nie ma.pdr");
    EXPECT_FALSE(brak.Wczytaj());
}

TEST_F(Q_ProjektTest, BrokenFilesReadAsFalseOrCappedWithoutHanging)
{
    // Truncated in the middle of an integer line and of a character.
    QByteArray ucieta = utf16(QStringLiteral("Project_Szablon=3\r\nProject_Tlo="));
    // The file ends right after "Project_Tlo=", an empty integer value, so the read fails as in
    // the test above.
    EXPECT_FALSE(wczytajTekst({}, ucieta));
    ucieta = utf16(QStringLiteral("Project_Szablon=3\r\nProject_Name=Ab"));
    // Chopping one byte leaves half of 'b'. That odd byte is discarded, and the name reads as "A".
    ucieta.chop(1);
    const auto p = wczytajTekst({}, ucieta);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Name, QStringLiteral("A"));

    // An empty file and a lone 0xFF, half of the FF FE mark, both read as success with defaults.
    EXPECT_TRUE(wczytajTekst({}, QByteArray("")));
    EXPECT_TRUE(wczytajTekst({}, QByteArray("\xFF")));

    // A 100000-byte arithmetic pattern that is not project text must read without failing or
    // hanging, and must give no items.
    QByteArray binarne(100000, Qt::Uninitialized);
    for (int i = 0; i < binarne.size(); ++i)
        binarne[i] = char((i * 7919) >> 3);
    const auto b = wczytajTekst({}, binarne);
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->Items.isEmpty());

    // A huge count reads only the items the file holds.
    const auto duzo = wczytajTekst(QStringLiteral("Items_Count=2147483647\r\nItems_Items_1_ID=1\r\n"
                                                  "Items_Items_2000000000_ID=2\r\n"));
    ASSERT_TRUE(duzo);
    // Items come only from numbers that appear in the file within 1..count. Items 1 and 2000000000
    // make two items, and absent numbers create no empty items.
    EXPECT_EQ(duzo->Items.size(), 2);
    const auto wiecejNizJest = wczytajTekst(QStringLiteral("Items_Count=5\r\nItems_Items_1_ID=7\r\n"
                                                           "Items_Items_2_ID=8\r\n"));
    ASSERT_TRUE(wiecejNizJest);
    EXPECT_EQ(wiecejNizJest->Items.size(), 2);
    const auto ujemna = wczytajTekst(QStringLiteral("Items_Count=-3\r\nItems_Items_1_ID=7\r\n"));
    ASSERT_TRUE(ujemna);
    // A negative count reads no items, even though item 1 is present.
    EXPECT_TRUE(ujemna->Items.isEmpty());
    const auto mniej = wczytajTekst(QStringLiteral("Items_Count=1\r\nItems_Items_1_ID=7\r\nItems_Items_2_ID=8\r\n"));
    ASSERT_TRUE(mniej);
    EXPECT_EQ(mniej->Items.size(), 1) << "numbers beyond the count are not read";
}

TEST_F(Q_ProjektTest, APipeOrDeviceIsRefusedWithoutBlocking)
{
    const QString potok = sciezka("potok.wyw");
    // The named pipe gets owner read/write rights. Opening it for reading with no writer would
    // block, and /dev/zero never reaches end of file. Both must be refused before any read, and so
    // must the folder itself.
    ASSERT_EQ(::mkfifo(QFile::encodeName(potok).constData(), 0600), 0);
    for (const QString &plik : {potok, QStringLiteral("/dev/zero"), dir.path()}) {
        EXPECT_FALSE(TekstKluczy::ZPliku(plik)) << plik.toStdString();
        Q_Projekt p;
        p.PlikProjektu = plik;
        EXPECT_FALSE(p.Wczytaj()) << plik.toStdString();
    }
}

TEST_F(Q_ProjektTest, LineBreaksOutsideLine1CannotForgeLines)
{
    Q_Projekt p = projekt(sciezka("d.pdr"));
    // A CR LF pair becomes one space, and a lone CR or LF becomes one space each, as File shows.
    // So "Project_Szablon=99" never becomes a line of its own, and Szablon stays 1.
    p.Name = QStringLiteral("A\r\nProject_Szablon=99");
    p.File = QStringLiteral("x\ny\rz");
    Q_RamkaDane d;
    d.ID = 1;
    d.Line2 = QStringLiteral("Nowak\r\nItems_Count=0");
    d.Picture = QStringLiteral("a\nb.jpg");
    p.DodajRamkeDane(d);
    ASSERT_TRUE(p.Zapisz());
    Q_Projekt w;
    w.PlikProjektu = p.PlikProjektu;
    ASSERT_TRUE(w.Wczytaj());
    EXPECT_EQ(w.Name, QStringLiteral("A Project_Szablon=99"));
    EXPECT_EQ(w.Szablon, 1);
    EXPECT_EQ(w.File, QStringLiteral("x y z"));
    ASSERT_EQ(w.Items.size(), 1);
    EXPECT_EQ(w.Items.at(0).Line2, QStringLiteral("Nowak Items_Count=0"));
    EXPECT_EQ(w.Items.at(0).Picture, QStringLiteral("a b.jpg"));
}

TEST(PolaTekstu, LineBreaksOfLine1AreCodedAndDecodedInOnePass)
{
    const QString dlugi = QStringLiteral("a\r\n").repeated(300000);
    // "\n\r" after d counts as two breaks, LF then CR, so it gives two markers; "\r\r\n\n" gives
    // CR, CR LF, LF. In the fourth case a partial marker stays plain text, and a literal full
    // marker is not escaped, so it decodes to CR LF.
    const struct { QString tekst, zapis, odczyt; } przypadki[] = {
        {QStringLiteral("bez"), QStringLiteral("bez"), QStringLiteral("bez")},
        {QStringLiteral("a\r\nb\nc\rd\n\re"), QStringLiteral("a#23_#24b#23_#24c#23_#24d#23_#24#23_#24e"),
         QStringLiteral("a\r\nb\r\nc\r\nd\r\n\r\ne")},
        {QStringLiteral("\r\r\n\n"), QStringLiteral("#23_#24#23_#24#23_#24"), QStringLiteral("\r\n\r\n\r\n")},
        {QStringLiteral("#23_#2#23_#24#"), QStringLiteral("#23_#2#23_#24#"), QStringLiteral("#23_#2\r\n#")},
        // The long shape that QString::replace slowed: it moves the rest once per thousand matches.
        {dlugi, QStringLiteral("a#23_#24").repeated(300000), dlugi},
    };
    for (const auto &p : przypadki) {
        const QString zapis = ZakodujLinie(p.tekst);
        EXPECT_EQ(zapis, p.zapis) << p.tekst.left(20).toStdString();
        EXPECT_EQ(OdkodujLinie(zapis), p.odczyt) << p.tekst.left(20).toStdString();
    }
}

TEST_F(Q_ProjektTest, FailedOrRefusedWritesLeaveTheOldFile)
{
    const QString plik = sciezka("e.pdr");
    zapiszBajty(plik, QByteArray("stary"));

    // UsunRamki leaves the template with no frames. Zapisz refuses to write rather than lose the
    // data, and the old bytes must stay.
    Q_Projekt bezRamek = projekt(plik);
    bezRamek.SzablonProjektu.UsunRamki();
    Q_RamkaDane d;
    d.ID = 1;
    bezRamek.DodajRamkeDane(d);
    EXPECT_FALSE(bezRamek.Zapisz()) << "a template copy without frames would drop every frame's data";
    EXPECT_EQ(czytajBajty(plik), QByteArray("stary"));

    // The parent folder "brak" does not exist, so the write fails and no file appears.
    Q_Projekt wBrakujacymFolderze = projekt(sciezka("brak/f.pdr"));
    EXPECT_FALSE(wBrakujacymFolderze.Zapisz());
    EXPECT_FALSE(QFileInfo::exists(wBrakujacymFolderze.PlikProjektu));

    // A folder standing where the file should go cannot be replaced, not even by root.
    const QString folder = sciezka("g.pdr");
    ASSERT_TRUE(QDir().mkdir(folder));
    EXPECT_FALSE(projekt(folder).Zapisz());
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // QDir::Files lists files only, so the g.pdr folder is not counted. Finding e.pdr alone shows
    // that none of the failed writes left a temporary file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("e.pdr")})
        << "no temporary file left";
}

TEST_F(Q_ProjektTest, PhotosOfFramesGoToTheResolverOncePerReference)
{
    Q_Projekt p = projekt(sciezka("f.pdr"));
    const QString www = QStringLiteral("HTTP://example.org/a.jpg");
    const QString lokalne = QStringLiteral("/lokalne/b.jpg");
    // Frames 1, 3 and the second 1 carry the web reference, and frame 2 the local path. All are
    // template frames, so Zapisz keeps all four items in order.
    for (int id : {1, 2, 3, 1}) {
        Q_RamkaDane d;
        d.ID = id;
        d.Picture = id == 2 ? lokalne : www;
        p.DodajRamkeDane(d);
    }
    ASSERT_TRUE(p.Zapisz());

    QStringList pytania;
    // The resolver is shared by every Q_Projekt. This one records each reference asked and maps
    // those starting with the upper-case prefix to a cache path.
    Q_Projekt::UstawPobieranieZdjec([&pytania](const QString &odwolanie) {
        pytania.append(odwolanie);
        return odwolanie.startsWith(QLatin1String("HTTP")) ? QStringLiteral("/cache/A.jpg") : odwolanie;
    });
    Q_Projekt w = projekt(p.PlikProjektu);
    ASSERT_TRUE(w.Wczytaj());
    EXPECT_TRUE(pytania.isEmpty()) << "reading alone resolves nothing";
    // An item no frame shows: nothing fetched for it.
    Q_RamkaDane bezRamki;
    bezRamki.ID = 150;
    bezRamki.Picture = QStringLiteral("http://example.org/bez-ramki.jpg");
    w.DodajRamkeDane(bezRamki);

    // Only items whose ID is a frame of w's template are resolved, and each distinct reference
    // once. Three items share www, yet pytania holds just www then lokalne, and item 4, ID 150,
    // keeps its reference.
    w.PobierzZdjeciaRamek();
    EXPECT_EQ(w.Items.at(0).Picture, QStringLiteral("/cache/A.jpg"));
    EXPECT_EQ(w.Items.at(1).Picture, lokalne);
    EXPECT_EQ(w.Items.at(3).Picture, QStringLiteral("/cache/A.jpg"));
    EXPECT_EQ(w.Items.at(4).Picture, bezRamki.Picture);
    EXPECT_EQ(pytania, (QStringList{www, lokalne}));
    // Later requests of this project take the kept answer; another project asks anew.
    EXPECT_EQ(w.PlikZdjecia(www), QStringLiteral("/cache/A.jpg"));
    EXPECT_EQ(pytania.size(), 2);
    // Answers are kept per Q_Projekt object: drugi reads the same file but asks the resolver
    // again.
    Q_Projekt drugi = projekt(p.PlikProjektu);
    EXPECT_EQ(drugi.PlikZdjecia(www), QStringLiteral("/cache/A.jpg"));
    EXPECT_EQ(pytania.size(), 3);

    // An empty function turns resolving off, so PlikZdjecia returns the reference unchanged. It
    // also keeps the lambda holding the local pytania from outliving this test.
    Q_Projekt::UstawPobieranieZdjec({});
    EXPECT_EQ(projekt(p.PlikProjektu).PlikZdjecia(www), www) << "without a resolver a reference stays as it is";
}

TEST(Q_Projekt, LookupsOfFrameData)
{
    Q_Projekt p;
    Q_RamkaDane d;
    d.ID = 3;
    d.Line1 = QStringLiteral("pierwsza");
    // DodajRamkeDane appends even when the ID is already present, and lookups then take the first
    // item with that ID.
    p.DodajRamkeDane(d);
    d.Line1 = QStringLiteral("druga");
    p.DodajRamkeDane(d);
    EXPECT_EQ(p.DaneRamki(3).Line1, QStringLiteral("pierwsza"));
    ASSERT_NE(p.ZnajdzRamkeDane(3), nullptr);
    // ZnajdzRamkeDane points into Items, so writing through it changes the stored item.
    p.ZnajdzRamkeDane(3)->Line2 = QStringLiteral("x");
    EXPECT_EQ(p.Items.at(0).Line2, QStringLiteral("x"));
    EXPECT_EQ(p.ZnajdzRamkeDane(4), nullptr);
    // For a missing ID, DaneRamki returns a default Q_RamkaDane by value: ID 0, FontSize 16.
    EXPECT_EQ(p.DaneRamki(4).ID, 0);
    EXPECT_EQ(p.DaneRamki(4).FontSize, 16);
    p.UsunRamkiDane();
    EXPECT_TRUE(p.Items.isEmpty());
}
