/*
 * Shrinks a rectangular region of a source picture by area averaging while the source arrives one
 * row at a time. The constructor works out, for each output column, which source columns it spans
 * and the fractional weights of the edge columns. dodajWiersz narrows each incoming row to the
 * output width through zwezWiersz. It then spreads that row over the output rows its height
 * covers, adding into sumy_ and recording the covered height in wagaWiersza_. When an output row's
 * bottom edge is reached, zamknijWiersz divides by the covered area, writes one scan line and
 * advances wiersz_. obraz writes any partly covered last row and moves the picture out.
 */
#include "charts/SkalerPowierzchniowy.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounding leaves an edge a hair short of the next row's start.
constexpr double Tolerancja = 1e-9;

} // namespace

SkalerPowierzchniowy::SkalerPowierzchniowy(int szerokoscZrodla, const QRectF &zrodlo, QSize wynik)
    : zrodlo_(zrodlo)
{
    // A degenerate request leaves wynik_ null and pierwszy_ and zaOstatnim_ at 0, so dodajWiersz
    // drops every row and obraz returns a null image.
    if (wynik.isEmpty() || zrodlo.isEmpty() || szerokoscZrodla <= 0)
        return;
    wynik_ = QImage(wynik, QImage::Format_ARGB32_Premultiplied);
    if (wynik_.isNull())
        return;
    wynik_.fill(Qt::transparent);
    // The needed rows are the whole source rows the region touches. For example, a top of 2.5 and
    // a bottom of 7.2 give rows 2 to 7, with zaOstatnim_ set to 8; a negative top is clamped to
    // row 0.
    pierwszy_ = std::max(0, static_cast<int>(std::floor(zrodlo.top())));
    zaOstatnim_ = static_cast<int>(std::ceil(zrodlo.bottom()));
    naWiersz_ = zrodlo.height() / wynik.height();
    const double naKolumne = zrodlo.width() / wynik.width();
    kolumny_.reserve(wynik.width());
    wagiKolumn_.reserve(wynik.width());
    for (int o = 0; o < wynik.width(); ++o) {
        const double a = zrodlo.left() + o * naKolumne;
        // The last column ends exactly at the region's right edge, so rounding in o * naKolumne
        // cannot leave a sliver uncovered.
        const double b = o + 1 == wynik.width() ? zrodlo.right() : a + naKolumne;
        Kolumna k;
        k.pierwsza = std::clamp(static_cast<int>(std::floor(a)), 0, szerokoscZrodla - 1);
        // The clamp keeps ostatnia at or above pierwsza and inside the source width, so a region
        // reaching past the source reads no pixel beyond it.
        k.ostatnia = std::clamp(static_cast<int>(std::ceil(b)) - 1, k.pierwsza, szerokoscZrodla - 1);
        // For example, a region from 0 that is 10 wide, taken to 4 columns, gives naKolumne 2.5.
        // Column 1 then spans 2.5 to 5.0, with pierwsza 2 at weight 0.5, ostatnia 4 at weight 1,
        // and column 3 counted whole.
        k.wagaPierwszej = static_cast<float>(std::min<double>(b, k.pierwsza + 1) - std::max<double>(a, k.pierwsza));
        // A column lying inside one source pixel keeps its whole width in wagaPierwszej, so that
        // pixel is not counted twice.
        k.wagaOstatniej = k.ostatnia == k.pierwsza
            ? 0.f
            : static_cast<float>(std::min<double>(b, k.ostatnia + 1) - std::max<double>(a, k.ostatnia));
        kolumny_.push_back(k);
        // This is the covered width and the divisor across columns; in the example above it is 0.5
        // + 1 + 1 = 2.5.
        wagiKolumn_.push_back(k.wagaPierwszej + k.wagaOstatniej + std::max(0, k.ostatnia - k.pierwsza - 1));
    }
    poprzedni_.reserve(szerokoscZrodla);
    // Four values per output column: red, green and blue each weighted by alpha, then alpha.
    pozioma_.assign(std::size_t(4) * wynik.width(), 0.f);
    sumy_.assign(pozioma_.size(), 0.);
}

void SkalerPowierzchniowy::dodajWiersz(int y, const QRgb *wiersz)
{
    // Rows outside the needed range, and rows arriving after the last output row is written, are
    // ignored.
    if (wynik_.isNull() || y < pierwszy_ || y >= zaOstatnim_ || wiersz_ >= wynik_.height())
        return;
    zwezWiersz(wiersz);
    // The stretch of the source row inside the region, spread over the output rows it covers.
    double od = std::max<double>(y, zrodlo_.top());
    const double doKonca = std::min<double>(y + 1, zrodlo_.bottom());
    // A source row can straddle an output row boundary. With naWiersz_ 2.5 and a top of 0, row 2
    // gives 0.5 to output row 0, which is then closed, and its other 0.5 goes to output row 1.
    while (od < doKonca && wiersz_ < wynik_.height()) {
        // The last output row ends exactly at the region's bottom.
        const double koniecWiersza = wiersz_ + 1 == wynik_.height() ? zrodlo_.bottom()
                                                                    : zrodlo_.top() + (wiersz_ + 1) * naWiersz_;
        const double czesc = std::min(doKonca, koniecWiersza) - od;
        if (czesc > 0) {
            for (std::size_t i = 0; i < sumy_.size(); ++i)
                sumy_[i] += czesc * pozioma_[i];
            wagaWiersza_ += czesc;
        }
        if (doKonca + Tolerancja < koniecWiersza)
            break;
        // The output row is complete, so it is written, and the rest of the source row starts the
        // next one.
        zamknijWiersz();
        od = koniecWiersza;
    }
}

