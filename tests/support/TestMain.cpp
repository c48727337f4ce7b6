// Test entry point: a private HOME and XDG folders per test process, the
// offscreen platform, and the Qt application object the library under test needs.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#if ARVELIN_TEST_APP == 3
#include <QApplication>
using TestApplication = QApplication;
#elif ARVELIN_TEST_APP == 2
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

namespace {

// Points HOME and the four XDG variables at folders under root, making each one first, so whatever
// the library writes stays inside the temporary folder; the runtime folder is then limited to its
// owner (0700).
void isolateHome(const QString &root)
{
    const auto set = [&root](const char *name, const char *sub) {
        const QString path = root + QLatin1Char('/') + QLatin1String(sub);
        QDir().mkpath(path);
        ::setenv(name, QFile::encodeName(path).constData(), 1);
    };
    set("HOME", "home");
    set("XDG_CONFIG_HOME", "home/.config");
    set("XDG_DATA_HOME", "home/.local/share");
    set("XDG_CACHE_HOME", "home/.cache");
    set("XDG_RUNTIME_DIR", "runtime");
    ::chmod(QFile::encodeName(root + QLatin1String("/runtime")).constData(), 0700);
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    if (!home.isValid()) {
        std::fprintf(stderr, "cannot create a temporary home folder\n");
        // Exit code 2 tells a setup failure apart from RUN_ALL_TESTS, which returns 0 or 1.
        return 2;
    }
    // This runs before the application object exists, so that object starts with the private
    // folders. The platform variable is set without overwriting, so a platform the caller already
    // chose is kept.
    isolateHome(home.path());
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);

    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // When main returns, home goes out of scope and QTemporaryDir removes the folder.
    return RUN_ALL_TESTS();
}
