/*
 * Tests IniFile reading and writing through a temporary folder. Section and key names match
 * without case, and the first matching section and key win. Malformed numbers give the caller's
 * default. UTF-8 with or without BOM and UTF-16 of either byte order read alike. Missing,
 * oversized, folder and random-byte files read as empty while status reports which case occurred.
 * Writes replace values in place, add new keys at the end of their section, save as UTF-8 and turn
 * line breaks in a value into spaces.
 */
#include "platform/IniFile.h"
#include "tests/platform/TestFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

// Covers the lookup rules in one file: a key before any section, padding, quotes, an empty value,
// bad, overflowing, negative and "$"-prefixed numbers, flags, non-ASCII text, a repeated key and a
// second section that differs from the first only in case.
const QString Sample = QStringLiteral(
    "; settings\n"
    "before=no section\n"
    "[Ogolne]\n"
    "  FolderNaProjekty = /home/ala/Projekty, stare  \n"
    "FontName=Tahoma\n"
    "Quoted=\"a b\"\n"
    "Empty=\n"
    "LiczbaPytan= 25\n"
    "Bad=12x\n"
    "Huge=99999999999\n"
    "Neg=-5\n"
    "Hex=$10\n"
    "Flag1=1\n"
    "Flag0=0\n"
    "Flag7=7\n"
    "FlagWord=true\n"
    "Path=C:\\Dane\\Kowalscy \u0105\u0119.qm8\n"
    "FontName=Second\n"
    "\n"
    "[ogolne]\n"
    "Other=in the second section\n"
    "[Baza]\n"
    "ZakresDanych=3\n");

class IniFileTest : public ::testing::Test
{
protected:
    QString pathOf(const QString &name) const { return m_dir.filePath(name); }

    // Always writes test.ini in the temporary folder, so each call replaces the text of the
    // previous one.
    QString write(const QString &text, Encoding encoding = Encoding::Utf8)
    {
        const QString path = pathOf(QStringLiteral("test.ini"));
        writeFile(path, encoded(text, encoding));
        return path;
    }

    // Deleted with its contents when the fixture is destroyed, so no test sees another test's
    // files.
    QTemporaryDir m_dir;
};

TEST_F(IniFileTest, ReadsValuesWithProfileRules)
{
    const IniFile ini(write(Sample));
    ASSERT_EQ(ini.status(), TextFile::Status::Read);
    const QString none = QStringLiteral("<default>");
    const struct { const char *section, *key; QString expected; } strings[] = {
        {"Ogolne", "FolderNaProjekty", QStringLiteral("/home/ala/Projekty, stare")},
        {"OGOLNE", "fontname", QStringLiteral("Tahoma")},  // names without case; first key wins
        {"Ogolne", "Quoted", QStringLiteral("\"a b\"")},    // quotes are part of the value
        {"Ogolne", "Empty", QString()},
        {"Ogolne", "Path", QStringLiteral("C:\\Dane\\Kowalscy \u0105\u0119.qm8")},
        {"Ogolne", "Other", none},                          // only the first [Ogolne] counts
        {"Ogolne", "before", none},
        {"Ogolne", "Missing", none},
        {"Brak", "FontName", none},
        {"Baza", "ZakresDanych", QStringLiteral("3")},
    };
    for (const auto &c : strings) {
        // The "<default>" sentinel separates a missing key from an empty value: Empty returns an
        // empty string, not the default.
        EXPECT_EQ(ini.readString(QLatin1String(c.section), QLatin1String(c.key), none), c.expected)
            << c.section << "/" << c.key;
    }

    // Only whole decimal numbers that fit in int parse. " 25" with a leading space and "-5" work.
    // "12x", "99999999999" (over 2147483647), "$10" and an empty value all fall back to 20.
    const struct { const char *key; int expected; } integers[] = {
        {"LiczbaPytan", 25}, {"Neg", -5}, {"Bad", 20}, {"Huge", 20}, {"Hex", 20},
        {"Empty", 20}, {"Missing", 20},
    };
    for (const auto &c : integers)
        EXPECT_EQ(ini.readInteger(QStringLiteral("Ogolne"), QLatin1String(c.key), 20), c.expected) << c.key;

    // A numeric value is true when non-zero, so "7" reads as true. "true" is not a number and
    // yields the given default, which is why FlagWord follows the default both ways.
    const struct { const char *key; bool defaultValue, expected; } flags[] = {
        {"Flag1", false, true}, {"Flag0", true, false}, {"Flag7", false, true},
        {"FlagWord", true, true}, {"FlagWord", false, false}, {"Missing", true, true},
    };
    for (const auto &c : flags) {
        EXPECT_EQ(ini.readBool(QStringLiteral("Ogolne"), QLatin1String(c.key), c.defaultValue), c.expected)
            << c.key << " default " << c.defaultValue;
    }
}

