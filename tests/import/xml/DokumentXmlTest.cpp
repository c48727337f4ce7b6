/*
 * Tests for DokumentXml, which loads a whole XML document from bytes with WczytajDane or from a
 * path with Wczytaj, and then serves the tree through WezelXml nodes. ElementGlowny returns the
 * root only when its name matches, and nodes give children, siblings and optional attribute
 * values. Each test inspects the tree only after a load returned true; after a failure Blad holds
 * a non-empty reason, and in the entity cases no root is reachable. The cases cover declared
 * encodings, attribute normalisation, dropped blank text, refused entities, an external DTD that
 * is never fetched, and files that are not regular or are compressed.
 */
#include "import/xml/DokumentXml.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <vector>

namespace {

// Walks the children through PierwszeDziecko and Nastepny until a node tests false, collecting
// each Nazwa. Comment and text nodes appear under the names the parser gives them, which the
// blank-text test expects as "comment" and "text".
std::vector<std::string> nazwyDzieci(WezelXml wezel)
{
    std::vector<std::string> nazwy;
    for (WezelXml d = wezel.PierwszeDziecko(); d; d = d.Nastepny())
        nazwy.emplace_back(d.Nazwa());
    return nazwy;
}

} // namespace

TEST(DokumentXmlTest, AttributesArriveDecodedFromTheDeclaredEncoding)
{
    // "Łódź & Wrocław" written in windows-1250, and again as UTF-8 with references.
    const QByteArray cp1250 = QByteArray("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n<a n=\"")
                              + QByteArray("\xA3\xF3\x64\x9F &amp; Wroc\xB3\x61w") + "\"/>";
    const QByteArray utf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a n=\"\xC5\x81\xC3\xB3\x64\xC5\xBA &amp; Wroc&#322;aw\"/>";
    // Both byte forms must give the same decoded value, so decoding follows the declared encoding
    // and the character references, not the raw bytes.
    for (const QByteArray &dane : {cp1250, utf8}) {
        DokumentXml d;
        ASSERT_TRUE(d.WczytajDane(dane)) << d.Blad().toStdString();
        EXPECT_EQ(d.ElementGlowny("a").Atrybut("n"), QString::fromUtf8("Łódź & Wrocław"));
    }
}

TEST(DokumentXmlTest, AttributeLookupIsExactAndValuesAreNormalised)
{
    DokumentXml d;
    ASSERT_TRUE(d.WczytajDane("<a ID=\"1\" b=\"x\ty\nz\" c=''/>"));
    const WezelXml a = d.ElementGlowny("a");
    EXPECT_TRUE(a.MaAtrybut("ID"));
    EXPECT_FALSE(a.MaAtrybut("id"));
    // A tab and a newline inside the value each become a single space, so "x\ty\nz" reads as "x y
    // z".
    EXPECT_EQ(a.Atrybut("b"), QStringLiteral("x y z"));
    // An empty value and a missing attribute differ: the first gives an empty string, the second
    // an empty optional.
    EXPECT_EQ(a.Atrybut("c"), QString());
    EXPECT_FALSE(a.Atrybut("d").has_value());
    // Root lookup is case-sensitive, so "A" finds nothing although the root "a" loaded.
    EXPECT_FALSE(d.ElementGlowny("A"));
}

TEST(DokumentXmlTest, BlankTextNodesAreDroppedEverywhere)
{
    DokumentXml d;
    ASSERT_TRUE(d.WczytajDane("<a>\n  <b/>\n  <!-- c -->\n  tekst\n  <d>  </d>\n</a>"));
    const WezelXml a = d.ElementGlowny("a");
    // Whitespace-only text between the tags is dropped, while the comment and the non-blank
    // "tekst" stay, giving four children. The blank content of d leaves it with none.
    EXPECT_EQ(nazwyDzieci(a), (std::vector<std::string>{"b", "comment", "text", "d"}));
    EXPECT_EQ(a.LiczbaDzieci(), 4);
    EXPECT_EQ(a.PierwszyElement("d").LiczbaDzieci(), 0);
}

TEST(DokumentXmlTest, EntitiesAreRefusedNotExpandedOrFetched)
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
        DokumentXml d;
        // Every case must fail, whether the entity is internal, external, a parameter entity or
        // merely undeclared.
        EXPECT_FALSE(d.WczytajDane(tekst)) << tekst;
        EXPECT_FALSE(d.Blad().isEmpty());
        EXPECT_FALSE(d.ElementGlowny("a"));
    }
}

TEST(DokumentXmlTest, AnExternalDtdIsNeitherLoadedNorNeeded)
{
    DokumentXml d;
    // The DOCTYPE points at a DTD on an unreachable local port. The load can succeed only if that
    // DTD is never fetched and nothing in the document needs it.
    ASSERT_TRUE(d.WczytajDane("<!DOCTYPE a SYSTEM \"http://127.0.0.1:9/a.dtd\"><a n=\"1\"/>")) << d.Blad().toStdString();
    EXPECT_EQ(d.ElementGlowny("a").Atrybut("n"), QStringLiteral("1"));
}

TEST(DokumentXmlTest, BrokenInputFailsWithTheParsersReason)
{
    // Empty input, plain text, an unclosed tag, a repeated attribute, two roots and a byte that is
    // invalid in UTF-8 must each fail with a reason.
    const QByteArray przypadki[] = {"", "nie xml", "<a>", "<a b=\"1\" b=\"2\"/>", "<a/><b/>",
                                    QByteArray("<a n=\"\xFF\"/>")};
    for (const QByteArray &tekst : przypadki) {
        DokumentXml d;
        EXPECT_FALSE(d.WczytajDane(tekst)) << tekst.toStdString();
        EXPECT_FALSE(d.Blad().isEmpty());
    }
    DokumentXml d;
    EXPECT_FALSE(d.WczytajDane("<a>\n<b>\n</a>"));
    EXPECT_TRUE(d.Blad().startsWith(QStringLiteral("Line 3"))) << d.Blad().toStdString();
}

TEST(DokumentXmlTest, FilesAreReadAsTheyAre)
{
    QTemporaryDir tmp;
    // One object is reused: after three refused paths the good file still loads, and the
    // compressed file then fails on the same object.
    DokumentXml d;
    // A missing file, a directory and the endless /dev/zero must all be refused without reading
    // content.
    for (const QString &sciezka : {tmp.filePath(QStringLiteral("brak.xml")), tmp.path(), QStringLiteral("/dev/zero")}) {
        EXPECT_FALSE(d.Wczytaj(sciezka));
        EXPECT_FALSE(d.Blad().isEmpty());
    }

    const QString plik = tmp.filePath(QStringLiteral("a.qm8"));
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<a n=\"1\"/>");
    f.close();
    ASSERT_TRUE(d.Wczytaj(plik));
    EXPECT_EQ(d.ElementGlowny("a").Atrybut("n"), QStringLiteral("1"));

    // A compressed document is not unpacked behind the program's back.
    const QByteArray gzip = QByteArray::fromHex("1f8b0800000000000003b34954c8b3553254d2b70300528a645b0a000000");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(gzip);
    f.close();
    // The compressed bytes overwrite the plain file that just loaded, so the refusal comes from
    // the content alone and not from the path.
    EXPECT_FALSE(d.Wczytaj(plik));
}
