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
    if (wynik.isEmpty() || zrodlo.isEmpty() || szerokoscZrodla <= 0)
        return;
    wynik_ = QImage(wynik, QImage::Format_ARGB32_Premultiplied);
    if (wynik_.isNull())
        return;
    wynik_.fill(Qt::transparent);
    pierwszy_ = std::max(0, static_cast<int>(std::floor(zrodlo.top())));
    zaOstatnim_ = static_cast<int>(std::ceil(zrodlo.bottom()));
    naWiersz_ = zrodlo.height() / wynik.height();
    const double naKolumne = zrodlo.width() / wynik.width();
    poczatki_.reserve(wynik.width() + 1);
    wagiKolumn_.reserve(wynik.width());
    for (int o = 0; o < wynik.width(); ++o) {
        poczatki_.push_back(static_cast<int>(udzialy_.size()));
        const double a = zrodlo.left() + o * naKolumne;
        const double b = o + 1 == wynik.width() ? zrodlo.right() : a + naKolumne;
        float suma = 0;
        for (int j = std::max(0, static_cast<int>(std::floor(a))); j < std::min(szerokoscZrodla, int(std::ceil(b))); ++j) {
            const float w = static_cast<float>(std::min<double>(b, j + 1) - std::max<double>(a, j));
            if (w > 0) {
                udzialy_.push_back({j, w});
                suma += w;
            }
        }
        wagiKolumn_.push_back(suma);
    }
    poczatki_.push_back(static_cast<int>(udzialy_.size()));
    pozioma_.assign(std::size_t(4) * wynik.width(), 0.f);
    sumy_.assign(pozioma_.size(), 0.f);
}

void SkalerPowierzchniowy::dodajWiersz(int y, const QRgb *wiersz)
{
    if (wynik_.isNull() || y < pierwszy_ || y >= zaOstatnim_ || wiersz_ >= wynik_.height())
        return;
    const int szerokosc = wynik_.width();
    for (int o = 0; o < szerokosc; ++o) {
        float r = 0, g = 0, b = 0, a = 0;
        for (int k = poczatki_[o]; k < poczatki_[o + 1]; ++k) {
            const QRgb p = wiersz[udzialy_[k].kolumna];
            const int alfa = qAlpha(p);
            nieprzezroczysty_ &= alfa == 255;
            const float w = udzialy_[k].waga * alfa;
            r += w * qRed(p);
            g += w * qGreen(p);
            b += w * qBlue(p);
            a += w;
        }
        float *s = &pozioma_[std::size_t(4) * o];
        s[0] = r, s[1] = g, s[2] = b, s[3] = a;
    }
    // The part of the source row inside the part, spread over the output rows it covers.
    double od = std::max<double>(y, zrodlo_.top());
    const double doKonca = std::min<double>(y + 1, zrodlo_.bottom());
    while (od < doKonca && wiersz_ < wynik_.height()) {
        const double koniecWiersza = wiersz_ + 1 == wynik_.height() ? zrodlo_.bottom()
                                                                    : zrodlo_.top() + (wiersz_ + 1) * naWiersz_;
        const double czesc = std::min(doKonca, koniecWiersza) - od;
        if (czesc > 0) {
            const float w = static_cast<float>(czesc);
            for (std::size_t i = 0; i < sumy_.size(); ++i)
                sumy_[i] += w * pozioma_[i];
            wagaWiersza_ += czesc;
        }
        if (doKonca + Tolerancja < koniecWiersza)
            break;
        zamknijWiersz();
        od = koniecWiersza;
    }
}

void SkalerPowierzchniowy::zamknijWiersz()
{
    QRgb *cel = reinterpret_cast<QRgb *>(wynik_.scanLine(wiersz_));
    for (int o = 0; o < wynik_.width(); ++o) {
        const float *s = &sumy_[std::size_t(4) * o];
        const float pole = wagiKolumn_[o] * static_cast<float>(wagaWiersza_);
        if (pole <= 0 || s[3] <= 0) {
            cel[o] = 0;
            continue;
        }
        // Sums of colour times alpha over the area: premultiplied colour.
        const float naSkladowa = 1.f / (pole * 255.f);
        const auto skladowa = [](float v) { return std::clamp(static_cast<int>(v + 0.5f), 0, 255); };
        const int alfa = skladowa(s[3] / pole);
        cel[o] = qRgba(std::min(alfa, skladowa(s[0] * naSkladowa)), std::min(alfa, skladowa(s[1] * naSkladowa)),
                       std::min(alfa, skladowa(s[2] * naSkladowa)), alfa);
    }
    std::fill(sumy_.begin(), sumy_.end(), 0.f);
    wagaWiersza_ = 0;
    ++wiersz_;
}

QImage SkalerPowierzchniowy::obraz()
{
    if (!wynik_.isNull() && wiersz_ < wynik_.height() && wagaWiersza_ > 0)
        zamknijWiersz();
    if (nieprzezroczysty_ && !wynik_.isNull())
        wynik_.reinterpretAsFormat(QImage::Format_RGB32);
    return std::move(wynik_);
}
