/*
 * Keeps the part marked on the preview in photo pixels and converts between the two spaces:
 * multiplying by skala reaches the photo, dividing comes back, and each step truncates.
 * UlozPodglad supplies the skala that the other functions take, and -1 in a part's values marks it
 * as not set. Truncating both ways means a round trip can land a pixel short.
 */
#include "app/WycinekPodgladu.h"

#include <algorithm>

namespace {

int naZdjecie(double wartosc, double skala)
{
    return static_cast<int>(wartosc * skala);
}

} // namespace

UkladPodgladu UlozPodglad(int szerokoscBitmapy, int szerokoscZdjecia, int narysowana)
{
    // Worked example: a bitmap 300 wide with 201 drawn leaves 99 free, so the left margin is 49 +
    // 5 = 54 and the right one 50 + 5 = 55; the odd pixel goes right.
    const int wolne = szerokoscBitmapy - narysowana;
    UkladPodgladu u;
    u.lewyMargines = wolne / 2 + MarginesPodgladu;
    u.prawyMargines = wolne - wolne / 2 + MarginesPodgladu;
    // For example, a photo 2000 wide drawn 400 wide gives skala 5.
    u.skala = narysowana >= 1 ? static_cast<double>(szerokoscZdjecia) / narysowana : 1.0;
    return u;
}

Q_Wycinek DomyslnyWycinek(QSize podglad, double skala, double proporcja)
{
    // Example: a 300 x 200 preview with ratio 1.5 gives 100, 20, 200 and 20 + 100 * 1.5 = 170;
    // with skala 2 the part becomes {200, 40, 400, 340}.
    const int lewo = podglad.width() / 3;
    const int gora = podglad.height() / 10;
    const int prawo = static_cast<int>(podglad.width() * 2.0 / 3.0);
    const int dol = static_cast<int>(gora + (prawo - lewo) * proporcja);
    return {naZdjecie(lewo, skala), naZdjecie(gora, skala), naZdjecie(prawo, skala), naZdjecie(dol, skala)};
}

Q_Wycinek PoczatekWycinka(QPoint punkt, double skala)
{
    const int x = naZdjecie(punkt.x(), skala);
    const int y = naZdjecie(punkt.y(), skala);
    return {x, y, x, y};
}

Q_Wycinek PrzeciagnijWycinek(const Q_Wycinek &wycinek, int x, int szerokoscPodgladu, double skala,
                             double proporcja)
{
    const double lewo = wycinek.Left / skala;
    // Truncating lewo keeps the clamp in whole preview columns; a drag left of the start gives
    // width 0.
    const int prawo = std::min(std::max(x, static_cast<int>(lewo)), szerokoscPodgladu);
    const int szerokosc = static_cast<int>(prawo - lewo);
    const int dol = static_cast<int>(wycinek.Top / skala + szerokosc * proporcja);
    return {wycinek.Left, wycinek.Top, naZdjecie(prawo, skala), naZdjecie(dol, skala)};
}

std::optional<QRect> WycinekNaPodgladzie(const Q_Wycinek &wycinek, double skala)
{
    // Only left and top are checked here; right and bottom are converted as they stand.
    if (wycinek.Left == -1 || wycinek.Top == -1)
        return std::nullopt;
    const auto naPodglad = [skala](int v) { return static_cast<int>(v / skala); };
    return QRect(QPoint(naPodglad(wycinek.Left), naPodglad(wycinek.Top)),
                 QPoint(naPodglad(wycinek.Right), naPodglad(wycinek.Bottom)));
}

bool WycinekUstawiony(const Q_Wycinek &wycinek)
{
    return wycinek.Left != -1 && wycinek.Top != -1 && wycinek.Right != -1 && wycinek.Bottom != -1;
}
