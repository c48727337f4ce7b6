#pragma once

// The photo part that the frame editor marks on its preview. The part is kept
// in photo pixels; the preview shows the photo `skala` times smaller (skala
// is photo pixels per preview pixel). Float-to-int conversions truncate.

#include "charts/Q_RamkaDane.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

/// Where the preview sits in its panel and how much smaller it shows the photo.
struct UkladPodgladu
{
    int lewyMargines = 0;
    int prawyMargines = 0;
    double skala = 1.0;
};

/// The margin on each side of the preview in its panel.
inline constexpr int MarginesPodgladu = 5;

/// Returns the preview's layout for a bitmap szerokoscBitmapy wide into which
/// a photo szerokoscZdjecia wide was drawn narysowana wide: the preview
/// shrinks to the drawn width, centred; skala 1 when nothing was drawn.
UkladPodgladu UlozPodglad(int szerokoscBitmapy, int szerokoscZdjecia, int narysowana);

/// Returns the part marked when the part box is ticked: a third of the
/// preview's width from a third across and a tenth down, as high as the
/// ratio asks.
Q_Wycinek DomyslnyWycinek(QSize podglad, double skala, double proporcja);

/// Returns the part of no size where a drag starts, at a preview point.
Q_Wycinek PoczatekWycinka(QPoint punkt, double skala);

/// Returns the part dragged to preview column x: it grows right and down from
/// where it started, keeps the ratio, never narrower than nothing and never
/// past the preview's right edge; its bottom is not limited.
Q_Wycinek PrzeciagnijWycinek(const Q_Wycinek &wycinek, int x, int szerokoscPodgladu, double skala,
                             double proporcja);

/// Returns the part in preview pixels, when its left and top are set.
std::optional<QRect> WycinekNaPodgladzie(const Q_Wycinek &wycinek, double skala);

/// Returns whether a part is in force: none of its values is -1.
bool WycinekUstawiony(const Q_Wycinek &wycinek);
