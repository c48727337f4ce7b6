// The program as the user starts it: the executable, and the script that builds and runs it.
#include "tests/app/AppTestSupport.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace {

TEST(ProgramTest, StartsOffscreenWithAFreshHomeAndMakesItsFolders)
{
    // A fresh HOME, so the folders checked below are absent at the start and any found were made
    // by this run.
    QTemporaryDir dom;
    ASSERT_TRUE(dom.isValid());
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(QStringLiteral("HOME"), dom.path());
    srodowisko.insert(QStringLiteral("XDG_CONFIG_HOME"), dom.filePath(QStringLiteral(".config")));
    // Removed so the documents folder is looked up under the fresh HOME, where the
    // Documents/Arvelin check expects it.
    srodowisko.remove(QStringLiteral("XDG_DOCUMENTS_DIR"));
    srodowisko.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QProcess program;
    program.setProcessEnvironment(srodowisko);
    program.start(QStringLiteral(ARVELIN_BINARY_DIR "/bin/arvelin"));
    ASSERT_TRUE(program.waitForStarted(10'000)) << program.errorString().toStdString();
    const QString ustawienia = dom.filePath(QStringLiteral(".config/tolvane/arvelin"));
    const QString projekty = dom.filePath(QStringLiteral("Documents/Arvelin"));
    // Polls up to 100 times at 100 ms each, about ten seconds, and stops once both folders exist;
    // waitForFinished serves as the sleep and returns early if the program exits.
    for (int i = 0; i < 100 && !(QFileInfo(ustawienia).isDir() && QFileInfo(projekty).isDir()); ++i)
        program.waitForFinished(100);
    // Still running shows the program didn't quit after making its folders; its stderr is printed
    // on failure.
    EXPECT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().toStdString();
    EXPECT_TRUE(QFileInfo(ustawienia).isDir());
    EXPECT_TRUE(QFileInfo(projekty).isDir());
    // Killed, then waited for, so the process has ended before QTemporaryDir removes the home.
    program.kill();
    program.waitForFinished(10'000);
}

TEST(ProgramTest, RunScriptWithoutADisplaySaysSoInOneLine)
{
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    // Both display variables are removed, so the script finds neither kind of display.
    srodowisko.remove(QStringLiteral("DISPLAY"));
    srodowisko.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QProcess skrypt;
    skrypt.setProcessEnvironment(srodowisko);
    skrypt.start(QStringLiteral(ARVELIN_SOURCE_DIR "/scripts/run"));
    ASSERT_TRUE(skrypt.waitForFinished(30'000));
    EXPECT_NE(skrypt.exitCode(), 0);
    const QString wyjscie = QString::fromUtf8(skrypt.readAllStandardOutput() + skrypt.readAllStandardError());
    // After trimming, no newline may be left: the whole output is one line.
    EXPECT_EQ(wyjscie.trimmed().count(QLatin1Char('\n')), 0) << wyjscie.toStdString();
    EXPECT_TRUE(wyjscie.contains(QStringLiteral("DISPLAY"))) << wyjscie.toStdString();
}

} // namespace
