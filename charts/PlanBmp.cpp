/*
 * Decodes a BMP whose rows are stored plain by reading one row at a time from the file. PlanBmpu
 * keeps the parsed header. On decode it reopens the file, checks that the header still matches,
 * and feeds WierszeBmp into CzytajWiersze, which asks for rows in ascending order. Memory is only
 * the row buffers, so pamiec does not depend on the height.
 */
#include "charts/PlanBmp.h"

#include "charts/NaglowekBmp.h"

#include <QFile>

#include <vector>

namespace {

class WierszeBmp : public ZrodloWierszy
{
public:
    // surowy_ holds one stored row of dlugoscWiersza bytes.
    WierszeBmp(QFile &plik, const NaglowekBmp &b) : plik_(plik), b_(b), surowy_(std::size_t(b.dlugoscWiersza())) {}

    int szerokosc() const override { return b_.rozmiar().width(); }
    int wysokosc() const override { return b_.rozmiar().height(); }

    bool czytaj(int y, QRgb *wiersz) override
    {
        // The last row may lack its padding.
        std::fill(surowy_.begin(), surowy_.end(), 0);
        // wierszWPliku gives the stored position of picture row y. The offset is the start of the
        // rows plus that position times the stored row length.
        if (!plik_.seek(b_.poczatekWierszy() + b_.wierszWPliku(y) * b_.dlugoscWiersza())
            || plik_.read(reinterpret_cast<char *>(surowy_.data()), qint64(surowy_.size())) < 0)
            return false;
        b_.wiersz(surowy_.data(), wiersz);
        return true;
    }

private:
    QFile &plik_;
    // This refers to the plan's own header copy, which outlives the row source inside dekoduj.
    const NaglowekBmp &b_;
    std::vector<uchar> surowy_;
};

class PlanBmpu : public PlanDekodowania
{
public:
    explicit PlanBmpu(const NaglowekBmp &b) : PlanDekodowania(b.rozmiar(), "bmp"), b_(b) {}

    qint64 najmniejszaDlugosc() const override { return b_.najmniejszaDlugosc(); }
    qint64 pamiec() const override { return pamiecWierszy(); }

    WynikDekodowania dekoduj(const QString &sciezka, const QRect &wycinek, QSize docelowy) const override
    {
        QFile plik(sciezka);
        // The header read now must be the one planned.
        if (!plik.open(QIODevice::ReadOnly) || NaglowekBmp::czytaj(plik.read(NaglowekBmp::NajwiecejBajtow)) != b_)
            return {{}, nieczytelny(sciezka)};
        WierszeBmp wiersze(plik, b_);
        QImage obraz;
        if (!CzytajWiersze(wiersze, QRectF(wycinek), docelowy, obraz))
            return {{}, nieczytelny(sciezka)};
        return {obraz, {}};
    }

private:
    NaglowekBmp b_;
};

} // namespace

std::unique_ptr<PlanDekodowania> PlanBmp(const NaglowekBmp &naglowek)
{
    return std::make_unique<PlanBmpu>(naglowek);
}
