#include "import/xml/CzytnikXml.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <vector>

#include <iconv.h>

namespace {

using Wezel = CzytnikXml::Wezel;

// Reads the document to its end; its root element, stored with everything
// inside it, or none when the document is refused.
ElementXml czytaj(CzytnikXml &c, MagazynElementow &m)
{
    if (!c.DoKorzenia())
        return ElementXml();
    const ElementXml korzen = m.Dodaj(c.Zapisz(true));
    return c.Dokoncz() ? korzen : ElementXml();
}

ElementXml czytaj(CzytnikXml &c, MagazynElementow &m, QByteArrayView dane)
{
    return c.OtworzDane(dane) ? czytaj(c, m) : ElementXml();
}

} // namespace

TEST(CzytnikXmlTest, AttributesArriveDecodedFromTheDeclaredEncoding)
{
    // "Łódź & Wrocław" written in windows-1250, and again as UTF-8 with references.
    const QByteArray cp1250 = QByteArray("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n<a n=\"")
                              + QByteArray("\xA3\xF3\x64\x9F &amp; Wroc\xB3\x61w") + "\"/>";
    const QByteArray utf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a n=\"\xC5\x81\xC3\xB3\x64\xC5\xBA &amp; Wroc&#322;aw\"/>";
    for (const QByteArray &dane : {cp1250, utf8}) {
        CzytnikXml c;
        MagazynElementow m;
        const ElementXml a = czytaj(c, m, dane);
        ASSERT_TRUE(a) << c.Blad().toStdString();
        EXPECT_EQ(a.Wartosc("n"), QString::fromUtf8("Łódź & Wrocław"));
    }
}

TEST(CzytnikXmlTest, AttributeLookupIsExactAndValuesAreNormalised)
{
    CzytnikXml c;
    ASSERT_TRUE(c.OtworzDane("<a ID=\"1\" b=\"x\ty\nz\" c=''/>"));
    ASSERT_TRUE(c.DoKorzenia());
    EXPECT_TRUE(c.JestElementem("a"));
    EXPECT_FALSE(c.JestElementem("A"));
    const ElementXml a = c.Zapisz();
    EXPECT_TRUE(a.MaAtrybut("ID"));
    EXPECT_FALSE(a.MaAtrybut("id"));
    EXPECT_EQ(a.Wartosc("b"), QStringLiteral("x y z"));
    EXPECT_EQ(a.Wartosc("c"), QString());
    EXPECT_FALSE(a.Wartosc("d").has_value());
    EXPECT_TRUE(c.Dokoncz());
}

TEST(CzytnikXmlTest, BlankTextNodesAreDroppedEverywhere)
{
    const QByteArray dane = "<a>\n  <b/>\n  <!-- c -->\n  tekst\n  <d>  </d>\n</a>";
    CzytnikXml c;
    ASSERT_TRUE(c.OtworzDane(dane));
    ASSERT_TRUE(c.DoKorzenia());
    std::vector<Wezel> dzieci;
    c.KazdeDziecko([&](Wezel w) {
        dzieci.push_back(w);
        return w == Wezel::Element ? c.Pomin() : c.Nastepny();
    });
    EXPECT_EQ(dzieci, (std::vector<Wezel>{Wezel::Element, Wezel::Inny, Wezel::Inny, Wezel::Element}));
    EXPECT_TRUE(c.Dokoncz());

    CzytnikXml d;
    MagazynElementow m;
    const ElementXml a = czytaj(d, m, dane);
    ASSERT_TRUE(a);
    EXPECT_EQ(a.LiczbaDzieci(), 4);
    EXPECT_TRUE(a.PierwszyElement("b"));
    EXPECT_EQ(a.PierwszyElement("d").LiczbaDzieci(), 0);
}