TEST_F(IniFileTest, ReadsEveryEncodingAndLineEnd)
{
    // Only the UTF-16LE case uses CR LF, so that one case also covers the other line end.
    QString crlf = Sample;
    crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    const struct { Encoding encoding; QString text; } cases[] = {
        {Encoding::Utf8, Sample}, {Encoding::Utf8Bom, Sample},
        {Encoding::Utf16LEBom, crlf}, {Encoding::Utf16BEBom, Sample},
    };
    for (const auto &c : cases) {
        const IniFile ini(write(c.text, c.encoding));
        EXPECT_EQ(ini.readString(QStringLiteral("Ogolne"), QStringLiteral("Path"), QString()),
                  QStringLiteral("C:\\Dane\\Kowalscy \u0105\u0119.qm8")) << int(c.encoding);
        EXPECT_EQ(ini.readInteger(QStringLiteral("Baza"), QStringLiteral("ZakresDanych"), 0), 3) << int(c.encoding);
    }
}

TEST_F(IniFileTest, BrokenOrMissingFilesReadAsEmpty)
{
    // A fixed seed gives the same 64 KiB of noise on every run.
    QRandomGenerator random(42);
    QByteArray noise(64 * 1024, '\0');
    for (char &byte : noise)
        byte = char(random.bounded(256));
    const QString noisePath = pathOf(QStringLiteral("noise.ini"));
    writeFile(noisePath, noise);
    const QString hugePath = pathOf(QStringLiteral("huge.ini"));
    // The header plus MaxFileBytes newlines exceeds the limit by the header's length. The valid
    // FontName=Arial at the top must still not be read.
    writeFile(hugePath, "[Ogolne]\nFontName=Arial\n" + QByteArray(IniFile::MaxFileBytes, '\n'));
    // A folder with an ini name exists but cannot be read as a file.
    QDir(m_dir.path()).mkdir(QStringLiteral("folder.ini"));

    const struct { QString path; TextFile::Status status; } cases[] = {
        {pathOf(QStringLiteral("missing.ini")), TextFile::Status::Missing},
        {hugePath, TextFile::Status::TooLarge},
        {pathOf(QStringLiteral("folder.ini")), TextFile::Status::Unreadable},
        {noisePath, TextFile::Status::Read},
    };
    for (const auto &c : cases) {
        const IniFile ini(c.path);
        EXPECT_EQ(ini.status(), c.status) << qPrintable(c.path);
        // Every case must return the default, including the huge file, whose first lines set
        // Arial.
        EXPECT_EQ(ini.readString(QStringLiteral("Ogolne"), QStringLiteral("FontName"), QStringLiteral("Tahoma")),
                  QStringLiteral("Tahoma")) << qPrintable(c.path);
    }
}

