#pragma once

// What the template editor does when the mouse button goes up after a drag:
// the band becomes a frame of the template, turned for a vertical frame, or
// for the number of an existing frame changes it or its outline. Kept apart
// from the window so that it is tested without one.

#include "charts/Q_Szablon.h"

#include <QStringList>

#include <functional>
#include <optional>

/// The rubber band in picture pixels; all -1 when there is none.
struct ZaznaczenieSzablonu
{
    int Lewo = -1;
    int Gora = -1;
    int Prawo = -1;
    int Dol = -1;
};

/// What the frame dialog shows and hands back: the band as drawn (x, y, w, h),
/// the frame number, the display type and the vertical box.
struct DaneZnacznika
{
    int Numer = 0;
    int X = 0;
    int Y = 0;
    int W = 0;
    int H = 0;
    int Typ = 1;
    bool Pionowo = false;
};

/// What the button-up did to the template.
enum class WynikZnacznika { Nic, NowaRamka, ZmienionaRamka, Obrys };

/// Labels of the six display types, in the order of their numbers.
QStringList NazwyTypowRamki();

/// Shows the frame dialog filled with the proposal; the edited data on "Wstaw", nothing on "Anuluj".
using DialogZnacznika = std::function<std::optional<DaneZnacznika>(const DaneZnacznika &)>;

/// Ends a drag: a band without width or height does nothing; otherwise the
/// dialog is offered the band (whichever way it was dragged) with the next
/// free number, and what it returns goes into the template. For the number
/// of an existing frame "Zmienić dane?" and then "Czy wstawić obrys?" decide.
WynikZnacznika ZakonczZaznaczenie(Q_Szablon &szablon, const ZaznaczenieSzablonu &pasmo, const DialogZnacznika &dialog);
