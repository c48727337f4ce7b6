#pragma once

// What the chart PDF tests share: running poppler-utils on a written file, a
// folder with the mask picture of person photos.

#include "model/Globals.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRadialGradient>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The standard output of a poppler-utils program.
inline QByteArray wyjscie(const QString &program, const QStringList &argumenty)
{
    QProcess proces;
    proces.start(program, argumenty);
    EXPECT_TRUE(proces.waitForFinished(60000)) << qPrintable(program) << " (poppler-utils, scripts/setup)";
    EXPECT_EQ(proces.exitCode(), 0) << qPrintable(program) << " " << proces.readAllStandardError().toStdString();
    return proces.readAllStandardOutput();
}

inline QByteArray zawartosc(const QString &plik)
{
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes a mask picture: opaque to 70 % of the radius, fading to the edge.
inline void zapiszMaske(const QString &plik)
{
    QImage maska(64, 64, QImage::Format_Grayscale8);
    maska.fill(Qt::black);
    QPainter pm(&maska);
    QRadialGradient g(32, 32, 32);
    g.setColorAt(0.7, Qt::white);
    g.setColorAt(1, Qt::black);
    pm.fillRect(maska.rect(), g);
    pm.end();
    EXPECT_TRUE(maska.save(plik));
}

// A test in a folder of its own, which is the per-user folder and holds the
// mask picture; the globals start and end as new.
class TestPdf : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetujGlobalne();
        ASSERT_TRUE(katalog.isValid());
        gFolderDanychProgramu = katalog.path() + QLatin1Char('/');
        zapiszMaske(katalog.filePath(QStringLiteral("Mask.bmp")));
    }
    void TearDown() override { ResetujGlobalne(); }

    QTemporaryDir katalog;
};
