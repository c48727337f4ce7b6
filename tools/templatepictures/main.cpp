// Draws the template pictures into the templates folder: for every template
// its background(s) as JPEG, enciphered as the program reads them, and a
// thumbnail for the template picker; on request the photo mask.
//
//   arvelin_templatepictures --out <folder> --template <id>
//   arvelin_templatepictures --out <folder> --mask
#include "tools/templatepictures/LayoutSource.h"
#include "charts/ObrazySzablonow.h"
#include "tools/templatepictures/Picture.h"
#include "charts/SzyfrPlikow.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QThreadPool>

#include <cstdio>

namespace {

constexpr int JpegQuality = 88;

bool fail(const QString &message)
{
    std::fprintf(stderr, "arvelin_templatepictures: %s\n", qPrintable(message));
    return false;
}

bool writeImage(const QImage &image, const QString &path, const char *format, int quality = -1)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    QImageWriter writer(&file, format);
    if (quality >= 0)
        writer.setQuality(quality);
    writer.setOptimizedWrite(true);
    if (!writer.write(image) || !file.commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(path, writer.errorString()));
    return true;
}

// The JPEG beside its enciphered copy, the one the program reads.
bool writeBackground(const QImage &image, const QString &folder, const QString &baseName)
{
    const QString jpeg = folder + baseName + QStringLiteral(".jpg");
    const QString shp = folder + baseName + QStringLiteral(".shp");
    if (!writeImage(image, jpeg, "jpeg", JpegQuality))
        return false;
    if (!ZaszyfrujPlik(jpeg, shp, HasloObrazowSzablonow()))
        return fail(QStringLiteral("cannot encipher %1").arg(jpeg));
    return true;
}

bool generateTemplate(int id, const QString &folder)
{
    const std::optional<Layout> layout = templateLayout(id);
    if (!layout)
        return fail(QStringLiteral("no template %1").arg(id));
    const TemplatePictures pictures = paintTemplate(*layout);
    if (!writeBackground(pictures.withCards, folder, layout->name))
        return false;
    if (!JedenObrazTla(id) && !writeBackground(pictures.withoutCards, folder, QStringLiteral("K_") + layout->name))
        return false;
    return writeImage(thumbnail(pictures.withCards, RozmiarMiniatury), PlikMiniatury(folder, id), "png");
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen"); // a build step needs no display
    QTemporaryDir runtime; // keeps Qt quiet where the build has no session folder
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QGuiApplication app(argc, argv);
    QImageReader::setAllocationLimit(1024);
    // The build runs several of these at once; threads inside each only contend.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    const QStringList args = app.arguments();
    const int outAt = args.indexOf(QStringLiteral("--out"));
    if (outAt < 0 || outAt + 1 >= args.size())
        return fail(QStringLiteral("usage: --out <folder> (--template <id> | --mask)")), 2;
    const QString folder = QDir(args[outAt + 1]).absolutePath() + QLatin1Char('/');
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("cannot create %1").arg(folder)), 1;

    if (args.contains(QStringLiteral("--mask")))
        return writeImage(photoMask(256), folder + QStringLiteral("Mask.bmp"), "bmp") ? 0 : 1;
    const int idAt = args.indexOf(QStringLiteral("--template"));
    bool ok = false;
    const int id = idAt >= 0 && idAt + 1 < args.size() ? args[idAt + 1].toInt(&ok) : 0;
    if (!ok)
        return fail(QStringLiteral("--template needs a template id")), 2;
    return generateTemplate(id, folder) ? 0 : 1;
}
