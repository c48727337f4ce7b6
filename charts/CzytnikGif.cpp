#include "charts/CzytnikGif.h"

#include "charts/SkalerPowierzchniowy.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// What the reader gives an index past the colour table, and the mask that
// makes the transparent index transparent.
constexpr QRgb PozaPaleta = 0x00FFFFFF;
constexpr int NajwiecejKodow = 4096;
constexpr int NajwiekszyRozmiarLzw = 12;
// A string of codes longer than this is a loop in a broken table.
constexpr int DlugoscStosu = 2 * NajwiecejKodow;
// The reader takes the file in pieces of this size; a fault in the data
// still shows what came before it only while in the file's last piece.
constexpr qint64 PorcjaCzytnika = 4096;

int slowo(const std::array<uchar, 16> &p, int i)
{
    return p[i] | p[i + 1] << 8;
}

} // namespace

CzytnikGif::CzytnikGif(QIODevice &plik) : plik_(plik)
{
    if (plik_.seek(0))
        stan_ = czytajNaglowek();
}

int CzytnikGif::bajt()
{
    if (wBuforze_ == bufor_.size()) {
        poczatekBufora_ += bufor_.size();
        bufor_ = plik_.read(64 * 1024);
        wBuforze_ = 0;
        if (bufor_.isEmpty())
            return -1;
    }
    return uchar(bufor_[wBuforze_++]);
}

// Reads `ile` bytes into the fields from `od`, keeping those before `granica`.
bool CzytnikGif::czytajPola(int od, int ile, int granica)
{
    for (int i = od; i < od + ile; ++i) {
        const int b = bajt();
        if (b < 0)
            return false;
        if (i < granica)
            pola_[i] = uchar(b);
    }
    return true;
}

bool CzytnikGif::pominBloki()
{
    for (;;) {
        const int dlugosc = bajt();
        if (dlugosc <= 0)
            return dlugosc == 0;
        for (int i = 0; i < dlugosc; ++i)
            if (bajt() < 0)
                return false;
    }
}

// Each colour passes through the first three fields.
bool CzytnikGif::czytajPalete(std::vector<QRgb> &paleta, int kolorow)
{
    paleta.assign(kolorow + 1, PozaPaleta);
    for (int i = 0; i < kolorow; ++i) {
        if (!czytajPola(0, 3))
            return false;
        paleta[i] = qRgb(pola_[0], pola_[1], pola_[2]);
    }
    return true;
}

CzytnikGif::Stan CzytnikGif::czytajNaglowek()
{
    if (!czytajPola(0, 6) || !czytajPola(0, 7))
        return Stan::Niepelny;
    ekran_ = QSize(slowo(pola_, 0), slowo(pola_, 2));
    const int kolorowGlobalnych = 2 << (pola_[4] & 7);
    const bool globalna = pola_[4] & 0x80;
    const int tlo = globalna ? pola_[5] : -1;
    std::vector<QRgb> paletaGlobalna;
    if (globalna && !czytajPalete(paletaGlobalna, kolorowGlobalnych))
        return Stan::Niepelny;
    for (;;) {
        if (!czytajPola(0, 1))
            return Stan::Niepelny;
        if (pola_[0] == ',')
            break;
        if (pola_[0] != '!')
            return Stan::Nieczytelny; // the trailer or a stray byte before any picture
        const int etykieta = bajt();
        if (etykieta < 0)
            return Stan::Niepelny;
        if (etykieta == 0xF9) {
            // Graphic control: the block's length, then flags and, fourth, the transparent index.
            if (!czytajPola(0, 1) || !czytajPola(1, pola_[0], 5))
                return Stan::Niepelny;
            przezroczysty_ = pola_[1] & 1 ? pola_[4] : -1;
        } else if (etykieta == 0xFF) {
            if (!czytajPola(0, 1) || !czytajPola(1, pola_[0], 11))
                return Stan::Niepelny;
            // The looping block's first bytes pass through the fields too.
            if (std::memcmp(pola_.data() + 1, "NETSCAPE", 8) == 0) {
                const int dlugosc = bajt();
                if (dlugosc < 0)
                    return Stan::Niepelny;
                if (dlugosc == 0)
                    continue;
                if (!czytajPola(0, dlugosc, 3))
                    return Stan::Niepelny;
            }
        }
        if (!pominBloki())
            return Stan::Niepelny;
    }
    if (!czytajPola(1, 9))
        return Stan::Niepelny;
    lewo_ = slowo(pola_, 1);
    gora_ = slowo(pola_, 3);
    szerokosc_ = slowo(pola_, 5);
    wysokosc_ = slowo(pola_, 7);
    const int flagi = pola_[9];
    // A screen of no size is the picture's; the reader's doubt of screens ten
    // times the picture starts above what 16 bits hold.
    if (ekran_.width() == 0)
        ekran_.setWidth(lewo_ + szerokosc_);
    if (ekran_.height() == 0)
        ekran_.setHeight(gora_ + wysokosc_);
    if (ekran_.isEmpty())
        return Stan::Nieczytelny;
    przeplot_ = flagi & 0x40;
    std::vector<QRgb> paletaLokalna;
    if (flagi & 0x80 && !czytajPalete(paletaLokalna, 2 << (flagi & 7)))
        return Stan::Niepelny;
    const int lzw = bajt();
    if (lzw < 0)
        return Stan::Niepelny;
    if (lzw > NajwiekszyRozmiarLzw)
        return Stan::Nieczytelny;
    rozmiarLzw_ = lzw;
    ustawKolory(flagi & 0x80 ? paletaLokalna : paletaGlobalna, flagi & 0x80, kolorowGlobalnych, tlo);
    return Stan::Obraz;
}