TEST(CzytnikXmlTest, EntitiesAreRefusedNotExpandedOrFetched)
{
    const char *przypadki[] = {
        // billion laughs
        "<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY l0 \"ha\">"
        "<!ENTITY l1 \"&l0;&l0;&l0;&l0;&l0;&l0;&l0;&l0;&l0;&l0;\">"
        "<!ENTITY l2 \"&l1;&l1;&l1;&l1;&l1;&l1;&l1;&l1;&l1;&l1;\">]><a n=\"&l2;\">&l2;</a>",
        // external entity
        "<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><a>&x;</a>",
        // parameter entity from the network
        "<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY % p SYSTEM \"http://127.0.0.1:9/p.dtd\"> %p;]><a/>",
        // an entity nobody declared, in an attribute and in content
        "<a n=\"&nieznana;\"/>",
        "<!DOCTYPE a SYSTEM \"http://127.0.0.1:9/a.dtd\"><a>&zdalna;</a>",
    };
    for (const char *tekst : przypadki) {
        CzytnikXml c;
        ASSERT_TRUE(c.OtworzDane(tekst));
        EXPECT_FALSE(c.DoKorzenia()) << tekst;
        EXPECT_FALSE(c.Blad().isEmpty());
    }
}

TEST(CzytnikXmlTest, AnExternalDtdIsNeitherLoadedNorNeeded)
{
    CzytnikXml c;
    MagazynElementow m;
    const ElementXml a = czytaj(c, m, "<!DOCTYPE a SYSTEM \"http://127.0.0.1:9/a.dtd\"><a n=\"1\"/>");
    ASSERT_TRUE(a) << c.Blad().toStdString();
    EXPECT_EQ(a.Wartosc("n"), QStringLiteral("1"));
}

TEST(CzytnikXmlTest, BrokenInputFailsWithTheParsersReason)
{
    const QByteArray przypadki[] = {"", "nie xml", "<a>", "<a b=\"1\" b=\"2\"/>", "<a/><b/>",
                                    QByteArray("<a n=\"\xFF\"/>")};
    for (const QByteArray &tekst : przypadki) {
        CzytnikXml c;
        MagazynElementow m;
        EXPECT_FALSE(czytaj(c, m, tekst)) << tekst.toStdString();
        EXPECT_FALSE(c.Blad().isEmpty());
    }
    CzytnikXml c;
    MagazynElementow m;
    EXPECT_FALSE(czytaj(c, m, "<a>\nx & y</a>"));
    // Our sentence with the place, then the parser's own words.
    EXPECT_TRUE(c.Blad().startsWith(QString::fromUtf8("Znak „&” w wierszu 2, w kolumnie 3 nie jest zapisany"))) << c.Blad().toStdString();
    EXPECT_TRUE(c.Blad().endsWith(QString::fromUtf8(" (Szczegóły: xmlParseEntityRef: no name)"))) << c.Blad().toStdString();
}

TEST(CzytnikXmlTest, FilesAreReadAsTheyAre)
{
    QTemporaryDir tmp;
    for (const QString &sciezka : {tmp.filePath(QStringLiteral("brak.xml")), tmp.path(), QStringLiteral("/dev/zero")}) {
        CzytnikXml c;
        EXPECT_FALSE(c.Otworz(sciezka));
        EXPECT_EQ(c.Blad(), QString::fromUtf8("To nie jest zwykły plik: ") + sciezka);
    }

    const QString plik = tmp.filePath(QStringLiteral("a.qm8"));
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<a n=\"1\"/>");
    f.close();
    {
        CzytnikXml c;
        MagazynElementow m;
        ASSERT_TRUE(c.Otworz(plik));
        EXPECT_EQ(czytaj(c, m).Wartosc("n"), QStringLiteral("1"));
    }

    // A compressed document is not unpacked behind the program's back.
    const QByteArray gzip = QByteArray::fromHex("1f8b0800000000000003b34954c8b3553254d2b70300528a645b0a000000");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(gzip);
    f.close();
    CzytnikXml c;
    MagazynElementow m;
    EXPECT_FALSE(c.Otworz(plik) && czytaj(c, m));
}