void SkalerPowierzchniowy::zwezWiersz(const QRgb *wiersz)
{
    // Only the columns that some output column reads are compared and kept.
    const int szerokosc = kolumny_.back().ostatnia + 1;
    // For an identical row, pozioma_ already holds its narrowed sums, and its opacity was already
    // recorded.
    if (int(poprzedni_.size()) == szerokosc && std::equal(wiersz, wiersz + szerokosc, poprzedni_.begin()))
        return;
    poprzedni_.assign(wiersz, wiersz + szerokosc);
    // Colour times alpha, summed whole over the columns between the edges.
    const auto dodaj = [this](QRgb p, float w, float *s) {
        const int alfa = qAlpha(p);
        // Once any pixel with alpha below 255 is seen, nieprzezroczysty_ stays false.
        nieprzezroczysty_ &= alfa == 255;
        const float wa = w * alfa;
        s[0] += wa * qRed(p);
        s[1] += wa * qGreen(p);
        s[2] += wa * qBlue(p);
        s[3] += wa;
    };
    for (std::size_t o = 0; o < kolumny_.size(); ++o) {
        const Kolumna &k = kolumny_[o];
        // 64 bits: alpha times colour passes 32 bits past 66,000 columns.
        quint64 r = 0, g = 0, b = 0, a = 0;
        // Starting at 0xFF and ANDing in each alpha leaves 0xFF only when every inner pixel has
        // alpha 255.
        quint32 nieprzezroczyste = 0xFF;
        // Inner columns count whole and are summed as integers; the two edge columns are added
        // afterwards with their fractional weights.
        for (int j = k.pierwsza + 1; j < k.ostatnia; ++j) {
            const QRgb p = wiersz[j];
            const quint32 alfa = qAlpha(p);
            nieprzezroczyste &= alfa;
            r += alfa * qRed(p);
            g += alfa * qGreen(p);
            b += alfa * qBlue(p);
            a += alfa;
        }
        nieprzezroczysty_ &= nieprzezroczyste == 0xFF;
        float *s = &pozioma_[4 * o];
        s[0] = float(r), s[1] = float(g), s[2] = float(b), s[3] = float(a);
        dodaj(wiersz[k.pierwsza], k.wagaPierwszej, s);
        if (k.ostatnia != k.pierwsza)
            dodaj(wiersz[k.ostatnia], k.wagaOstatniej, s);
    }
}

void SkalerPowierzchniowy::zamknijWiersz()
{
    QRgb *cel = reinterpret_cast<QRgb *>(wynik_.scanLine(wiersz_));
    for (int o = 0; o < wynik_.width(); ++o) {
        const double *s = &sumy_[std::size_t(4) * o];
        // This is the covered area in source pixels; a column 2.5 wide by a row 2.5 tall gives
        // 6.25.
        const double pole = wagiKolumn_[o] * wagaWiersza_;
        if (pole <= 0 || s[3] <= 0) {
            cel[o] = 0;
            continue;
        }
        // Sums of colour times alpha over the area: premultiplied colour.
        const double naSkladowa = 1. / (pole * 255.);
        const auto skladowa = [](double v) { return std::clamp(static_cast<int>(v + 0.5), 0, 255); };
        const int alfa = skladowa(s[3] / pole);
        // Capping each colour at alpha keeps the premultiplied rule that a colour never exceeds
        // alpha, despite rounding.
        cel[o] = qRgba(std::min(alfa, skladowa(s[0] * naSkladowa)), std::min(alfa, skladowa(s[1] * naSkladowa)),
                       std::min(alfa, skladowa(s[2] * naSkladowa)), alfa);
    }
    // The sums are cleared so the next output row starts from zero.
    std::fill(sumy_.begin(), sumy_.end(), 0.);
    wagaWiersza_ = 0;
    ++wiersz_;
}

QImage SkalerPowierzchniowy::obraz()
{
    // A started but unclosed last row is written from the height it got, averaged over that height
    // only.
    if (!wynik_.isNull() && wiersz_ < wynik_.height() && wagaWiersza_ > 0)
        zamknijWiersz();
    if (nieprzezroczysty_ && !wynik_.isNull())
        wynik_.reinterpretAsFormat(QImage::Format_RGB32);
    return std::move(wynik_);
}
