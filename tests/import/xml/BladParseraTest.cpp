/*
 * Tests that the XML import refuses a broken export with one Polish sentence giving the fault, its
 * line and column and what to do, followed by libxml2's own words in parentheses, and that the
 * same export, once mended, loads whole. The helpers build a three-person export whose second
 * person and declaration the test chooses, and re-encode text as UTF-16 or UTF-32 code units. Each
 * test reads the refusal through the fixture's blad<EBladPlikuXml>, loads through wczytaj and
 * counts the loaded persons in baza.
 */
#include "tests/import/xml/XmlTestSupport.h"

namespace {

const char *const DeklaracjaUtf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// An export of three persons; the second is written on line 5 as given.
QByteArray trzyOsoby(const QByteArray &druga, const QByteArray &deklaracja = DeklaracjaUtf8)
{
    return deklaracja + "\n<BazaQM8 ID=\"20000\" Wersja=\"2\">\n<Osoby>\n<Osoba ID=\"1\" Nazwisko=\"Kowalski\"/>\n" + druga
           + "\n<Osoba ID=\"3\" Nazwisko=\"Nowak\"/>\n</Osoby>\n</BazaQM8>\n";
}

// The text before the surname, <Osoba ID="2" Nazwisko=", is 24 characters, so the surname starts
// at column 25. In "Kowalski & syn" the ampersand is at 25 + 8 + 1 = 34, and in "Kowalski&syn" it
// is at 33, as the expected sentences say.
QByteArray osoba(const QByteArray &nazwisko)
{
    return "<Osoba ID=\"2\" Nazwisko=\"" + nazwisko + "\"/>";
}

// The text in UTF-16 (2) or UTF-32 (4) code units, little- or big-endian, with or without a byte-order mark.
QByteArray wJednostkach(const QString &tekst, int szerokosc, bool malejaco, bool bom)
{
    // The mark is added as an ordinary unit, so it is written in the same byte order as the text
    // after it.
    QList<uint> jednostki;
    if (bom)
        jednostki.append(0xFEFF);
    // Width 2 takes QString's own UTF-16 units, so a character outside the basic plane stays a
    // surrogate pair; width 4 takes whole code points from toUcs4.
    if (szerokosc == 2) {
        for (const QChar c : tekst)
            jednostki.append(c.unicode());
    } else {
        jednostki.append(tekst.toUcs4());
    }
    QByteArray wynik;
    for (const uint j : jednostki) {
        for (int k = 0; k < szerokosc; ++k) {
            // Little-endian writes the low byte first. The mark 0xFEFF becomes FF FE at width 2
            // and FF FE 00 00 at width 4; big-endian gives FE FF and 00 00 FE FF.
            const int bajt = malejaco ? k : szerokosc - 1 - k;
            wynik.append(char((j >> (8 * bajt)) & 0xFF));
        }
    }
    return wynik;
}

} // namespace