TEST(CzytnikXmlTest, LongAttributeListsMustFitTheFilesSize)
{
    // libxml2 checks each attribute against all before it on the same
    // element, so a long list costs the square of its length: beyond 2000
    // attributes the file must be large enough to pay for it, else the
    // element is refused before the parser reads it.
    const auto dokument = [](int atrybuty, int dopelnienie) {
        QByteArray tekst = "<a>\n<b";
        for (int i = 1; i <= atrybuty; ++i)
            tekst += " x" + QByteArray::number(i) + "=\"" + QByteArray::number(i) + '"';
        return tekst + "/>\n<!--" + QByteArray(dopelnienie, 'x') + "-->\n</a>";
    };
    struct Przypadek { int atrybuty; int dopelnienie; bool czytany; };
    for (const Przypadek p : {Przypadek{2000, 0, true}, Przypadek{2001, 0, false}, Przypadek{300000, 0, false},
                              Przypadek{12000, 0, false}, Przypadek{12000, 2500000, true}}) {
        SCOPED_TRACE(p.atrybuty);
        CzytnikXml c;
        MagazynElementow m;
        const ElementXml a = czytaj(c, m, dokument(p.atrybuty, p.dopelnienie));
        ASSERT_EQ(bool(a), p.czytany) << c.Blad().toStdString();
        if (p.czytany) {
            EXPECT_EQ(a.PierwszyElement("b").LiczbaAtrybutow(), p.atrybuty);
            EXPECT_EQ(a.PierwszyElement("b").Wartosc("x2000"), QStringLiteral("2000"));
        } else {
            EXPECT_EQ(c.Blad(), QString::fromUtf8("Element w wierszu 2 ma więcej atrybutów, niż plik tej wielkości może "
                                                  "zawierać; to nie jest eksport bazy danych."));
        }
    }
    // A root whose tag starts the file is counted too.
    CzytnikXml c;
    MagazynElementow m;
    EXPECT_FALSE(czytaj(c, m, dokument(2001, 0).mid(4).chopped(5)));
    EXPECT_TRUE(c.Blad().startsWith(QString::fromUtf8("Element w wierszu 1 ma więcej atrybutów"))) << c.Blad().toStdString();
}

TEST(CzytnikXmlTest, TextInManyPiecesIsOneNode)
{
    // Longer than a piece the parser is handed at a time, with references inside.
    const QByteArray tekst = "<a><b/>" + QByteArray(200000, 'x') + "&amp;" + QByteArray(100000, ' ') + "<c/></a>";
    CzytnikXml c;
    MagazynElementow m;
    const ElementXml a = czytaj(c, m, tekst);
    ASSERT_TRUE(a) << c.Blad().toStdString();
    EXPECT_EQ(a.LiczbaDzieci(), 3);
}

TEST(CzytnikXmlTest, NestingDeeperThanTheParsersLimitIsRefused)
{
    for (const int glebokosc : {257, 258, 5000}) {
        CzytnikXml c;
        MagazynElementow m;
        const QByteArray tekst = QByteArray("<a>").repeated(glebokosc) + QByteArray("</a>").repeated(glebokosc);
        EXPECT_EQ(bool(czytaj(c, m, tekst)), glebokosc == 257) << glebokosc;
        EXPECT_EQ(c.Blad().startsWith(QString::fromUtf8("Elementy w wierszu 1 są zagnieżdżone na ponad 256")),
                  glebokosc != 257)
            << glebokosc;
    }
}

// The text in the encoding, with a declaration naming it.
QByteArray wKodowaniu(const char *kodowanie, const QByteArray &tekst)
{
    const QByteArray utf8 = "<?xml version=\"1.0\" encoding=\"" + QByteArray(kodowanie) + "\"?>\n" + tekst;
    iconv_t cd = iconv_open(kodowanie, "UTF-8");
    EXPECT_NE(cd, iconv_t(-1)) << kodowanie;
    QByteArray wynik(utf8.size() * 4 + 4, '\0');
    char *we = const_cast<char *>(utf8.constData());
    char *wy = wynik.data();
    std::size_t zostalo = std::size_t(utf8.size()), miejsce = std::size_t(wynik.size());
    EXPECT_NE(iconv(cd, &we, &zostalo, &wy, &miejsce), std::size_t(-1));
    iconv_close(cd);
    wynik.truncate(wy - wynik.data());
    return wynik;
}

