#pragma once

// Loading export documents written by a test into a fresh database, with the
// program's start values and silent loading.

#include "model/Globals.h"
#include "model/QMBaza.h"
#include "model/ConvertError.h"
#include "import/xml/TDM.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

class XmlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetujGlobalne();
        gCicheWczytywanie = true;
    }
    void TearDown() override { ResetujGlobalne(); }

    /// Writes the bytes to a file in the test's folder and returns its path.
    QString zapisz(const QByteArray &tresc, const QString &nazwa = QStringLiteral("dane.qm8"))
    {
        const QString sciezka = tmp.filePath(nazwa);
        QFile f(sciezka);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
        return sciezka;
    }

    /// Loads the bytes as an export file into `baza`, made current as the program does.
    bool wczytaj(const QByteArray &tresc)
    {
        gBaza = &baza;
        return dm.LoadBazaXML(baza, zapisz(tresc));
    }

    /// Loads the bytes expecting the reader to throw E; its message, or
    /// "(nothing thrown)".
    template<class E>
    QString blad(const QByteArray &tresc)
    {
        try {
            wczytaj(tresc);
        } catch (const E &e) {
            return QString::fromUtf8(e.what());
        }
        return QStringLiteral("(nothing thrown)");
    }

    /// A version-2 document with the given root attributes and content.
    static QByteArray dokument(const char *wnetrze, const char *atrybuty = "ID=\"20000\" Wersja=\"2\"")
    {
        return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BazaQM8 ") + atrybuty + ">\n" + wnetrze
               + "\n</BazaQM8>\n";
    }

    QTemporaryDir tmp;
    QMBaza baza;
    TDM dm;
};