// The colour of each index as the reader gives it: past the table's colours
// white and transparent, with no table at all black, the transparent index's
// colour transparent; without a transparent index the picture is opaque.
void CzytnikGif::ustawKolory(const std::vector<QRgb> &paleta, bool lokalna, int kolorowGlobalnych, int tlo)
{
    const int kolorow = paleta.empty() ? kolorowGlobalnych : int(paleta.size()) - 1;
    const QRgb krycie = przezroczysty_ < 0 ? 0xFF000000 : 0;
    const auto kolor = [&](int i, bool bezPalety) {
        QRgb k = i > kolorow ? PozaPaleta : i == kolorow ? paleta.empty() ? 0 : PozaPaleta : bezPalety ? 0 : paleta[i];
        if (i == przezroczysty_)
            k &= PozaPaleta;
        return k | krycie;
    };
    for (int i = 0; i < 256; ++i)
        kolory_[i] = kolor(i, paleta.empty());
    // A picture that does not cover the screen has the screen filled with its
    // transparent colour, else the background colour; the reader fills before
    // it reads a local table, whose colours are black then.
    const bool calyEkran = lewo_ == 0 && gora_ == 0 && szerokosc_ >= ekran_.width() && wysokosc_ >= ekran_.height();
    const int wypelnienie = przezroczysty_ >= 0 ? przezroczysty_ : tlo;
    tlo_ = calyEkran || wypelnienie < 0 ? krycie : kolor(wypelnienie, paleta.empty() || lokalna);
}

qint64 CzytnikGif::pamiecPrzeplotu(int wierszy) const
{
    if (stan_ != Stan::Obraz || !przeplot_ || lewo_ >= ekran_.width())
        return 0;
    const qint64 kolumn = std::min(std::max(szerokosc_, 1), ekran_.width() - lewo_);
    const qint64 rzedow = std::max(0, std::min(ekran_.height(), wierszy) - gora_);
    return (kolumn + qint64(sizeof(quint16))) * rzedow;
}

CzytnikGif::Stan CzytnikGif::czytaj(SkalerPowierzchniowy &skaler)
{
    if (stan_ != Stan::Obraz)
        return stan_;
    stan_ = Stan::Nieczytelny;
    skaler_ = &skaler;
    koniecWierszy_ = std::min(ekran_.height(), skaler.zaOstatnimWierszem());
    szerokoscZapisu_ = lewo_ < ekran_.width() ? std::min(std::max(szerokosc_, 1), ekran_.width() - lewo_) : 0;
    tloWiersza_.assign(ekran_.width(), tlo_);
    piksele_ = tloWiersza_;
    const int rzedow = przeplot_ ? std::max(0, koniecWierszy_ - gora_) : 1;
    indeksy_.assign(std::size_t(szerokoscZapisu_) * rzedow, 0);
    zasiegi_.assign(rzedow, 0);
    x_ = lewo_;
    y_ = gora_;
    przebieg_ = przeplot_ ? 1 : 0;
    dol_ = std::max(0, std::min(gora_ + wysokosc_, ekran_.height()) - 1);
    prawo_ = std::max(0, std::min(lewo_ + szerokosc_, ekran_.width()) - 1);
    poza_ = koniec_ = lewo_ >= ekran_.width() || y_ >= ekran_.height();
    zacznijKody();

    // The reader shows what it has once a byte of the data is taken, and
    // whatever it drew once the picture's blocks end.
    bool przeczytano = false;
    bool cale = false;
    while (!(koniec_ && przeczytano)) {
        const int dlugosc = bajt();
        if (dlugosc <= 0) {
            cale = dlugosc == 0;
            break;
        }
        int i = 0;
        for (; i < dlugosc && !(koniec_ && przeczytano); ++i) {
            const int b = bajt();
            if (b < 0)
                break;
            if (!bajtDanych(b)) {
                const qint64 miejsce = poczatekBufora_ + wBuforze_ - 1;
                if (!przeczytano || (miejsce / PorcjaCzytnika + 1) * PorcjaCzytnika < plik_.size())
                    return stan_;
                koniec_ = true;
            }
            przeczytano = true;
        }
        if (i < dlugosc && !koniec_)
            break; // the file ends
    }
    if (!przeczytano && !cale)
        return stan_ = Stan::Niepelny;
    zakoncz();
    return stan_ = Stan::Obraz;
}

