#pragma once

// Importing into a current database with scripted UI services, from the
// program's start values; everything is put back after each test.

#include "tests/import/GedcomTestUtil.h"

#include "model/DelphiDateFormat.h"
#include "model/Globals.h"
#include "import/ImportGedcom.h"
#include "model/QMBaza.h"
#include "platform/testing/ScriptedUiServices.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

inline QString U(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

class BazaTestowa : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetujGlobalne();
        delphi::UseLocale(QLocale(QLocale::Polish, QLocale::Poland));
        gTeksty.KodJezyka = QStringLiteral("PL");
        gFormatDaty = QStringLiteral("dd.mm.yyyy");
        gBaza = &baza;
        ASSERT_TRUE(folder.isValid());
    }
    void TearDown() override { ResetujGlobalne(); }

    /// Writes the bytes to a file of that name in the test's folder; returns its path.
    QString zapisz(const QString &nazwa, const QByteArray &tekst)
    {
        const QString sciezka = folder.filePath(nazwa);
        QFile plik(sciezka);
        EXPECT_TRUE(plik.open(QIODevice::WriteOnly) && plik.write(tekst) == tekst.size());
        return sciezka;
    }

    /// Imports the GEDCOM text silently into the database.
    WynikImportuGedcom importujTekst(const QByteArray &tekst, OpcjeImportuGedcom opcje = {})
    {
        return ImportujGedcom(baza, zapisz(QStringLiteral("test.ged"), tekst), opcje);
    }

    /// The first person with that given name and surname, or null.
    TDaneOsoby *osoba(const QString &imie, const QString &nazwisko) const
    {
        for (int i = 0; i < baza.LiczbaOsob(); ++i) {
            TDaneOsoby *o = baza.Osoba(i);
            if (o->ImiePierwsze == imie && o->Nazwisko == nazwisko)
                return o;
        }
        return nullptr;
    }

    QMBaza baza;
    ScriptedUiServices ui;
    UiServicesScope zakresUi{ui};
    QTemporaryDir folder;
};