TEST(CzytnikXmlTest, NamespacesInScopeAreReadUpToALimitInEveryEncoding)
{
    // libxml2 looks through every declaration in scope for each name it reads
    // and compares a tag's declarations with each other: thousands cost their
    // square. XML tools add a few ("xmlns:xsi"); more than 32 in scope are
    // refused (a default namespace counts as well), a tag with thousands
    // before the parser reads it.
    const auto deklaracje = [](const char *przedrostek, int ile) {
        QByteArray d;
        for (int i = 1; i <= ile; ++i)
            d += " xmlns:" + QByteArray(przedrostek) + QByteArray::number(i) + "=\"urn:" + QByteArray::number(i) + '"';
        return d;
    };
    const QByteArray elementy = QByteArray("<c/>").repeated(1000);
    struct Przypadek { QByteArray tekst; int wiersz; };  // wiersz 0: read
    const Przypadek przypadki[] = {
        {"<a xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:noNamespaceSchemaLocation=\"e.xsd\"/>", 0},
        {"<a" + deklaracje("p", 32) + ">" + elementy + "<p32:e p1:f=\"1\"/></a>", 0},
        {"<a" + deklaracje("p", 33) + ">" + elementy + "</a>", 2},
        {"<a xmlns=\"urn:x\"" + deklaracje("p", 15) + ">\n<b xmlns=\"urn:y\"" + deklaracje("q", 15) + "/>\n</a>", 0},
        {"<a" + deklaracje("p", 16) + ">\n<b" + deklaracje("q", 17) + "/>\n</a>", 3},
        {"<a>\n<b" + deklaracje("p", 30) + "/>\n<b" + deklaracje("p", 30) + "/>\n</a>", 0},
        {"<a>\n<b\n" + deklaracje("p", 5000) + ">" + elementy + "</b></a>", 3},
        {"<a>\n" + ("<b" + deklaracje("p", 2000) + ">\n").repeated(3) + elementy + QByteArray("</b>").repeated(3) + "</a>", 3},
    };
    for (const char *kodowanie : {"UTF-8", "UTF-16", "IBM037"}) {
        for (const Przypadek &p : przypadki) {
            SCOPED_TRACE(std::string(kodowanie) + ": " + p.tekst.left(80).toStdString());
            CzytnikXml c;
            MagazynElementow m;
            const ElementXml a = czytaj(c, m, wKodowaniu(kodowanie, p.tekst));
            EXPECT_EQ(c.Blad(), p.wiersz ? QString::fromUtf8("Plik deklaruje w wierszu %1 zbyt wiele przestrzeni nazw XML "
                                                             "naraz: program odczytuje najwyżej 32.").arg(p.wiersz)
                                         : QString());
            EXPECT_EQ(bool(a), p.wiersz == 0);
        }
    }
    for (const char *tekst : {"<a xmlns=\"urn:x\"><b xmlns=\"urn:y\" c=\"xmlns:p\"/></a>", "<a bxmlns:c=\"1\"/>"}) {
        CzytnikXml c;
        MagazynElementow m;
        EXPECT_TRUE(czytaj(c, m, tekst)) << tekst << ": " << c.Blad().toStdString();
    }
}

TEST(CzytnikXmlTest, ADocumentTypeGivingAttributesDefaultsIsRefused)
{
    // Each default is added to every element it names, compared with all
    // before it: thousands of them on many elements would cost their square.
    QByteArray domyslne = "<!DOCTYPE a [\n<!ATTLIST b";
    for (int i = 0; i < 3000; ++i)
        domyslne += " d" + QByteArray::number(i) + " CDATA \"x\"";
    domyslne += ">]><a>" + QByteArray("<b/>").repeated(100000) + "</a>";
    for (const QByteArray &tekst : {QByteArray("<!DOCTYPE a [\n<!ATTLIST a t (x|y) \"x\">]><a/>"), domyslne,
                                    QByteArray("<!DOCTYPE a [\n<!ATTLIST c xmlns:p CDATA #FIXED \"u\">]><a><c/></a>")}) {
        CzytnikXml c;
        MagazynElementow m;
        EXPECT_FALSE(czytaj(c, m, tekst));
        EXPECT_EQ(c.Blad(), QString::fromUtf8("Plik nadaje w wierszu 2 atrybutowi wartość domyślną w deklaracji typu "
                                              "dokumentu, a eksport bazy danych takich wartości nie używa."));
    }
}

