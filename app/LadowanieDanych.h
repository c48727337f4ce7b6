#pragma once

// The one current genealogy database and the data file it comes from. The
// database is loaded only when something asks for it, by the reader that the
// file's extension names, and stays until another data file is chosen.

#include <QString>

#include <functional>
#include <memory>

class QMBaza;

/// Fills the database from the data file at the path; throws (EConvertError
/// or another std::exception) when the file cannot be read.
using CzytnikDanych = std::function<void(QMBaza &baza, const QString &plik)>;

class LadowanieDanych
{
public:
    LadowanieDanych();
    /// Deletes the database, leaving gBaza null.
    ~LadowanieDanych();
    LadowanieDanych(const LadowanieDanych &) = delete;
    LadowanieDanych &operator=(const LadowanieDanych &) = delete;

    /// Sets the readers of the XML export (".qm", ".qm8") and of GEDCOM (".ged").
    void UstawCzytniki(CzytnikDanych xml, CzytnikDanych gedcom);

    /// Remembers the data file; another path (letter case counts) drops the
    /// database and asks the person picker to refill its list.
    void UstawPlikDanych(const QString &sciezka);

    /// Loads the remembered data file unless its database is loaded. Every
    /// failure is reported here; afterwards gBaza holds at least one person or is null.
    void LoadBazaDanych();

    /// The remembered data file; empty at start.
    const QString &PlikDanych() const { return m_plikDanych; }

    /// The current database (the same as gBaza), or null.
    QMBaza *BiezacaBaza() const { return m_baza.get(); }

    /// Set when the data file changed: the person picker refills its list when next shown and clears it.
    bool OdswiezListeOsob = false;

private:
    /// The reader for the file's extension (null for another extension); sets the media folder it implies.
    const CzytnikDanych *czytnik(const QString &plik);
    void usunBaze();

    QString m_plikDanych;
    std::unique_ptr<QMBaza> m_baza;
    CzytnikDanych m_czytnikXml;
    CzytnikDanych m_czytnikGedcom;
};
