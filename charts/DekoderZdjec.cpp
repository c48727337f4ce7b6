/*
 * Decodes a picture file by a plan chosen once from its header, then run for each decode.
 * UtworzPlanDekodowania builds the plan from the header's format. JPEG, PNG and plain-row BMP
 * plans come from their own builders, and GIF and binary PNM get the plans defined here. Anything
 * else, including a BMP with coded rows or a PNM not readable by rows, falls to PlanCalosci: Qt
 * decodes it whole and its rows are then fed one at a time to CzytajWiersze. DekodujZdjecie counts
 * each call and holds a reservation of the plan's pamiec() from BudzetDekodowania while the plan
 * decodes. After a large decode it calls malloc_trim.
 */
#include "charts/DekoderZdjec.h"

#include "charts/BudzetDekodowania.h"
#include "charts/CzytnikGif.h"
#include "charts/CzytnikPnm.h"
#include "charts/NaglowekBmp.h"
#include "charts/PlanBmp.h"
#include "charts/PlanJpeg.h"
#include "charts/PlanPng.h"
#include "charts/SkalerPowierzchniowy.h"

#include <QFile>
#include <QImageReader>

#include <atomic>
#include <cstring>
#include <optional>

#include <malloc.h>

namespace {

// Atomic because DekodujZdjecie may run on several drawing threads at once.
std::atomic<qint64> liczbaDekodowan{0};

// After a decode that held this much, the allocator gives back the memory it
// freed. Blocks of tens of megabytes (a progressive JPEG's coefficients, an
// interlaced PNG's pixels) that it kept would otherwise stay with the thread
// that freed them, one for each drawing thread, far past the budget.
constexpr qint64 DuzeDekodowanie = 16 * 1024 * 1024;

// ---- GIF, by its own reader -----------------------------------------------

class PlanGifu : public PlanDekodowania
{
public:
    // Memory is one output row at the wider of the header's width and the reader's screen width,
    // plus what interlacing needs for the height. For example, a header width of 100 and a screen
    // width of 120 count 120 pixels a row.
    PlanGifu(QSize rozmiar, const CzytnikGif &gif)
        : PlanDekodowania(rozmiar, "gif")
        // The reader's rows are its logical screen's, which the header may report otherwise.
        , pamiec_(BajtyWierszaNaPiksel * std::max(rozmiar.width(), gif.rozmiar().width())
                  + gif.pamiecPrzeplotu(rozmiar.height()))
    {
    }

    qint64 pamiec() const override { return pamiec_; }
    // When the budget refuses, the failure uses the interlace text, since pamiec_ includes the
    // interlace share.
    Wynik ponadPamiec() const override { return powodZFormatem("TXT_ZDJECIE_PONAD_PAMIEC_PRZEPLOT"); }

    WynikDekodowania dekoduj(const QString &sciezka, const QRect &wycinek, QSize docelowy) const override
    {
        // Each decode opens the file again by its path; the plan holds no open file.
        QFile plik(sciezka);
        if (!plik.open(QIODevice::ReadOnly))
            return {{}, nieczytelny(sciezka)};
        CzytnikGif gif(plik);
        // The requested region is clipped to the reader's picture, so a region wholly outside a
        // readable GIF is reported as unreadable, not as an empty image.
        const QRect czesc = wycinek & QRect(QPoint(0, 0), gif.rozmiar());
        if (gif.stan() == CzytnikGif::Stan::Obraz && czesc.isEmpty())
            return {{}, nieczytelny(sciezka)};
        // The target is bounded by the clipped region, so the scaler never enlarges. For example,
        // a 400x300 target over a region clipped to 250x200 becomes 250x200.
        SkalerPowierzchniowy skaler(gif.rozmiar().width(), QRectF(czesc), docelowy.boundedTo(czesc.size()));
        switch (gif.czytaj(skaler)) {
        case CzytnikGif::Stan::Obraz:
            return {skaler.obraz(), {}};
        // A file that ends early gives the incomplete result, which is kept apart from unreadable.
        case CzytnikGif::Stan::Niepelny:
            return {{}, niepelny()};
        case CzytnikGif::Stan::Nieczytelny:
            break;
        }
        // Reached for Nieczytelny and for any state the switch does not name.
        return {{}, nieczytelny(sciezka)};
    }

private:
    qint64 pamiec_;
};

// ---- binary PNM, row by row -------------------------------------------------

class PlanPnm : public PlanDekodowania
{
public:
    PlanPnm(QSize rozmiar, QByteArray format, qint64 najmniejszaDlugosc)
        : PlanDekodowania(rozmiar, std::move(format)), najmniejszaDlugosc_(najmniejszaDlugosc)
    {
    }

