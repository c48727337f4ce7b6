/*
 * Sets up a fuzzing process. A temporary folder holds the home, config, cache and runtime
 * directories, exported through the environment. An offscreen QGuiApplication and scripted UI
 * services are installed. PrzygotujFuzzer must run first, since gFolder and gUi are created there
 * and used by every other function. NoweWejscie restores globals and clears recorded messages and
 * questions, so each input starts alike.
 */
#include "fuzz/FuzzWspolne.h"

#include "model/DelphiDateFormat.h"
#include "model/Globals.h"
#include "platform/testing/ScriptedUiServices.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QLocale>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace {

QTemporaryDir *gFolder = nullptr;
ScriptedUiServices *gUi = nullptr;

void ustawFolder(const char *zmienna, const QString &sciezka)
{
    // The folder exists before the variable names it, so anything reading the variable finds it.
    QDir().mkpath(sciezka);
    ::setenv(zmienna, QFile::encodeName(sciezka).constData(), 1);
}

} // namespace

void PrzygotujFuzzer(int *argc, char ***argv)
{
    // Lives until exit: libFuzzer leaves its loop only through exit().
    gFolder = new QTemporaryDir;
    std::atexit([] { delete gFolder; });
    const QString dom = gFolder->path();
    ustawFolder("HOME", dom + QStringLiteral("/home"));
    ustawFolder("XDG_CONFIG_HOME", dom + QStringLiteral("/home/.config"));
    ustawFolder("XDG_CACHE_HOME", dom + QStringLiteral("/home/.cache"));
    ustawFolder("XDG_RUNTIME_DIR", dom + QStringLiteral("/runtime"));
    // The runtime folder is restricted to its owner, as XDG runtime directories are expected to
    // be.
    QFile::setPermissions(dom + QStringLiteral("/runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                | QFileDevice::ExeOwner);
    QDir().mkpath(dom + QStringLiteral("/wejscie"));
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // With QT_QPA_PLATFORM set to offscreen just before, the application needs no display.
    new QGuiApplication(*argc, *argv);
    // The program's own limit: template pictures are large.
    QImageReader::setAllocationLimit(512);
    gUi = new ScriptedUiServices;
    setUiServices(gUi);
    NoweWejscie();
}

void NoweWejscie()
{
    // Globals are reset first, then set to a Polish locale, date format and data folder under the
    // temporary home.
    ResetujGlobalne();
    delphi::UseLocale(QLocale(QLocale::Polish, QLocale::Poland));
    gTeksty.KodJezyka = QStringLiteral("PL");
    gFormatDaty = QStringLiteral("dd.mm.yyyy");
    gFolderDanychProgramu = gFolder->path() + QStringLiteral("/home/.config/tolvane/arvelin/");
    // The program creates its data folder at start; a deciphered template picture is written there.
    QDir().mkpath(gFolderDanychProgramu);
    gUi->messages.clear();
    gUi->questions.clear();
}

QString FolderRoboczy()
{
    return gFolder->path() + QStringLiteral("/wejscie/");
}

QString ZapiszWejscie(const QString &nazwa, const uint8_t *dane, size_t rozmiar)
{
    // Written into the scratch input folder under the given name, replacing any earlier file of
    // that name; the whole buffer must be written.
    const QString sciezka = FolderRoboczy() + nazwa;
    QFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || plik.write(reinterpret_cast<const char *>(dane), qint64(rozmiar)) != qint64(rozmiar))
        std::abort(); // the scratch folder is ours: a failure here is no finding
    return sciezka;
}
