#include "charts/CzytnikPnm.h"

#include <QRgba64>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <vector>

CzytnikPnm::CzytnikPnm(QIODevice &plik) : plik_(plik)
{
    char poczatek[3];
    if (!plik_.seek(0) || plik_.read(poczatek, 3) != 3 || poczatek[0] != 'P'
        || poczatek[1] < '4' || poczatek[1] > '6' || !std::isspace(uchar(poczatek[2])))
        return;
    const std::optional<int> w = liczba(), h = liczba();
    const std::optional<int> m = poczatek[1] == '4' ? 1 : liczba();
    if (!w || !h || !m || *w <= 0 || *w > 32767 || *h <= 0 || *h > 32767 || *m <= 0 || *m > 0xFFFF)
        return;
    typ_ = poczatek[1];
    szerokosc_ = *w;
    wysokosc_ = *h;
    maksimum_ = *m;
    poczatek_ = plik_.pos();
    const int bajtyProbki = maksimum_ > 255 ? 2 : 1;
    dlugoscWiersza_ = typ_ == '4' ? (szerokosc_ + 7) / 8 : qint64(szerokosc_) * bajtyProbki * (typ_ == '6' ? 3 : 1);
}

// A decimal number after blanks and comments, as the reader takes it: the
// character after it is passed over, and a comment starting there with it.
std::optional<int> CzytnikPnm::liczba()
{
    const auto pominLinie = [this] {
        char c;
        while (plik_.getChar(&c) && c != '\n') {
        }
    };
    qint64 wartosc = -1;
    char c;
    while (plik_.getChar(&c)) {
        const bool cyfra = std::isdigit(uchar(c));
        if (wartosc >= 0) {
            if (!cyfra) {
                if (c == '#')
                    pominLinie();
                break;
            }
            wartosc = std::min<qint64>(wartosc * 10 + (c - '0'), 1 << 30);
        } else if (cyfra) {
            wartosc = c - '0';
        } else if (c == '#') {
            pominLinie();
        } else if (!std::isspace(uchar(c))) {
            break;
        }
    }
    return wartosc < 0 ? std::nullopt : std::optional<int>(int(wartosc));
}

// A sample brought from its maximum to 16 bits in the reader's 32-bit
// arithmetic, wrapping round as it does for a sample far above the maximum.
quint16 CzytnikPnm::naSzesnascie(int probka) const
{
    return quint16(std::int32_t(std::uint32_t(probka) * 0xFFFFu) / maksimum_);
}

void CzytnikPnm::wiersz(const uchar *we, QRgb *wy) const
{
    // Samples of 16 bits stand high byte first.
    const auto probka = [this, we](int i) { return maksimum_ > 255 ? we[2 * i] << 8 | we[2 * i + 1] : we[i]; };
    if (typ_ == '4') {
        for (int x = 0; x < szerokosc_; ++x)
            wy[x] = we[x / 8] & (0x80 >> (x % 8)) ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
    } else if (typ_ == '5') {
        for (int x = 0; x < szerokosc_; ++x) {
            // Stored in 8 bits as the reader stores it, a sample above the maximum wrapping round.
            const uchar g = uchar(maksimum_ == 255 ? probka(x) : probka(x) * 255 / maksimum_);
            wy[x] = qRgb(g, g, g);
        }
    } else {
        for (int x = 0; x < szerokosc_; ++x) {
            const int r = probka(3 * x), g = probka(3 * x + 1), b = probka(3 * x + 2);
            if (maksimum_ == 255)
                wy[x] = qRgb(r, g, b);
            else if (maksimum_ == 0xFFFF)
                wy[x] = QRgba64::fromRgba64(quint16(r), quint16(g), quint16(b), 0xFFFF).toArgb32();
            else
                wy[x] = QRgba64::fromRgba64(naSzesnascie(r), naSzesnascie(g), naSzesnascie(b), 0xFFFF).toArgb32();
        }
    }
}

bool CzytnikPnm::czytaj(int y, QRgb *wiersz)
{
    if (!typ_ || y < 0 || y >= wysokosc_)
        return false;
    if (y != nastepny_ && !plik_.seek(poczatek_ + dlugoscWiersza_ * y))
        return false;
    surowy_.resize(std::size_t(dlugoscWiersza_));
    if (plik_.read(reinterpret_cast<char *>(surowy_.data()), dlugoscWiersza_) != dlugoscWiersza_)
        return false;
    nastepny_ = y + 1;
    this->wiersz(surowy_.data(), wiersz);
    return true;
}