TEST_F(IniFileTest, WritesInPlaceAndKeepsTheRest)
{
    // Starting from UTF-16LE with BOM shows that save writes UTF-8 instead of keeping the encoding
    // it read.
    const QString path = write(Sample, Encoding::Utf16LEBom);
    IniFile ini(path);
    // Section and key differ in case from the file, so the first FontName line is replaced rather
    // than a new key added. The later FontName=Second stays as written.
    ini.writeString(QStringLiteral("OGOLNE"), QStringLiteral("fontname"), QStringLiteral("Verdana"));
    ini.writeInteger(QStringLiteral("Ogolne"), QStringLiteral("FontColor"), 8421504);
    ini.writeBool(QStringLiteral("Ogolne"), QStringLiteral("BladDzwiek"), false);
    ini.writeString(QStringLiteral("Nowa"), QStringLiteral("Klucz"), QStringLiteral("a,b=c \u0105"));
    ASSERT_TRUE(ini.save());

    const QByteArray bytes = readFile(path);
    EXPECT_FALSE(bytes.startsWith("\xFF\xFE")) << "written as UTF-8";
    EXPECT_TRUE(bytes.contains("Klucz=a,b=c \xC4\x85"));
    // The comment, the key before any section and the section header come through byte for byte
    // with LF line ends.
    EXPECT_TRUE(bytes.contains("; settings\nbefore=no section\n[Ogolne]\n"));
    // New keys join the end of their section, before its blank line.
    EXPECT_TRUE(bytes.contains("FontName=Second\nFontColor=8421504\nBladDzwiek=0\n\n[ogolne]"));

    const IniFile again(path);
    // Other stays out of reach after the rewrite, because the lower-case [ogolne] is still
    // shadowed by the first [Ogolne].
    const struct { const char *section, *key, *expected; } cases[] = {
        {"Ogolne", "FontName", "Verdana"},
        {"Ogolne", "FontColor", "8421504"},
        {"Ogolne", "BladDzwiek", "0"},
        {"Ogolne", "FolderNaProjekty", "/home/ala/Projekty, stare"},
        {"ogolne", "Other", nullptr},
        {"Baza", "ZakresDanych", "3"},
        {"Nowa", "Klucz", "a,b=c \xC4\x85"},
    };
    for (const auto &c : cases) {
        const QString expected = c.expected ? QString::fromUtf8(c.expected) : QStringLiteral("<default>");
        EXPECT_EQ(again.readString(QLatin1String(c.section), QLatin1String(c.key), QStringLiteral("<default>")),
                  expected) << c.section << "/" << c.key;
    }
}

TEST_F(IniFileTest, LineBreaksInAValueCannotAddLines)
{
    const QString path = pathOf(QStringLiteral("new.ini"));
    IniFile ini(path);
    // The file does not exist yet; writeString and save create it.
    EXPECT_EQ(ini.status(), TextFile::Status::Missing);
    ini.writeString(QStringLiteral("Ogolne"), QStringLiteral("PicturePath"),
                    QStringLiteral("/tmp/x\n[Baza]\r\nZakresDanych=7"));
    ASSERT_TRUE(ini.save());

    const IniFile again(path);
    // CR and LF each become a space, so "\r\n" gives two spaces and the value stays on one line.
    // The injected "[Baza]" is never a section header, so ZakresDanych reads the default 0.
    EXPECT_EQ(again.readString(QStringLiteral("Ogolne"), QStringLiteral("PicturePath"), QString()),
              QStringLiteral("/tmp/x [Baza]  ZakresDanych=7"));
    EXPECT_EQ(again.readInteger(QStringLiteral("Baza"), QStringLiteral("ZakresDanych"), 0), 0);
}

TEST_F(IniFileTest, SaveReportsFailure)
{
    IniFile intoMissingFolder(pathOf(QStringLiteral("no/such/folder/a.ini")));
    intoMissingFolder.writeBool(QStringLiteral("Ogolne"), QStringLiteral("BladDzwiek"), true);
    // save reports false when the parent folders do not exist.
    EXPECT_FALSE(intoMissingFolder.save());

    QDir(m_dir.path()).mkdir(QStringLiteral("folder.ini"));
    IniFile ontoFolder(pathOf(QStringLiteral("folder.ini")));
    ontoFolder.writeBool(QStringLiteral("Ogolne"), QStringLiteral("BladDzwiek"), true);
    EXPECT_FALSE(ontoFolder.save());
    // The failed save must leave the folder in place rather than replacing it with a file.
    EXPECT_TRUE(QFileInfo(pathOf(QStringLiteral("folder.ini"))).isDir());
}

} // namespace
