/*
 * Checks the paths KnownFolders returns. Configuration paths derive from XDG_CONFIG_HOME, falling
 * back to HOME/.config, and project paths from the Qt documents location. It also checks that the
 * program folder can be overridden and reset, that joinPath leaves one slash between its parts,
 * and that localPath only turns backslashes into slashes.
 */
#include "platform/KnownFolders.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStandardPaths>

namespace {

QString environment(const char *name)
{
    return qEnvironmentVariable(name);
}

TEST(KnownFoldersTest, FoldersUnderApplicationDataAndDocuments)
{
    const QString config = environment("XDG_CONFIG_HOME");  // private to the test process
    // Every expected path in the table is built from this value, so an empty value would make the
    // comparisons meaningless.
    ASSERT_FALSE(config.isEmpty());
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const struct { QString actual, expected; } cases[] = {
        {KnownFolders::applicationData(), config},
        {KnownFolders::userFolder(), config + QStringLiteral("/tolvane/arvelin/")},
        {KnownFolders::otherProgramIni(), config + QStringLiteral("/tolvane/qm/qm8.ini")},
        {KnownFolders::registryExport(), config + QStringLiteral("/tolvane/registry.reg")},
        {KnownFolders::documents(), documents},
        {KnownFolders::defaultProjectsFolder(), documents + QStringLiteral("/Arvelin/")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

TEST(KnownFoldersTest, ApplicationDataDefaultsToDotConfig)
{
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    // The value is read while the variable is unset, then restored at once so later tests see it
    // again.
    qunsetenv("XDG_CONFIG_HOME");
    const QString folder = KnownFolders::applicationData();
    qputenv("XDG_CONFIG_HOME", saved);
    EXPECT_EQ(folder, environment("HOME") + QStringLiteral("/.config"));
}

TEST(KnownFoldersTest, ProgramFolderCanBeSetForTests)
{
    EXPECT_EQ(KnownFolders::programFolder(), QCoreApplication::applicationDirPath());
    KnownFolders::setProgramFolder(QStringLiteral("/opt/arvelin/"));
    // The trailing slash given to setProgramFolder is dropped, while templatesFolder appends its
    // subfolder with a trailing slash.
    EXPECT_EQ(KnownFolders::programFolder(), QStringLiteral("/opt/arvelin"));
    EXPECT_EQ(KnownFolders::templatesFolder(), QStringLiteral("/opt/arvelin/Schematy/"));
    // An empty folder clears the override, going back to the executable's folder.
    KnownFolders::setProgramFolder(QString());
    EXPECT_EQ(KnownFolders::programFolder(), QCoreApplication::applicationDirPath());
}

TEST(KnownFoldersTest, JoinPathPutsExactlyOneSeparator)
{
    // Extra slashes on either side collapse to one, and an empty folder or name returns the other
    // part unchanged.
    const struct { const char *folder, *name, *expected; } cases[] = {
        {"/home/ala/Arvelin/", "drzewo.pdr", "/home/ala/Arvelin/drzewo.pdr"},
        {"/home/ala/Arvelin", "drzewo.pdr", "/home/ala/Arvelin/drzewo.pdr"},
        {"/home/ala/Arvelin//", "//drzewo.pdr", "/home/ala/Arvelin/drzewo.pdr"},
        {"/", "etc", "/etc"},
        {"", "drzewo.pdr", "drzewo.pdr"},
        {"/home/ala", "", "/home/ala"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(KnownFolders::joinPath(QString::fromUtf8(c.folder), QString::fromUtf8(c.name)),
                  QString::fromUtf8(c.expected)) << c.folder << " + " << c.name;
    }
}

TEST(KnownFoldersTest, LocalPathTurnsBackslashesOnly)
{
    const QString stored = QStringLiteral("[#] foto\\rodzina\\a b.jpg");
    // Only backslashes change; the "[#]" prefix and the spaces stay as stored.
    EXPECT_EQ(KnownFolders::localPath(stored), QStringLiteral("[#] foto/rodzina/a b.jpg"));
    EXPECT_EQ(KnownFolders::localPath(QStringLiteral("/home/ala/a.jpg")), QStringLiteral("/home/ala/a.jpg"));
}

} // namespace