TEST(CzytnikXmlTest, TheParsersLimitsAndEarlyEndsAreSaidInOurWords)
{
    // Our reason with its line says all the parser's words would; those are
    // kept only where they add to it (see the file cut inside its elements).
    struct Przypadek { QByteArray tekst; QString powod; };
    const QByteArray deklaracja = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    const auto przedElementem = [](int wiersz) {
        return QString::fromUtf8("Plik urywa się w wierszu %1, zanim zacznie się jego pierwszy element: eksport jest "
                                 "pusty albo niepełny.").arg(wiersz);
    };
    const auto nieXml = [](int wiersz) {
        return QString::fromUtf8("Plik nie jest dokumentem XML: w wierszu %1, zamiast pierwszego elementu, są inne dane. "
                                 "To nie jest eksport bazy danych; wybierz plik w formacie *.GED, *.QM8 lub *.QM.")
            .arg(wiersz);
    };
    const QString komentarz = QString::fromUtf8("Komentarz w wierszu 2 ma ponad 10 MB, a program odczytuje komentarze do 10 MB.");
    const Przypadek przypadki[] = {
        {"", QString::fromUtf8("Plik jest pusty: nie zawiera dokumentu XML.")},
        {"  \n", przedElementem(2)},
        // Cut inside the declaration.
        {deklaracja.left(25), przedElementem(1)},
        {deklaracja + "<!-- c -->\n", przedElementem(3)},
        // Another format under the export's name.
        {"0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n", nieXml(1)},
        {deklaracja + "\nnie xml", nieXml(3)},
        {QByteArray("<a>").repeated(300) + QByteArray("</a>").repeated(300),
         QString::fromUtf8("Elementy w wierszu 1 są zagnieżdżone na ponad 256 poziomach, a program odczytuje najwyżej 256 "
                           "poziomów.")},
        // Read whole the parser counts a comment; fed in pieces it waits for the end of a longer one.
        {"<a>\n<!--" + QByteArray(10000001, 'x') + "--></a>", komentarz},
        {"<a>\n<!--" + QByteArray(16 << 20, 'x') + "--></a>", komentarz},
        {"<a>\n<![CDATA[" + QByteArray(10000001, 'x') + "]]></a>",
         QString::fromUtf8("Sekcja CDATA w wierszu 2 ma ponad 10 MB, a program odczytuje sekcje CDATA do 10 MB.")},
        {"<a>\n<b" + QByteArray(50001, 'x') + "/></a>",
         QString::fromUtf8("Nazwa w wierszu 2 ma ponad 50 000 znaków, a program odczytuje nazwy do 50 000 znaków.")},
        {"<a>\n<b c=\"" + QByteArray(16 << 20, 'x') + "\"/></a>",
         QString::fromUtf8("Element lub wartość atrybutu w wierszu 2 ma ponad 10 MB, a program odczytuje je do 10 MB.")},
        // The parser's words name the element left open.
        {deklaracja + "<a>\n<b>\n<c/>", QString::fromUtf8("Plik urywa się w wierszu 4, zanim zamknięto jego elementy: "
                                                          "eksport jest niepełny. (Szczegóły: Premature end of data in tag b)")},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.tekst.left(40).toStdString());
        CzytnikXml c;
        MagazynElementow m;
        EXPECT_FALSE(czytaj(c, m, p.tekst));
        EXPECT_EQ(c.Blad().toStdString(), p.powod.toStdString());
    }
}