void CzytnikGif::zacznijKody()
{
    rozmiarKodu_ = rozmiarLzw_ + 1;
    czyszczenie_ = 1 << rozmiarLzw_;
    granica_ = 2 * czyszczenie_;
    nastepnyKod_ = czyszczenie_ + 2;
    przedrostki_.assign(NajwiecejKodow, 0);
    przyrostki_.assign(NajwiecejKodow, 0);
    for (int i = 0; i < czyszczenie_; ++i)
        przyrostki_[i] = quint16(i);
    stos_.resize(DlugoscStosu);
}

// Codes are taken lowest bits first; after the end code the data are passed over.
bool CzytnikGif::bajtDanych(int b)
{
    if (koniecKodow_)
        return true;
    akumulator_ |= quint32(b) << bity_;
    bity_ += 8;
    while (bity_ >= rozmiarKodu_ && !koniecKodow_ && !koniec_) {
        const int k = int(akumulator_ & ((1u << rozmiarKodu_) - 1));
        bity_ -= rozmiarKodu_;
        akumulator_ >>= rozmiarKodu_;
        if (!kod(k))
            return false;
    }
    return true;
}

// One code: a table reset, the end, or a string of indices. A code past the
// table repeats the previous string and its first index, as the reader takes
// it; a string that leads past the table or round in a loop is a fault.
bool CzytnikGif::kod(int k)
{
    if (k == czyszczenie_) {
        if (!potrzebaPierwszego_) {
            rozmiarKodu_ = rozmiarLzw_ + 1;
            granica_ = 2 * czyszczenie_;
            nastepnyKod_ = czyszczenie_ + 2;
        }
        potrzebaPierwszego_ = true;
        return true;
    }
    if (k == czyszczenie_ + 1) {
        koniecKodow_ = true;
        return true;
    }
    if (potrzebaPierwszego_) {
        pierwszy_ = poprzedni_ = k;
        potrzebaPierwszego_ = false;
        const uchar indeks = uchar(k);
        wypisz(&indeks, 1);
        return true;
    }
    const int wejscie = k;
    int wierzch = DlugoscStosu; // the string is built from its end
    if (k >= nastepnyKod_) {
        stos_[--wierzch] = uchar(pierwszy_);
        k = poprzedni_;
    }
    while (k >= czyszczenie_ + 2) {
        if (k >= nastepnyKod_ || k == przedrostki_[k] || wierzch == 1)
            return false;
        stos_[--wierzch] = uchar(przyrostki_[k]);
        k = przedrostki_[k];
    }
    if (k >= NajwiecejKodow)
        return false;
    pierwszy_ = przyrostki_[k];
    stos_[--wierzch] = uchar(pierwszy_);
    if (nastepnyKod_ < NajwiecejKodow) {
        przedrostki_[nastepnyKod_] = quint16(poprzedni_);
        przyrostki_[nastepnyKod_] = quint16(pierwszy_);
        if (++nastepnyKod_ >= granica_ && granica_ < NajwiecejKodow) {
            granica_ *= 2;
            ++rozmiarKodu_;
        }
    }
    poprzedni_ = wejscie;
    wypisz(stos_.data() + wierzch, DlugoscStosu - wierzch);
    return true;
}

// Pixels go left to right along the picture's row; those past the screen's
// right edge are dropped, and a row past its bottom ends the picture.
void CzytnikGif::wypisz(const uchar *indeksy, int ile)
{
    while (ile > 0 && !koniec_) {
        const int doKonca = std::max(1, lewo_ + szerokosc_ - x_);
        const int n = std::min(ile, doKonca);
        if (!poza_)
            zapisz(x_ - lewo_, indeksy, std::min(n, ekran_.width() - x_));
        x_ += n;
        indeksy += n;
        ile -= n;
        poza_ = poza_ || x_ >= ekran_.width();
        if (n < doKonca)
            continue;
        x_ = lewo_;
        poza_ = y_ >= ekran_.height();
        if (!poza_)
            nastepnyWiersz();
        koniec_ = poza_;
    }
}

