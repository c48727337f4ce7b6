#pragma once

// Editing one frame of a chart: what the frame editor is given when the user
// clicks a frame, what its "Zapisz" leaves in it, and what the frame's data
// take from it afterwards. No window is needed; the editor is a function.

#include "charts/Q_Projekt.h"
#include "charts/Q_Ramka.h"
#include "charts/Q_RamkaDane.h"

#include <functional>

/// The editor's modes: a person frame or a free object (text or picture).
inline constexpr int TrybOsoby = 1;
inline constexpr int TrybObiektu = 2;

/// Frames numbered from here on hold free objects, not persons.
inline constexpr int PierwszyNumerObiektu = 100;

/// The height-to-width ratio used when a frame's own cannot be computed.
inline constexpr double ProporcjaDomyslna = 1.25;

/// What the frame editor shows for one frame and hands back on OK.
struct EdycjaRamki
{
    int Tryb = TrybOsoby;
    /// Texts, deceased flag, photo, clip, font and Obrys as the editor shows them.
    Q_RamkaDane Dane;
    /// Height / width of the photo part the user may mark.
    double Proporcja = ProporcjaDomyslna;
    /// A person frame whose display type can show a photo.
    bool ZdjecieDozwolone = true;
    /// An object frame with a second rectangle, where a picture may be shown.
    bool NadrzednyWidoczny = false;
};

/// Shows the editor for the values, which it changes; true when it ended with OK.
using EdytorRamki = std::function<bool(EdycjaRamki &)>;

/// Returns whether a frame number belongs to a free object.
bool JestObiektem(int numer);

/// Returns a photo reference as the frame editor shows and stores it: a path
/// with "/" only (Windows-written data give "\"); an address of any
/// scheme ("scheme://...") as it is.
QString ZdjecieWEdycji(const QString &zdjecie);

/// Returns the height-to-width ratio of the photo area of a frame: H / W for
/// an object; for a person cH / cW with a second rectangle, else H over the
/// photo column's width (that width over H for a vertical frame); 1.25 when
/// a divisor is 0.
double ProporcjaRamki(const Q_Ramka &ramka);

/// Returns the editor's values for a frame and its data.
EdycjaRamki PrzygotujEdycje(const Q_Ramka &ramka, const Q_RamkaDane &dane);

/// Applies the editor's "Zapisz" rules to its values: a living person has no
/// death text; a text object keeps no picture; a picture object keeps no text.
void UporzadkujWynikEdycji(EdycjaRamki &edycja, bool obiektTekstowy);

/// Writes the values of an editor that ended with OK into the frame's data.
/// The photo goes through `pobierz` (the download cache); a web address whose
/// download gave no local file leaves the data's photo as it was.
void ZapiszEdycje(Q_RamkaDane &dane, const EdycjaRamki &edycja, const Q_Projekt::PobieranieZdjecia &pobierz);

/// Edits the frame at a position of the project's template with `edytor`.
/// A frame without data gets it, with the defaults when the editor was
/// cancelled. Returns whether the editor ended with OK (the project changed).
bool EdytujRamke(Q_Projekt &projekt, int pozycja, const EdytorRamki &edytor,
                 const Q_Projekt::PobieranieZdjecia &pobierz);