TEST_F(XmlTest, EveryRefusalSaysInPolishWhatIsWrongWhereAndWhatToDo)
{
    // Each broken export beside the same export mended: the sentence names
    // the fault, its line and column and what to do; libxml2's words follow
    // in parentheses. Mended, the file reads whole.
    const QString ponownie = QString::fromUtf8("wyeksportuj dane ponownie z programu, który utworzył plik.");
    // This wording is used only for the fallback case at the end of the table, whose sentence ends
    // with it.
    const QString ponownieGo = QString::fromUtf8("wyeksportuj dane ponownie z programu, który go utworzył.");
    const QByteArray cp1250 = "<?xml version=\"1.0\" encoding=\"windows-1250\"?>";
    // A comment in place of the declaration keeps the file on the same lines while declaring no
    // encoding, so the parser assumes UTF-8.
    const QByteArray bezDeklaracji = "<!-- eksport -->";
    struct Przypadek
    {
        const char *opis;
        QByteArray zepsuty;
        QByteArray poprawny;
        QString nazwisko;  // the second person's surname, read from the mended file
        // The whole expected refusal, compared character for character, including libxml2's text.
        QString powod;
    };
    const Przypadek przypadki[] = {
        {"a bare ampersand", trzyOsoby(osoba("Kowalski & syn")), trzyOsoby(osoba("Kowalski &amp; syn")),
         QStringLiteral("Kowalski & syn"),
         QString::fromUtf8("Znak „&” w wierszu 5, w kolumnie 34 nie jest zapisany tak, jak wymaga XML: w tekście i w "
                           "wartościach atrybutów musi mieć postać „&amp;”. Zamień go w pliku na „&amp;” albo ")
             + ponownie + QStringLiteral(" (Szczegóły: xmlParseEntityRef: no name)")},
        {"an ampersand before a name", trzyOsoby(osoba("Kowalski&syn")), trzyOsoby(osoba("Kowalski&amp;syn")),
         QStringLiteral("Kowalski&syn"),
         QString::fromUtf8("Znak „&” w wierszu 5, w kolumnie 33 nie jest zapisany tak, jak wymaga XML: w tekście i w "
                           "wartościach atrybutów musi mieć postać „&amp;”. Zamień go w pliku na „&amp;” albo ")
             + ponownie + QStringLiteral(" (Szczegóły: EntityRef: expecting ';')")},
        {"windows-1250 declared as UTF-8", trzyOsoby(osoba("Ma\xB3""ecka")), trzyOsoby(osoba("Ma\xB3""ecka"), cp1250),
         QString::fromUtf8("Małecka"),
         QString::fromUtf8("Bajty w wierszu 5, w kolumnie 27 nie są tekstem w kodowaniu UTF-8, które deklaruje plik. "
                           "Zapisz plik ponownie w programie, który go utworzył, albo popraw deklarację kodowania na "
                           "początku pliku, tak by wskazywała kodowanie, w którym plik jest naprawdę zapisany (na "
                           "przykład encoding=\"windows-1250\"). (Szczegóły: Input is not proper UTF-8, indicate "
                           "encoding ! Bytes: 0xB3 0x65 0x63 0x6B)")},
        {"windows-1250 undeclared", trzyOsoby(osoba("Ma\xB3""ecka"), bezDeklaracji),
         trzyOsoby(osoba("Ma\xB3""ecka"), cp1250), QString::fromUtf8("Małecka"),
         QString::fromUtf8("Bajty w wierszu 5, w kolumnie 27 nie są tekstem w kodowaniu UTF-8, a plik nie deklaruje "
                           "innego kodowania. Zapisz plik ponownie w programie, który go utworzył, albo dopisz na "
                           "początku pliku deklarację kodowania, w którym jest naprawdę zapisany (na przykład <?xml "
                           "version=\"1.0\" encoding=\"windows-1250\"?>). (Szczegóły: Input is not proper UTF-8, "
                           "indicate encoding ! Bytes: 0xB3 0x65 0x63 0x6B)")},
        {"a byte windows-1250 leaves undefined", trzyOsoby(osoba("Kowalski\x98"), cp1250),
         trzyOsoby(osoba("Kowalski"), cp1250), QStringLiteral("Kowalski"),
         QString::fromUtf8("Bajty w wierszu 5, w kolumnie 33 nie są tekstem w kodowaniu windows-1250, które deklaruje "
                           "plik. Zapisz plik ponownie w programie, który go utworzył, albo popraw deklarację kodowania "
                           "na początku pliku, tak by wskazywała kodowanie, w którym plik jest naprawdę zapisany (na "
                           "przykład encoding=\"windows-1250\"). (Szczegóły: input conversion failed due to input "
                           "error, bytes 0x98 0x22 0x2F 0x3E)")},
        {"a control character", trzyOsoby(osoba("Kowal\x01ski")), trzyOsoby(osoba("Kowalski")),
         QStringLiteral("Kowalski"),
         QString::fromUtf8("Plik zawiera w wierszu 5, w kolumnie 30 znak, którego dokument XML nie może zawierać (na "
                           "przykład znak sterujący). Usuń ten znak z pliku albo ")
             + ponownie + QStringLiteral(" (Szczegóły: invalid character in attribute value)")},
        {"a control character in text", trzyOsoby("<Osoba ID=\"2\" Nazwisko=\"Kowalski\">\x01</Osoba>"),
         trzyOsoby("<Osoba ID=\"2\" Nazwisko=\"Kowalski\"> </Osoba>"), QStringLiteral("Kowalski"),
         QString::fromUtf8("Plik zawiera w wierszu 5, w kolumnie 35 znak, którego dokument XML nie może zawierać (na "
                           "przykład znak sterujący). Usuń ten znak z pliku albo ")
             + ponownie + QStringLiteral(" (Szczegóły: PCDATA invalid Char value 1)")},
        {"a reference to a control character", trzyOsoby(osoba("Kowal&#1;ski")), trzyOsoby(osoba("Ma&#322;ecka")),
         QString::fromUtf8("Małecka"),
         QString::fromUtf8("Plik zawiera w wierszu 5, w kolumnie 34 znak, którego dokument XML nie może zawierać (na "
                           "przykład znak sterujący). Usuń ten znak z pliku albo ")
             + ponownie + QStringLiteral(" (Szczegóły: xmlParseCharRef: invalid xmlChar value 1)")},
        {"an attribute twice", trzyOsoby("<Osoba ID=\"2\" Nazwisko=\"Kowalski\" Nazwisko=\"Nowak\"/>"),
         trzyOsoby(osoba("Kowalski")), QStringLiteral("Kowalski"),
         QString::fromUtf8("Element w wierszu 5, w kolumnie 51 ma dwa razy atrybut „Nazwisko”, a element XML może mieć "
                           "każdy atrybut tylko raz. Usuń powtórzony atrybut z pliku albo ")
             + ponownie + QStringLiteral(" (Szczegóły: Attribute Nazwisko redefined)")},
        {"end tags out of order", trzyOsoby("<Osoba ID=\"2\" Nazwisko=\"Kowalski\"></Osob>"),
         trzyOsoby("<Osoba ID=\"2\" Nazwisko=\"Kowalski\"></Osoba>"), QStringLiteral("Kowalski"),
         QString::fromUtf8("Znacznik zamykający </Osob> w wierszu 5, w kolumnie 42 nie pasuje do elementu <Osoba> "
                           "otwartego w wierszu 5: elementy nie są zamknięte po kolei. Popraw znaczniki w tym miejscu "
                           "albo ")
             + ponownie + QStringLiteral(" (Szczegóły: Opening and ending tag mismatch: Osoba line 5 and Osob)")},
        {"a less-than sign in a value", trzyOsoby(osoba("Kowalski<Nowak")), trzyOsoby(osoba("Kowalski&lt;Nowak")),
         QStringLiteral("Kowalski<Nowak"),
         QString::fromUtf8("Wartość atrybutu w wierszu 5, w kolumnie 33 zawiera znak „<”, który w wartości atrybutu musi "
                           "mieć postać „&lt;”. Zamień go w pliku na „&lt;” albo ")
             + ponownie + QStringLiteral(" (Szczegóły: Unescaped '<' not allowed in attributes values)")},
        {"a value without quotes", trzyOsoby("<Osoba ID=\"2\" Nazwisko=Kowalski/>"), trzyOsoby(osoba("Kowalski")),
         QStringLiteral("Kowalski"),
         QString::fromUtf8("Atrybut w wierszu 5, w kolumnie 24 nie ma wartości ujętej w cudzysłów (na przykład "
                           "Nazwisko=\"Kowalski\") albo brak cudzysłowu zamykającego. Popraw atrybut w pliku albo ")
             + ponownie + QStringLiteral(" (Szczegóły: AttValue: \" or ' expected)")},
        {"data after the root", trzyOsoby(osoba("Kowalski")) + "<BazaQM8/>\n", trzyOsoby(osoba("Kowalski")),
         QStringLiteral("Kowalski"),
         QString::fromUtf8("Plik ma w wierszu 9, w kolumnie 1 dalsze dane po zamknięciu elementu głównego, a dokument "
                           "XML kończy się razem z tym elementem. Usuń te dane z pliku albo ")
             + ponownie + QStringLiteral(" (Szczegóły: Extra content at the end of the document)")},
        {"an unknown encoding", trzyOsoby(osoba("Kowalski"), "<?xml version=\"1.0\" encoding=\"x-nieznane\"?>"),
         trzyOsoby(osoba("Kowalski")), QStringLiteral("Kowalski"),
         QString::fromUtf8("Plik deklaruje w wierszu 1, w kolumnie 42 kodowanie znaków „x-nieznane”, którego program "
                           "nie odczytuje. Zapisz plik ponownie w kodowaniu UTF-8, UTF-16 lub windows-1250 albo popraw "
                           "deklarację tak, by wskazywała kodowanie, w którym plik jest naprawdę zapisany. (Szczegóły: "
                           "Unsupported encoding x-nieznane)")},
        {"a file cut short", trzyOsoby(osoba("Kowalski")).left(125), trzyOsoby(osoba("Kowalski")),
         QStringLiteral("Kowalski"),
         QString::fromUtf8("Plik urywa się w wierszu 5, zanim zamknięto jego elementy: eksport jest niepełny. "
                           "(Szczegóły: Premature end of data in tag Osoby)")},
        // Any other fault: the parser's own place and words.
        {"a name that starts with a digit", trzyOsoby("<Osoba ID=\"2\" 2Nazwisko=\"Kowalski\"/>"),
         trzyOsoby(osoba("Kowalski")), QStringLiteral("Kowalski"),
         QString::fromUtf8("Plik nie jest poprawnym dokumentem XML: jego zapis w wierszu 5, w kolumnie 15 jest błędny. "
                           "Popraw plik w tym miejscu albo ")
             + ponownieGo + QStringLiteral(" (Szczegóły: error parsing attribute name)")},
    };
    for (const Przypadek &p : przypadki) {
        // Names the failing case in gtest's report, since all cases share one loop.
        SCOPED_TRACE(p.opis);
        // Compared as std::string so that a mismatch prints both sentences in full.
        EXPECT_EQ(blad<EBladPlikuXml>(p.zepsuty).toStdString(), p.powod.toStdString());
        // The mended file must load, showing that only the broken part caused the refusal.
        ASSERT_TRUE(wczytaj(p.poprawny));
        ASSERT_EQ(baza.LiczbaOsob(), 3);
        // The surname must come back decoded: &amp; and &lt; as their characters and the
        // windows-1250 byte as ł.
        EXPECT_EQ(baza.Osoba(1)->Nazwisko, p.nazwisko);
    }
}

