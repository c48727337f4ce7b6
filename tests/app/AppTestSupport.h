#pragma once

// Every app test starts from the program's start values, with the scripted
// UI services installed and a fresh projects folder.

#include "Globals.h"
#include "ScriptedUiServices.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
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

inline void zapiszPlik(const QString &sciezka, const QByteArray &tresc)
{
    QDir().mkpath(QFileInfo(sciezka).absolutePath());
    QFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly) || plik.write(tresc) != tresc.size())
        qFatal("cannot write the fixture %s", qPrintable(sciezka));
}

inline QByteArray czytajPlik(const QString &sciezka)
{
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

// Readable failure messages for texts.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
