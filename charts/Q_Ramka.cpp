#include "charts/Q_Ramka.h"

#include <QtGlobal>

namespace {

// Left and top edges inside, right and bottom edges outside. Sums in 64 bits:
// values come from files and may be anything.
bool zawiera(qint64 lewo, qint64 gora, qint64 szer, qint64 wys, int x, int y)
{
    return x >= lewo && x < lewo + szer && y >= gora && y < gora + wys;
}

} // namespace

Q_Ramka::Q_Ramka(int id, int typ, int x, int y, int w, int h, int cx, int cy, int cw, int ch,
                 bool vertical)
    : Id(id), X(x), W(w), Y(y), H(h), cX(cx), cW(cw), cY(cy), cH(ch), Typ(typ), Vertical(vertical)
{
}

bool Q_Ramka::TekstZawiera(int x, int y) const
{
    if (Vertical)
        return zawiera(X, qint64(Y) - W, H, W, x, y);
    return zawiera(X, Y, W, H, x, y);
}

bool Q_Ramka::DrugiZawiera(int x, int y) const
{
    return zawiera(cX, cY, cW, cH, x, y);
}

bool Q_Ramka::MaDrugiProstokat() const
{
    return cX != -1 && cW > 0 && cH > 0;
}

QRect Q_Ramka::ProstokatTekstu() const
{
    return Vertical ? QRect(X, Y - W, H, W) : QRect(X, Y, W, H);
}

QRect Q_Ramka::ProstokatDrugi() const
{
    return MaDrugiProstokat() ? QRect(cX, cY, cW, cH) : QRect();
}