void CzytnikGif::zapisz(int kolumna, const uchar *indeksy, int ile)
{
    std::size_t rzad = 0;
    if (przeplot_) {
        if (y_ >= koniecWierszy_)
            return;
        rzad = std::size_t(y_ - gora_);
    }
    std::memcpy(indeksy_.data() + rzad * szerokoscZapisu_ + kolumna, indeksy, ile);
    zasiegi_[rzad] = quint16(std::max<int>(zasiegi_[rzad], kolumna + ile));
}

// The next row as the reader moves to it: one down; interlaced, the four
// passes (every 8th row from 0, every 8th from 4, every 4th from 2, every
// 2nd from 1), a row copied down over the rows its pass skips while the
// picture has no transparent index, and the reader's way with pictures of
// fewer than 5 rows: past the picture's bottom the first of the next starts
// that lies inside it, else the last.
void CzytnikGif::nastepnyWiersz()
{
    struct Przebieg
    {
        int powielen;
        int krok;
        std::array<std::pair<int, int>, 3> dalej; // pass and first row; pass -1: none
    };
    static constexpr std::array<Przebieg, 5> Przebiegi{{
        {0, 1, {{{-1, 0}, {-1, 0}, {-1, 0}}}},
        {7, 8, {{{2, 4}, {2, 2}, {0, 1}}}},
        {3, 8, {{{3, 2}, {3, 1}, {-1, 0}}}},
        {1, 4, {{{4, 1}, {-1, 0}, {-1, 0}}}},
        {0, 2, {{{-1, 0}, {-1, 0}, {-1, 0}}}},
    }};
    const Przebieg &p = Przebiegi[przebieg_];
    if (!przeplot_) {
        wyslij(y_, indeksy_.data(), zasiegi_[0]);
        zasiegi_[0] = 0;
    }
    powiel(p.powielen);
    y_ += p.krok;
    if (y_ > dol_) {
        for (const auto &[przebieg, od] : p.dalej) {
            if (przebieg < 0)
                break;
            przebieg_ = przebieg;
            y_ = gora_ + od;
            if (y_ <= dol_)
                break;
        }
    }
    poza_ = y_ >= ekran_.height();
}

void CzytnikGif::powiel(int wierszy)
{
    if (wierszy == 0 || przezroczysty_ >= 0 || y_ >= koniecWierszy_)
        return;
    const int kolumn = prawo_ - lewo_ + 1;
    const std::size_t z = std::size_t(y_ - gora_);
    for (int i = 1; i <= std::min(wierszy, dol_ - y_) && y_ + i < koniecWierszy_; ++i) {
        const std::size_t do_ = z + i;
        std::memcpy(indeksy_.data() + do_ * szerokoscZapisu_, indeksy_.data() + z * szerokoscZapisu_, kolumn);
        zasiegi_[do_] = quint16(std::max<int>(zasiegi_[do_], kolumn));
    }
}

// Row y to the scaler (the rows before it empty): the picture's indices as
// far as written, the screen's fill elsewhere.
void CzytnikGif::wyslij(int y, const uchar *indeksy, int zasieg)
{
    if (y >= koniecWierszy_)
        return;
    wyslijPuste(y);
    if (y >= skaler_->pierwszyWiersz()) {
        QRgb *w = piksele_.data() + lewo_;
        for (int c = 0; c < zasieg; ++c)
            w[c] = kolory_[indeksy[c]];
        std::fill(w + zasieg, w + szerokoscZapisu_, tlo_);
        skaler_->dodajWiersz(y, piksele_.data());
    }
    nastepnyDoWyslania_ = y + 1;
}

void CzytnikGif::wyslijPuste(int doWiersza)
{
    for (int y = std::max(nastepnyDoWyslania_, skaler_->pierwszyWiersz()); y < doWiersza; ++y)
        skaler_->dodajWiersz(y, tloWiersza_.data());
    nastepnyDoWyslania_ = std::max(nastepnyDoWyslania_, doWiersza);
}

void CzytnikGif::zakoncz()
{
    if (!przeplot_) {
        if (zasiegi_[0] > 0 && y_ < ekran_.height())
            wyslij(y_, indeksy_.data(), zasiegi_[0]);
    } else {
        for (int y = std::max(gora_, nastepnyDoWyslania_); y < koniecWierszy_; ++y) {
            const std::size_t rzad = std::size_t(y - gora_);
            wyslij(y, indeksy_.data() + rzad * szerokoscZapisu_, zasiegi_[rzad]);
        }
    }
    wyslijPuste(koniecWierszy_);
}
