/*
 * Builds the program's folder paths from Qt's standard locations and from the executable's folder,
 * which setProgramFolder can replace through one process-wide override. Parts of a path are joined
 * with joinPath.
 */
#include "platform/KnownFolders.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace KnownFolders {

namespace {

QString &programFolderOverride()
{
    // Empty means no override; programFolder then falls back to the executable's folder.
    static QString folder;
    return folder;
}

QString withTrailingSlash(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace

QString applicationData()
{
    // On Linux the generic configuration location is exactly $XDG_CONFIG_HOME or ~/.config.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString documents()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString programFolder()
{
    const QString &folder = programFolderOverride();
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

void setProgramFolder(const QString &folder)
{
    QString trimmed = folder;
    // Trailing "/" are removed but a lone "/" is kept, so "/opt/x//" becomes "/opt/x" and "/"
    // stays the root.
    while (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    programFolderOverride() = trimmed;
}

QString userFolder()
{
    return withTrailingSlash(joinPath(applicationData(), QStringLiteral("tolvane/arvelin")));
}

QString defaultProjectsFolder()
{
    return withTrailingSlash(joinPath(documents(), QStringLiteral("Arvelin")));
}

QString templatesFolder()
{
    return withTrailingSlash(joinPath(programFolder(), QStringLiteral("Schematy")));
}

QString otherProgramIni()
{
    return joinPath(applicationData(), QStringLiteral("tolvane/qm/qm8.ini"));
}

QString registryExport()
{
    return joinPath(applicationData(), QStringLiteral("tolvane/registry.reg"));
}

QString joinPath(const QString &folder, const QString &name)
{
    if (folder.isEmpty())
        return name;
    if (name.isEmpty())
        return folder;
    qsizetype end = folder.size();
    // Slashes at the joint are dropped on both sides before one is put back: "a//" and "/b" give
    // "a/b", and "/" with "b" gives "/b".
    while (end > 0 && folder.at(end - 1) == QLatin1Char('/'))
        --end;
    qsizetype start = 0;
    while (start < name.size() && name.at(start) == QLatin1Char('/'))
        ++start;
    return folder.left(end) + QLatin1Char('/') + name.mid(start);
}

QString localPath(const QString &storedPath)
{
    QString path = storedPath;
    // Only the separators change; the rest of the text stays as stored.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

} // namespace KnownFolders
