#include "charts/NaglowekBmp.h"

#include <QtEndian>

#include <limits>

namespace {

constexpr int NaglowekPliku = 14;
constexpr int Informacja = 40;  // the fields every header the reader takes starts with
constexpr int Os2 = 64;
constexpr int Wersja4 = 108;
constexpr int Wersja5 = 124;

constexpr quint32 BezKompresji = 0, Rle8 = 1, Rle4 = 2, PolaBitowe = 3;

// Run-length rows: a pair of bytes gives at most 255 pixels, and a run ends
// at its row's end.
constexpr qint64 NajwiecejPikseliPary = 255;

quint32 slowo32(const QByteArray &d, qsizetype i)
{
    return qFromLittleEndian<quint32>(d.constData() + i);
}

int slowo16(const QByteArray &d, qsizetype i)
{
    return qFromLittleEndian<quint16>(d.constData() + i);
}

} // namespace

// A colour mask as the reader takes it: the lowest set bit is the shift,
// and the value is scaled by 256 over the mask's range (no repetition of
// bits); a mask of every bit it cannot take.
std::optional<NaglowekBmp::Maska> NaglowekBmp::maska(quint32 m)
{
    Maska k;
    k.maska = m;
    while (m && !(m & 1)) {
        ++k.przesuniecie;
        m >>= 1;
    }
    if (m == std::numeric_limits<quint32>::max())
        return std::nullopt;
    k.skala = int(256 / (m + 1));
    return k;
}

std::optional<NaglowekBmp> NaglowekBmp::czytaj(const QByteArray &d)
{
    if (d.size() < NaglowekPliku + Informacja || !d.startsWith("BM"))
        return std::nullopt;
    const quint32 rozmiarNaglowka = slowo32(d, 14);
    if (rozmiarNaglowka != Informacja && rozmiarNaglowka != Os2 && rozmiarNaglowka != Wersja4
        && rozmiarNaglowka != Wersja5)
        return std::nullopt;
    NaglowekBmp b;
    b.szerokosc_ = qint32(slowo32(d, 18));
    const qint32 wysokosc = qint32(slowo32(d, 22));
    b.bity_ = slowo16(d, 28);
    b.kompresja_ = slowo32(d, 30);
    b.dpmPionowe_ = qint32(slowo32(d, 42));
    const quint32 kolory = slowo32(d, 46);
    const int bity = b.bity_;
    const bool znaneBity = bity == 1 || bity == 4 || bity == 8 || bity == 16 || bity == 24 || bity == 32;
    const quint32 k = b.kompresja_;
    const bool znanaKompresja = k == BezKompresji || (bity == 4 && k == Rle4) || (bity == 8 && k == Rle8)
        || ((bity == 16 || bity == 32) && k == PolaBitowe);
    if (!znaneBity || slowo16(d, 26) != 1 || !znanaKompresja || b.szerokosc_ <= 0 || wysokosc == 0
        || wysokosc == std::numeric_limits<qint32>::min())
        return std::nullopt;
    b.odGory_ = wysokosc < 0;
    b.wysokosc_ = b.odGory_ ? -wysokosc : wysokosc;

    // Masks follow the 40 bytes, inside a version 4 or 5 header, else after it.
    qint64 koniecNaglowka = NaglowekPliku + rozmiarNaglowka;
    const bool maskiWNaglowku = rozmiarNaglowka >= Wersja4;
    if (!maskiWNaglowku && k == PolaBitowe)
        koniecNaglowka += 12;
    if (d.size() < koniecNaglowka)
        return std::nullopt;
    const quint32 bezMasek[3] = {bity == 16 ? 0x7C00u : 0xFF0000u, bity == 16 ? 0x3E0u : 0xFF00u,
                                 bity == 16 ? 0x1Fu : 0xFFu};
    const bool wlasneMaski = k == PolaBitowe;
    // A 32-bit picture with a version 4 or 5 header takes its alpha from the header's mask.
    const quint32 alfa = maskiWNaglowku && (wlasneMaski || bity == 32) ? slowo32(d, 66) : 0;
    const auto r = maska(wlasneMaski ? slowo32(d, 54) : bezMasek[0]);
    const auto g = maska(wlasneMaski ? slowo32(d, 58) : bezMasek[1]);
    const auto n = maska(wlasneMaski ? slowo32(d, 62) : bezMasek[2]);
    const auto a = maska(alfa);
    if (bity >= 16 && (!r || !g || !n || !a))
        return std::nullopt;
    if (bity >= 16) {
        b.czerwony_ = *r, b.zielony_ = *g, b.niebieski_ = *n, b.przezroczystosc_ = *a;
        b.alfa_ = alfa != 0;
    }

    if (bity <= 8) {
        const qint64 ile = kolory ? qint64(kolory) : qint64(1) << bity;
        if (ile > 256)
            return std::nullopt;
        for (qint64 i = 0; i < ile && koniecNaglowka + 4 <= d.size(); ++i, koniecNaglowka += 4) {
            const char *kolor = d.constData() + koniecNaglowka;
            b.paleta_.append(qRgb(uchar(kolor[2]), uchar(kolor[1]), uchar(kolor[0])));
        }
        b.paleta_.resize(256, qRgb(0, 0, 0)); // indexes past the palette are black
    }
    const qint64 odPliku = slowo32(d, 10);
    b.poczatekWierszy_ = std::max(odPliku, koniecNaglowka);
    // Rows said to start inside the header are left to the reader whole.
    b.wierszami_ = (k == BezKompresji || k == PolaBitowe) && odPliku >= koniecNaglowka;
    return b;
}

qint64 NaglowekBmp::najmniejszaDlugosc() const
{
    if (rle()) {
        const qint64 parNaWiersz = (szerokosc_ + NajwiecejPikseliPary - 1) / NajwiecejPikseliPary;
        return poczatekWierszy_ + 2 * parNaWiersz * wysokosc_;
    }
    if (!wierszami_)
        return 0;
    // The last row may lack its padding; a length no file has is as good as any.
    const qint64 wiersz = dlugoscWiersza();
    if (wiersz > (std::numeric_limits<qint64>::max() - poczatekWierszy_) / wysokosc_)
        return std::numeric_limits<qint64>::max();
    return poczatekWierszy_ + wiersz * (wysokosc_ - 1);
}

void NaglowekBmp::wiersz(const uchar *we, QRgb *wy) const
{
    if (bity_ <= 8) {
        const int naBajt = 8 / bity_, maska = (1 << bity_) - 1;
        for (int x = 0; x < szerokosc_; ++x) {
            const int przesuniecie = 8 - bity_ * (x % naBajt + 1);
            wy[x] = paleta_[(we[x / naBajt] >> przesuniecie) & maska];
        }
        return;
    }
    const int bajty = bity_ / 8;
    for (int x = 0; x < szerokosc_; ++x, we += bajty) {
        quint32 c = we[0] | quint32(we[1]) << 8;
        if (bajty > 2)
            c |= quint32(we[2]) << 16;
        if (bajty > 3)
            c |= quint32(we[3]) << 24;
        wy[x] = qRgba(czerwony_.wartosc(c), zielony_.wartosc(c), niebieski_.wartosc(c),
                      alfa_ ? przezroczystosc_.wartosc(c) : 0xFF);
    }
}
