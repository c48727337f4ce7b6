/*
 * Builds the built-in templates from constant tables. Each kSzablony row gives a template's id,
 * name, picture size, photo-centring flag and a span over its frame rows. SzablonZKodu copies the
 * matching row into a Q_Szablon and adds one Q_Ramka per frame row, in table order. An id that
 * matches no row returns a default-constructed template.
 */
#include "charts/SzablonyWKodzie.h"

#include <span>

namespace {

// One frame in the order of the Q_Ramka constructor.
struct WierszRamki
{
    // The fields are passed to Q_Ramka by position, so their order must match its constructor; a
    // new field also needs its own argument in SzablonZKodu.
    int id, typ, x, y, w, h, cx, cy, cw, ch;
    bool vertical;
};

const WierszRamki kRamki1[] = {
    {1, 3, 2712, 3412, 1516, 438, -1, -1, -1, -1, false},
    {2, 3, 1027, 1844, 1390, 415, -1, -1, -1, -1, false},
    {3, 3, 4638, 1844, 1390, 415, -1, -1, -1, -1, false},
    {4, 3, 344, 712, 1150, 326, -1, -1, -1, -1, false},
    {5, 3, 1836, 712, 1150, 326, -1, -1, -1, -1, false},
    {6, 3, 4004, 712, 1150, 326, -1, -1, -1, -1, false},
    {7, 3, 5482, 712, 1150, 326, -1, -1, -1, -1, false},
    {110, 1, 5783, 3511, 688, 528, 5460, 3160, 1320, 1252, false},
};

// Every person frame has its photo area above the text.
const WierszRamki kRamki4[] = {
    {1, 3, 2756, 3580, 1472, 488, 3296, 2738, 512, 674, false},
    {2, 3, 1040, 2200, 1390, 380, 1450, 1540, 408, 540, false},
    {3, 3, 4652, 2208, 1360, 380, 5140, 1546, 416, 540, false},
    {4, 3, 408, 940, 1120, 336, 706, 248, 418, 544, false},
    {5, 3, 1880, 956, 1152, 336, 2274, 284, 418, 538, false},
    {6, 3, 4000, 952, 1156, 336, 4368, 262, 418, 538, false},
    {7, 3, 5492, 940, 1156, 336, 5966, 264, 418, 544, false},
    {110, 1, 5765, 3725, 717, 527, 5370, 3350, 1490, 1310, false},
};

#include "charts/RamkiSzablonow.inc"

struct SzablonStaly
{
    int id;
    const char *name;
    int width;
    int height;
    bool centrujZdjecia;
    // kRamki2 to kRamki6 come from the included RamkiSzablonow.inc; a span lets tables of
    // different lengths share one row type.
    std::span<const WierszRamki> ramki;
};

const SzablonStaly kSzablony[] = {
    {1, "A3_P_R_D", 6982, 4863, false, kRamki1},
    {2, "A3_P_R_D_TYP2", 6982, 4864, false, kRamki2},
    {3, "A3_M_R_D", 7028, 4923, false, kRamki3},
    {4, "A3_P_R_D_PHOTO_TOP", 6982, 4863, true, kRamki4},
    {5, "A3_P_R_D_P", 7014, 4913, false, kRamki5},
    {6, "A3_P_R_D_P_P_P", 6815, 4826, false, kRamki6},
};

} // namespace

Q_Szablon SzablonZKodu(int id)
{
    Q_Szablon s;
    // The ids in kSzablony are distinct, so at most one row fills s even though the loop does not
    // stop at a match.
    for (const SzablonStaly &d : kSzablony) {
        if (d.id != id)
            continue;
        // Latin-1 is enough because every name in the table is plain ASCII.
        s.Name = QString::fromLatin1(d.name);
        s.Width = d.width;
        s.Height = d.height;
        s.CentrujZdjecia = d.centrujZdjecia;
        for (const WierszRamki &r : d.ramki)
            s.DodajRamke(Q_Ramka(r.id, r.typ, r.x, r.y, r.w, r.h, r.cx, r.cy, r.cw, r.ch, r.vertical));
    }
    return s;
}