// Three thousand persons with one undefined windows-1250 byte in the middle, to check that a
// decoder error partway through refuses the file instead of ending the read early.
TEST_F(XmlTest, ABadByteFarIntoTheFileRefusesItRatherThanEndingTheReadThere)
{
    // The decoder stops at the byte; what came before must not pass for the whole export.
    QByteArray osoby = "<Osoby>";
    // Person 1500 has the ID "1500", three characters longer than "2", so its surname starts at
    // column 28 and the byte after "Kowalski" is at column 36, the column the refusal must name.
    for (int i = 1; i <= 3000; ++i)
        osoby += "\n" + osoba(i == 1500 ? "Kowalski\x98" : "Kowalski").replace("ID=\"2\"", "ID=\"" + QByteArray::number(i) + '"');
    osoby += "</Osoby>";
    QByteArray tresc = dokument(osoby.constData());
    // With the declaration now windows-1250, the byte 0x98 is one that encoding leaves undefined.
    tresc.replace("UTF-8", "windows-1250");
    const QString powod = blad<EBladPlikuXml>(tresc);
    EXPECT_TRUE(powod.startsWith(QString::fromUtf8("Bajty w wierszu 1503, w kolumnie 36 nie są tekstem w kodowaniu "
                                                   "windows-1250, które deklaruje plik.")))
        << powod.toStdString();
    // Nothing read before the bad byte may stay loaded as if it were the export.
    EXPECT_EQ(baza.LiczbaOsob(), 0);
    // Without the byte the same file loads all 3000 persons, so the refusal came from that byte
    // alone.
    ASSERT_TRUE(wczytaj(tresc.replace("\x98", "")));
    EXPECT_EQ(baza.LiczbaOsob(), 3000);
}

