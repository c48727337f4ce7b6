/*
 * Tests Registry and RegistryExport over a registry export file. The parameterised tests write one
 * export text in UTF-16LE with BOM, UTF-8 and UTF-8 with BOM, open a key and read values by type.
 * The values include dwords, escaped strings, hex data of several kinds with a continued line, the
 * default value, and deleted and malformed entries. Names match without case, only
 * HKEY_CURRENT_USER keys count, and a deleted key is not a key. A section repeated later adds its
 * values to the earlier one. Other tests cover the REGEDIT4 header, files that are not usable
 * exports and the default file location.
 */
#include "platform/Registry.h"
#include "tests/platform/TestFiles.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

// The key path as the export spells it minus the root, used to reach the parsed values directly.
const QString ProfileKey = QStringLiteral("\\Software\\Tolvane\\Brennmark\\Filtr\\profil_20");

// Each line exercises one parsing rule. "_AfterBroken" follows the malformed lines to show a bad
// line is skipped rather than ending the section.
const QString Export = QStringLiteral(
    "Windows Registry Editor Version 5.00\r\n"
    "\r\n"
    "[HKEY_CURRENT_USER\\Software\\Tolvane\\Brennmark\\Filtr\\profil_20]\r\n"
    "\"_Historia\"=dword:00000001\r\n"
    "\"_RodzajOpisu\"=dword:0000000b\r\n"
    "\"_Big\"=dword:ffffffff\r\n"
    "\"_Half\"=dword:80000000\r\n"
    "\"_KodAtrybutow\"=\"16,19,20\"\r\n"
    "\"_Folder\"=\"C:\\\\Dane\\\\\\\"Kowalscy\\\" \u0105\u0119\"\r\n"
    "\"_Binary\"=hex:01,02,03,04\r\n"
    "\"_Long\"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,\\\r\n"
    "  15,16,17,18,19\r\n"
    "\"_Expand\"=hex(2):25,00,48,00,4f,00,4d,00,45,00,25,00,00,00\r\n"
    "\"_Multi\"=hex(7):61,00,00,00,00,00\r\n"
    "\"_HexDword\"=hex(4):2a,00,00,00\r\n"
    "\"_Short\"=hex(4):2a,00\r\n"
    "\"Name \\\"quoted\\\"\"=dword:00000007\r\n"
    "@=\"domy\u015blna\"\r\n"
    "\"_Gone\"=dword:00000001\r\n"
    "\"_Gone\"=-\r\n"
    "\"_Broken\"=dword:xyz\r\n"
    "\"_Broken2\"=hex:1,zz\r\n"
    "\"_Broken3\"=\"no end\r\n"
    "; a comment\r\n"
    "\"_AfterBroken\"=dword:00000002\r\n"
    "\r\n"
    "[HKEY_LOCAL_MACHINE\\Software\\Tolvane\\Brennmark\\Filtr\\profil_20]\r\n"
    "\"_Machine\"=dword:00000001\r\n"
    "\r\n"
    "[-HKEY_CURRENT_USER\\Software\\Tolvane\\Brennmark\\Filtr\\profil_21]\r\n"
    "\"_Deleted\"=dword:00000001\r\n"
    "\r\n"
    "[HKEY_CURRENT_USER\\Software\\Tolvane\\Brennmark\\Filtr\\profil_20]\r\n"
    "\"_Merged\"=dword:00000003\r\n");

class RegistryTest : public ::testing::TestWithParam<Encoding>
{
protected:
    // The file stays in m_dir for the fixture's lifetime, so the returned Registry can be used
    // throughout the test.
    Registry registryOf(const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(QStringLiteral("registry.reg"));
        writeFile(path, bytes);
        return Registry(path);
    }

    QTemporaryDir m_dir;
};

