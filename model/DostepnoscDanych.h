#pragma once

// What the display-options form stands for: the other program's display
// profile "profil_20", the person description format derived from it, and
// the option switches of the form's page "Ogólne".

#include "model/FiltrDanych.h"
#include "model/QM_OpisOsoby.h"

/// The description format a profile selects: its format of the list (the
/// default format when the index lies outside the list) with the profile's
/// date modes and privacy options.
QM_OpisOsoby FormatOpisuZProfilu(const FiltrDanych &profil);

/// The option switches of the display-options form, as its controls hold them.
struct PrzelacznikiWyswietlania
{
    bool NazwiskoDuzeLitery = false;
    bool IDJakoLiczba = true;
    bool IDNaFormularzuRodzinnym = false;
    bool IDwOpisieOsoby = false;
    bool UkryjDaneZwiazku = false;
    bool DodajKoncowke = false;
    /// Index of the union-date choice (0 to 3).
    int PokazOpisZwiazekSposob = 2;
    bool PokazDateChrztuGdyBrakDatyUr = false;

    /// The switches as the program-wide globals hold them.
    static PrzelacznikiWyswietlania ZGlobalnych();

    /// Writes the switches into the globals; the " r." ending stays off unless
    /// the numbered texts are Polish.
    void ZapiszDoGlobalnych() const;

    bool operator==(const PrzelacznikiWyswietlania &) const = default;
};

class DostepnoscDanych
{
public:
    /// The profile name the program reads.
    static inline const QString NazwaProfilu = QStringLiteral("profil_20");

    /// Reads the profile (the defaults of profile type 0 when it cannot be
    /// read) and makes the format derived from it the program's
    /// FormatOpisuOsoby. Run once at start-up, before any data file is loaded.
    void InitDisplayOptions();

    /// Writes the switches into the globals and derives the format again.
    void ZapiszZmiany(const PrzelacznikiWyswietlania &przelaczniki);

    /// The profile the current format was derived from.
    const FiltrDanych &FiltrProfilu() const { return m_filtrProfilu; }

private:
    FiltrDanych m_filtrProfilu;
};