    qint64 najmniejszaDlugosc() const override { return najmniejszaDlugosc_; }
    // Only row memory: a PNM's rows are read straight from the file, with no whole picture held.
    qint64 pamiec() const override { return pamiecWierszy(); }

    WynikDekodowania dekoduj(const QString &sciezka, const QRect &wycinek, QSize docelowy) const override
    {
        QFile plik(sciezka);
        if (!plik.open(QIODevice::ReadOnly))
            return {{}, nieczytelny(sciezka)};
        CzytnikPnm pnm(plik);
        // The header is read again. A file no longer readable by rows, or no longer of the plan's
        // size, is unreadable.
        if (!pnm.wierszami() || QSize(pnm.szerokosc(), pnm.wysokosc()) != rozmiar_)
            return {{}, nieczytelny(sciezka)};
        QImage obraz;
        // A failed row read is reported as an incomplete file.
        if (!CzytajWiersze(pnm, QRectF(wycinek), docelowy, obraz))
            return {{}, niepelny()};
        return {obraz, {}};
    }

private:
    qint64 najmniejszaDlugosc_;
};

// ---- any other format: decoded whole by Qt ------------------------------------

class WierszeObrazu : public ZrodloWierszy
{
public:
    // Keeps a reference, so the image must outlive this object; in PlanCalosci::dekoduj, calosc
    // outlives wiersze.
    explicit WierszeObrazu(const QImage &obraz) : obraz_(obraz) {}

    int szerokosc() const override { return obraz_.width(); }
    int wysokosc() const override { return obraz_.height(); }

    bool czytaj(int y, QRgb *wiersz) override
    {
        const std::size_t bajty = std::size_t(obraz_.width()) * sizeof(QRgb);
        // These 32-bit formats share the output's pixel layout, so the row is copied straight.
        if (obraz_.format() == QImage::Format_ARGB32 || obraz_.format() == QImage::Format_RGB32) {
            std::memcpy(wiersz, obraz_.constScanLine(y), bajty);
            return true;
        }
        // One row at a time: never a second copy of the whole picture.
        QImage jeden(obraz_.constScanLine(y), obraz_.width(), 1, obraz_.bytesPerLine(), obraz_.format());
        // Indexed formats need the palette for the conversion to give colours.
        jeden.setColorTable(obraz_.colorTable());
        const QImage argb = jeden.convertToFormat(QImage::Format_ARGB32);
        if (argb.isNull())
            return false;
        std::memcpy(wiersz, argb.constBits(), bajty);
        return true;
    }

private:
    const QImage &obraz_;
};

// Qt's reader decodes the whole picture, whose rows are then scaled one at a time like the other
// plans' rows.
class PlanCalosci : public PlanDekodowania
{
public:
    PlanCalosci(QSize rozmiar, QByteArray format, int bityNaPiksel, qint64 najmniejszaDlugosc)
        : PlanDekodowania(rozmiar, std::move(format)), bityNaPiksel_(bityNaPiksel),
          najmniejszaDlugosc_(najmniejszaDlugosc)
    {
    }

    qint64 najmniejszaDlugosc() const override { return najmniejszaDlugosc_; }

    qint64 pamiec() const override
    {
        // Adds the whole decoded picture, each row padded to 32 bits. For example, width 1000 at
        // 24 bits gives (24000 + 31) / 32 * 4 = 3000 bytes a row, and a height of 800 gives
        // 2,400,000 bytes.
        return pamiecWierszy() + (qint64(rozmiar_.width()) * bityNaPiksel_ + 31) / 32 * 4 * rozmiar_.height();
    }

