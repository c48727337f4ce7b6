#include "import/xml/CzytnikXml.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <vector>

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
    EXPECT_FALSE(czytaj(c, m, "<a>\n<b>\n</a>"));
    EXPECT_TRUE(c.Blad().startsWith(QStringLiteral("Line 3"))) << c.Blad().toStdString();
}

TEST(CzytnikXmlTest, FilesAreReadAsTheyAre)
{
    QTemporaryDir tmp;
    for (const QString &sciezka : {tmp.filePath(QStringLiteral("brak.xml")), tmp.path(), QStringLiteral("/dev/zero")}) {
        CzytnikXml c;
        EXPECT_FALSE(c.Otworz(sciezka));
        EXPECT_FALSE(c.Blad().isEmpty());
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
