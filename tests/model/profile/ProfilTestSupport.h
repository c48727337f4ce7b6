/*
 * Helpers for profile tests. RejestrTest deletes the registry export file before and after each
 * test and writes it from value lines. WartosciWymagane holds the minimum lines a profile must
 * have. PrintTo lets gtest show a FiltrDanych field by field when a comparison fails. Tests
 * usually copy WartosciWymagane, filter out or append lines, then call zapiszRejestr before the
 * code under test reads the file.
 */
#pragma once

// Registry export files for profile tests. The file lives where the program
// looks for it, inside the test process's private application-data folder.

#include "tests/model/ModelTestSupport.h"
#include "model/FiltrDanych.h"
#include "platform/KnownFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <ostream>
#include <utility>

// Readable failure messages for profiles: every field by name.
inline void PrintTo(const FiltrDanych &f, std::ostream *os)
{
    // The two bool flags convert to qint32 here, so they print as 0 or 1 alongside the integers.
    const std::pair<const char *, qint32> liczby[] = {
        {"Historia", f.Historia}, {"Zdarzenia", f.Zdarzenia}, {"Dokumentacja", f.Dokumentacja},
        {"Multimedia", f.Multimedia}, {"Monografie", f.Monografie}, {"OdwolaniaZrodla", f.OdwolaniaZrodla},
        {"ZdjeciaGrupowe", f.ZdjeciaGrupowe}, {"KartyGrobu", f.KartyGrobu}, {"Komentarze", f.Komentarze},
        {"OsobaNotatki", f.OsobaNotatki}, {"OsobaKartaGrobu", f.OsobaKartaGrobu},
        {"ZwiazkiNotatki", f.ZwiazkiNotatki}, {"ZwiazkiOpis", f.ZwiazkiOpis},
        {"ZwiazkiSwiadkowie", f.ZwiazkiSwiadkowie}, {"ZwiazkiDaneDodatkowe", f.ZwiazkiDaneDodatkowe},
        {"ZwiazkiDaneWyliczeniowe", f.ZwiazkiDaneWyliczeniowe}, {"ZwiazkiMiejsca", f.ZwiazkiMiejsca},
        {"Rodzice", f.Rodzice}, {"Zwiazki", f.Zwiazki}, {"Rodzenstwo", f.Rodzenstwo},
        {"RodzenstwoPrzyrodnie", f.RodzenstwoPrzyrodnie}, {"Dzieci", f.Dzieci},
        {"DolaczZdjDomyslne", f.DolaczZdjDomyslne}, {"PokazWKolumnach", f.PokazWKolumnach},
        {"PokazMiejsceUr", f.PokazMiejsceUr}, {"PokazMiejsceZg", f.PokazMiejsceZg},
        {"PokazMiejscePoch", f.PokazMiejscePoch}, {"RodzajOpisu", f.RodzajOpisu},
        {"KodAtrybutowAll", f.KodAtrybutowAll}, {"DataUrZyjacych", f.DataUrZyjacych},
        {"DataUrZmarlych", f.DataUrZmarlych}, {"DataZgonu", f.DataZgonu},
        {"DatyZwiazkow", f.DatyZwiazkow}, {"Profil", f.Profil},
        {"UsunDaneZastrzezone", f.UsunDaneZastrzezone},
        {"DlaZastrzezonychPokazImieiNazwisko", f.DlaZastrzezonychPokazImieiNazwisko},
    };
    for (const auto &[nazwa, wartosc] : liczby)
        *os << nazwa << '=' << wartosc << ' ';
    *os << "KodAtrybutow=";
    // A comma follows each code, and an empty list prints nothing after "KodAtrybutow=".
    for (const int kod : f.KodAtrybutow)
        *os << kod << ',';
    *os << " ListaRodzin=\"" << f.ListaRodzin.toStdString() << "\" Folder=\"" << f.Folder.toStdString()
        << "\" PlikStartowy=\"" << f.PlikStartowy.toStdString() << '"';
}

/// The eleven integers and the flag that a profile must hold, all 1 but the flag.
inline const QStringList WartosciWymagane = {
    QStringLiteral("\"_Historia\"=dword:00000001"),
    QStringLiteral("\"_Zdarzenia\"=dword:00000001"),
    QStringLiteral("\"_Dokumentacja\"=dword:00000001"),
    QStringLiteral("\"_Multimedia\"=dword:00000001"),
    QStringLiteral("\"_Monografie\"=dword:00000001"),
    QStringLiteral("\"_KartyGrobu\"=dword:00000001"),
    QStringLiteral("\"_ZdjeciaGrupowe\"=dword:00000001"),
    QStringLiteral("\"_OdwolaniaZrodla\"=dword:00000001"),
    QStringLiteral("\"_OsobaNotatki\"=dword:00000001"),
    QStringLiteral("\"_ZwiazkiNotatki\"=dword:00000001"),
    QStringLiteral("\"_ZwiazkiOpis\"=dword:00000001"),
    QStringLiteral("\"_UsunDaneZastrzezone\"=dword:00000000"),
};

// The export file is deleted in both SetUp and TearDown, so no test reads a file left behind by
// another, even one that failed midway.
class RejestrTest : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        QFile::remove(KnownFolders::registryExport());
    }
    void TearDown() override
    {
        QFile::remove(KnownFolders::registryExport());
        ModelTest::TearDown();
    }

    /// The export file's path, its folder made.
    static QString plikRejestru()
    {
        const QString sciezka = KnownFolders::registryExport();
        // The folder is created first, so writing or copying to the path does not fail on a
        // missing directory.
        QDir().mkpath(QFileInfo(sciezka).path());
        return sciezka;
    }

    /// Writes an export (UTF-8) holding one profile key with these value lines.
    static void zapiszRejestr(const QString &profil, const QStringList &wartosci)
    {
        const QString sciezka = plikRejestru();
        // The file is a header line, a blank line, one bracketed key ending in the profile name,
        // then each value line. Every line ends in CRLF, the last one included.
        const QString tekst = QStringLiteral("Windows Registry Editor Version 5.00\r\n\r\n"
                                             "[HKEY_CURRENT_USER\\Software\\Tolvane\\Brennmark\\Filtr\\")
                              + profil + QStringLiteral("]\r\n") + wartosci.join(QStringLiteral("\r\n"))
                              + QStringLiteral("\r\n");
        QFile plik(sciezka);
        // FAIL() returns only from this helper, so the calling test goes on and reports its own
        // failures against a missing or partial file.
        if (!plik.open(QIODevice::WriteOnly | QIODevice::Truncate) || plik.write(tekst.toUtf8()) < 0)
            FAIL() << "cannot write " << sciezka.toStdString();
    }
};
