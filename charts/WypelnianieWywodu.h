#pragma once

// Chart filling: the frame data of the proband, the proband's ancestors by
// Ahnentafel numbers and, on templates with a partner side, the partner and
// the partner's ancestors under negative numbers. A service with a hook that
// makes sure the data file is loaded; photo paths become the files to open
// through the project (Q_Projekt::PlikZdjecia).

#include "charts/Q_Projekt.h"

#include <QString>

#include <functional>

class QMBaza;
class TDaneOsoby;

class WypelnianieWywodu
{
public:
    /// Makes sure the database of the data file is loaded and returns it, or
    /// null when none could be loaded (the loader reports why itself).
    using ZaladowanieDanych = std::function<QMBaza *(const QString &plikDanych)>;

    /// The highest person frame number; objects start at 100.
    static constexpr int NajwyzszyNumerOsoby = 99;

    explicit WypelnianieWywodu(ZaladowanieDanych zaladowanie);

    /// Appends the frame data of the person with the internal id under the
    /// frame number; false, appending nothing, when no database could be
    /// loaded for the project's data file or no person has that id.
    bool WstawOsobe(Q_Projekt &projekt, int idOsoby, int numer);

    /// Appends the frame data of the parents of the person standing in frame
    /// n, and recursively of their ancestors, up to frame `najwyzszy` (at most
    /// NajwyzszyNumerOsoby); depth first, father first; with `dodatnie` false
    /// under negative numbers.
    void WstawPrzodkow(Q_Projekt &projekt, int n, int najwyzszy, int idOsoby, bool dodatnie);

    /// Kind 1: the surname line (the maiden name without surrounding blanks
    /// when the project asks for it and it is not empty, else the surname);
    /// kind 2: the first given name as stored; any other kind "".
    static QString ImieLubNazwisko(const Q_Projekt &projekt, const TDaneOsoby &osoba, int rodzaj);

    /// Fills a new project from its data file for its proband: frame 1, the
    /// ancestors and, for a template with a partner side, the proband's first
    /// partner and the partner's ancestors. False when the proband could not
    /// be put in frame 1 (no proband, no database, no such person).
    bool Wypelnij(Q_Projekt &projekt);

    /// Fills a project again: loads the data and finds the proband first,
    /// and only then removes every frame data (hand edits and objects too)
    /// and fills as Wypelnij. False, with the project untouched, when the
    /// proband cannot be found.
    bool WypelnijPonownie(Q_Projekt &projekt);

private:
    QMBaza *zaladuj(const Q_Projekt &projekt) const;
    void wstawPrzodkow(Q_Projekt &projekt, const QMBaza &baza, int n, int najwyzszy, int idOsoby,
                       bool dodatnie) const;
    Q_RamkaDane daneOsoby(Q_Projekt &projekt, const QMBaza &baza, const TDaneOsoby &osoba, int numer) const;
    void wstawPartnera(Q_Projekt &projekt, const QMBaza &baza);

    ZaladowanieDanych m_zaladowanie;
};