    WynikDekodowania dekoduj(const QString &sciezka, const QRect &wycinek, QSize docelowy) const override
    {
        QImageReader czytnik(sciezka);
        // No orientation transform, so the decoded pixels stand as the file stores them, matching
        // the region's file-pixel coordinates.
        czytnik.setAutoTransform(false);
        const QImage calosc = czytnik.read();
        const QRect czesc = wycinek & calosc.rect();
        if (calosc.isNull() || czesc.isEmpty())
            return {{}, nieczytelny(sciezka)};
        WierszeObrazu wiersze(calosc);
        QImage obraz;
        if (!CzytajWiersze(wiersze, QRectF(czesc), docelowy.boundedTo(czesc.size()), obraz))
            return {{}, nieczytelny(sciezka)};
        return {obraz, {}};
    }

private:
    int bityNaPiksel_;
    qint64 najmniejszaDlugosc_;
};

} // namespace

std::shared_ptr<const PlanDekodowania> UtworzPlanDekodowania(const NaglowekZdjecia &n, QIODevice &plik,
                                                             const QByteArray &poczatek, int bityNaPiksel)
{
    const QSize rozmiar = n.rozmiar;
    if (n.format == "jpeg")
        return PlanJpeg(plik, rozmiar);
    if (n.format == "png")
        return PlanPng(poczatek, rozmiar);
    if (n.format == "gif") {
        // The GIF is read here only for its screen size and interlace memory; the plan keeps just
        // the number.
        const CzytnikGif gif(plik);
        return std::make_shared<PlanGifu>(rozmiar, gif);
    }
    if (n.format == "pbm" || n.format == "pgm" || n.format == "ppm") {
        const CzytnikPnm pnm(plik);
        // A PNM the reader cannot take row by row falls through to PlanCalosci; one of another
        // size gets no plan.
        if (pnm.wierszami())
            return QSize(pnm.szerokosc(), pnm.wysokosc()) == rozmiar
                ? std::make_shared<PlanPnm>(rozmiar, n.format, pnm.najmniejszaDlugosc())
                : nullptr;
    }
    if (n.format == "bmp") {
        // A BMP the reader takes has the header read here too; rows that are
        // not plain (run-length coded) are decoded whole.
        if (const std::optional<NaglowekBmp> bmp = NaglowekBmp::czytaj(poczatek)) {
            if (bmp->rozmiar() != rozmiar)
                return nullptr;
            if (bmp->wierszami())
                return PlanBmp(*bmp);
            return std::make_shared<PlanCalosci>(rozmiar, n.format, bityNaPiksel, bmp->najmniejszaDlugosc());
        }
    }
    // A least length of 0 means no length check is asked of the file.
    return std::make_shared<PlanCalosci>(rozmiar, n.format, bityNaPiksel, 0);
}

WynikDekodowania DekodujZdjecie(const QString &sciezka, const NaglowekZdjecia &n, const QRect &wycinek, QSize docelowy)
{
    // Counted before the plan check, so failed decodes are counted too.
    ++liczbaDekodowan;
    if (!n.plan)
        return {{}, Wynik::Blad(QStringLiteral("TXT_ZDJECIE_NIECZYTELNE"), sciezka)};
    const qint64 pamiec = n.plan->pamiec();
    WynikDekodowania wynik;
    {
        const std::optional<BudzetDekodowania::Rezerwacja> rezerwacja = BudzetDekodowania::zarezerwuj(pamiec);
        if (!rezerwacja)
            return {{}, n.plan->ponadPamiec()};
        wynik = n.plan->dekoduj(sciezka, wycinek, docelowy);
    }
    // The threshold compares the reserved estimate, not the memory actually used.
    if (pamiec >= DuzeDekodowanie)
        malloc_trim(0);
    return wynik;
}

qint64 LiczbaDekodowanZdjec()
{
    return liczbaDekodowan;
}