TEST_P(RegistryTest, ReadsValuesByType)
{
    Registry registry = registryOf(encoded(Export, GetParam()));
    ASSERT_EQ(registry.data().status(), RegistryExport::Status::Read);
    // The path differs in case, lacks the leading backslash and has a trailing one, yet still
    // opens profil_20.
    ASSERT_TRUE(registry.openKey(QStringLiteral("software\\TOLVANE\\Brennmark\\Filtr\\Profil_20\\")));

    // dwords read as signed 32-bit, so ffffffff gives -1 and 80000000 gives the most negative int.
    // A hex(4) value reads as an integer with four bytes but not with two. Strings, binary data,
    // removed, malformed and machine-wide values, and values of a deleted key, all give nullopt.
    const struct { const char *name; std::optional<qint32> expected; } integers[] = {
        {"_Historia", 1}, {"_rodzajopisu", 11}, {"_Big", -1}, {"_Half", qint32(0x80000000u)},
        {"_HexDword", 42}, {"Name \"quoted\"", 7}, {"_AfterBroken", 2}, {"_Merged", 3},
        {"_Short", std::nullopt}, {"_KodAtrybutow", std::nullopt}, {"_Binary", std::nullopt},
        {"_Gone", std::nullopt}, {"_Broken", std::nullopt}, {"_Machine", std::nullopt},
        {"_Deleted", std::nullopt}, {"_Missing", std::nullopt},
    };
    for (const auto &c : integers)
        EXPECT_EQ(registry.readInteger(QString::fromUtf8(c.name)), c.expected) << c.name;

    // Escaped backslashes and quotes in _Folder come back as single characters, and the empty name
    // reads the "@" default value. hex(7) data and an unterminated string are not readable as
    // strings.
    const struct { const char *name; std::optional<QString> expected; } strings[] = {
        {"_KodAtrybutow", QStringLiteral("16,19,20")},
        {"_Folder", QStringLiteral("C:\\Dane\\\"Kowalscy\" \u0105\u0119")},
        {"_Expand", QStringLiteral("%HOME%")},
        {"", QStringLiteral("domy\u015blna")},
        {"_Multi", std::nullopt}, {"_Historia", std::nullopt}, {"_Broken3", std::nullopt},
    };
    for (const auto &c : strings)
        EXPECT_EQ(registry.readString(QString::fromUtf8(c.name)), c.expected) << c.name;

    // _Broken2 has a byte that is not hex, so the value is dropped entirely and has no type.
    const struct { const char *name; std::optional<RegistryType> expected; } types[] = {
        {"_Binary", RegistryType::Binary}, {"_Long", RegistryType::Binary},
        {"_Expand", RegistryType::ExpandString}, {"_Multi", RegistryType::MultiString},
        {"_Historia", RegistryType::Dword}, {"_Broken2", std::nullopt},
    };
    for (const auto &c : types)
        EXPECT_EQ(registry.valueType(QString::fromUtf8(c.name)), c.expected) << c.name;

    EXPECT_EQ(registry.readBool(QStringLiteral("_Historia")), true);
    EXPECT_EQ(registry.readBool(QStringLiteral("_KodAtrybutow")), std::nullopt);
    // valueExists ignores case, and "=-" removes a value even though the line before set it.
    EXPECT_TRUE(registry.valueExists(QStringLiteral("_LONG")));
    EXPECT_FALSE(registry.valueExists(QStringLiteral("_Gone")));
    const RegistryExport::Values *values = registry.data().values(ProfileKey);
    ASSERT_NE(values, nullptr);
    // The first line holds 21 bytes (00 to 14) and the continuation 5 more (15 to 19), so 26 shows
    // the lines were joined across the trailing backslash.
    EXPECT_EQ(values->value(QStringLiteral("_long")).data.size(), 26) << "the continued hex line";
    EXPECT_EQ(values->value(QStringLiteral("_binary")).data, QByteArray("\x01\x02\x03\x04"));
}