TEST_F(XmlTest, Utf32IsRefusedByNameWhereLibxml2CannotReadIt)
{
    // libxml2 here reads UTF-32 only big-endian with neither a byte-order
    // mark nor a declaration; every other UTF-32 file is refused by name,
    // never taken for an empty file or one without data. UTF-16 reads.
    const QString utf32 = QString::fromUtf8("Plik jest zapisany w kodowaniu UTF-32, którego program nie odczytuje. "
                                            "Zapisz go ponownie w kodowaniu UTF-8 lub UTF-16.");
    // Twelve layouts are tried: UTF-16 in both byte orders, with a mark, with and without a
    // declaration, and UTF-32 in every mix of byte order, mark and declaration.
    for (const int szerokosc : {2, 4}) {
        const QByteArray nazwa = szerokosc == 2 ? "UTF-16" : "UTF-32";
        for (const bool malejaco : {true, false}) {
            for (const bool bom : {true, false}) {
                for (const bool deklaracja : {true, false}) {
                    // UTF-16 is tried only with a mark.
                    if (szerokosc == 2 && !bom)
                        continue;
                    SCOPED_TRACE(nazwa.toStdString() + (malejaco ? " LE" : " BE") + (bom ? " BOM" : "")
                                 + (deklaracja ? " declared" : ""));
                    // The surname holds ł, two UTF-8 bytes, and a character outside the basic
                    // plane, four UTF-8 bytes, so UTF-16 must carry a surrogate pair and UTF-32 a
                    // single unit above 0xFFFF.
                    const QByteArray tekst =
                        trzyOsoby(osoba("Ma\xC5\x82""ecka \xF0\x9F\x8C\xB3"),
                                  deklaracja ? "<?xml version=\"1.0\" encoding=\"" + nazwa + "\"?>" : "<!-- eksport -->");
                    // QString::fromUtf8 turns the built bytes back into text so they can be
                    // re-encoded as code units.
                    const QByteArray tresc = wJednostkach(QString::fromUtf8(tekst), szerokosc, malejaco, bom);
                    // Seven of the eight UTF-32 layouts are refused by name; only big-endian with
                    // neither a mark nor a declaration reaches the loading check below.
                    if (szerokosc == 4 && (malejaco || bom || deklaracja)) {
                        EXPECT_EQ(blad<EBladPlikuXml>(tresc).toStdString(), utf32.toStdString());
                        continue;
                    }
                    // Reached by the four UTF-16 layouts and the one UTF-32 layout libxml2 reads;
                    // each must give all three persons.
                    ASSERT_TRUE(wczytaj(tresc));
                    ASSERT_EQ(baza.LiczbaOsob(), 3);
                    // Both characters must survive the round trip, so the surrogate pair and the
                    // wide unit are decoded, not dropped.
                    EXPECT_EQ(baza.Osoba(1)->Nazwisko, QString::fromUtf8("Małecka 🌳"));
                }
            }
        }
    }
}
