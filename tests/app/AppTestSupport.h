#pragma once

// Every app test starts from the program's start values, with the scripted
// UI services installed and a fresh projects folder.

#include "model/Globals.h"
#include "platform/testing/ScriptedUiServices.h"
#include "tests/platform/TestFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <ostream>

class AppTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetujGlobalne();
        ASSERT_TRUE(m_katalog.isValid());
        gFolderProjektow = m_katalog.filePath(QStringLiteral("Projekty")) + QLatin1Char('/');
    }
    void TearDown() override { ResetujGlobalne(); }

    /// A path inside the test's own temporary folder.
    QString sciezka(const QString &nazwa) const { return m_katalog.filePath(nazwa); }

    ScriptedUiServices ui;
    UiServicesScope zasieg{ui};

private:
    QTemporaryDir m_katalog;
};

/// Writes a fixture file, making its folder first.
inline void zapiszPlik(const QString &sciezka, const QByteArray &tresc)
{
    QDir().mkpath(QFileInfo(sciezka).absolutePath());
    writeFile(sciezka, tresc);
}

// Readable failure messages for texts.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