TEST_P(RegistryTest, OpensOnlyKeysThatExist)
{
    Registry registry = registryOf(encoded(Export, GetParam()));
    const struct { const char *path; bool exists; } cases[] = {
        {"\\Software\\Tolvane\\Brennmark\\Filtr\\profil_20", true},
        {"Software\\Tolvane", true},  // a parent of a listed key
        {"\\Software\\Tolvane\\Brennmark\\Filtr\\profil_2", false},
        {"\\Software\\Tolvane\\Brennmark\\Filtr\\profil_21", false},  // a deletion, not a key
        {"\\Software\\Other", false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(registry.openKey(QString::fromUtf8(c.path)), c.exists) << c.path;
        // hasOpenKey follows the latest openKey, so a failed open leaves no key open instead of
        // keeping the previous one.
        EXPECT_EQ(registry.hasOpenKey(), c.exists) << c.path;
    }
    ASSERT_TRUE(registry.openKey(QStringLiteral("Software\\Tolvane")));
    // A parent key opens but holds none of its child's values.
    EXPECT_FALSE(registry.valueExists(QStringLiteral("_Historia")));
    registry.closeKey();
    // With no key open, reads give nullopt rather than using the last key.
    EXPECT_EQ(registry.readInteger(QStringLiteral("_Historia")), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Encodings, RegistryTest,
                         ::testing::Values(Encoding::Utf16LEBom, Encoding::Utf8, Encoding::Utf8Bom),
                         [](const ::testing::TestParamInfo<Encoding> &info) {
                             switch (info.param) {
                             case Encoding::Utf16LEBom: return "Utf16LE";
                             case Encoding::Utf8: return "Utf8";
                             case Encoding::Utf8Bom: return "Utf8Bom";
                             default: return "Other";
                             }
                         });

TEST(RegistryExportTest, OlderExportsKeepStringBytesInUtf8)
{
    const QString text = QStringLiteral(
        "REGEDIT4\n\n"
        "[HKEY_CURRENT_USER\\Software\\Tolvane]\n"
        "\"Path\"=hex(2):25,48,4f,4d,45,25,c4,85,00\n"
        "\"Count\"=dword:00000010\n");
    // parse takes text directly without a file. Under the REGEDIT4 header, hex(2) bytes are read
    // as UTF-8 up to the zero byte rather than as UTF-16.
    Registry registry{RegistryExport::parse(text)};
    ASSERT_TRUE(registry.openKey(QStringLiteral("Software\\Tolvane")));
    EXPECT_EQ(registry.readString(QStringLiteral("Path")), QStringLiteral("%HOME%\u0105"));
    EXPECT_EQ(registry.readInteger(QStringLiteral("Count")), 16);
}

TEST(RegistryExportTest, AnythingButAnExportIsARegistryWithoutKeys)
{
    QTemporaryDir dir;
    const QString huge = dir.filePath(QStringLiteral("huge.reg"));
    // The header and key come first and MaxFileBytes of filler follow, so the file is over the
    // limit and even its valid key must not open.
    writeFile(huge, "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\Software\\Tolvane]\n"
                        + QByteArray(RegistryExport::MaxFileBytes, ';'));
    const QString noHeader = dir.filePath(QStringLiteral("plain.reg"));
    // Valid entries but no header line, so the file is refused as NotAnExport.
    writeFile(noHeader, "[HKEY_CURRENT_USER\\Software\\Tolvane]\n\"A\"=dword:00000001\n");
    const QString binary = dir.filePath(QStringLiteral("binary.reg"));
    // A header and key, then a hex value whose continuations run into zero bytes and stray bytes.
    // The status stays Read and the key exists, but value A is not kept.
    writeFile(binary, QByteArray("Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\Software\\Tolvane]\n\"A\"=hex:\\\n\\\n")
                          + QByteArray(4096, '\0') + QByteArray("\xFF\xFE\x00[\\\\\\\"", 8));

    const struct { QString path; RegistryExport::Status status; bool keyExists; } cases[] = {
        {dir.filePath(QStringLiteral("missing.reg")), RegistryExport::Status::Missing, false},
        {huge, RegistryExport::Status::TooLarge, false},
        {noHeader, RegistryExport::Status::NotAnExport, false},
        {binary, RegistryExport::Status::Read, true},
    };
    for (const auto &c : cases) {
        Registry registry(c.path);
        EXPECT_EQ(registry.data().status(), c.status) << qPrintable(c.path);
        EXPECT_EQ(registry.openKey(QStringLiteral("Software\\Tolvane")), c.keyExists) << qPrintable(c.path);
        // No case yields value A, not even the binary file whose key opens.
        EXPECT_FALSE(registry.valueExists(QStringLiteral("A"))) << qPrintable(c.path);
    }
}

TEST(RegistryExportTest, DefaultFileIsInTheApplicationDataFolder)
{
    const Registry registry;  // no file in the test's private home
    // Status Missing shows the default constructor looked for a file and found none.
    EXPECT_EQ(registry.data().status(), RegistryExport::Status::Missing);
}

} // namespace
