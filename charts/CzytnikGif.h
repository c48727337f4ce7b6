#pragma once

// The first picture of a GIF file, read row by row as the image reader shows
// it: the logical screen, the picture's pixels at its place on it and what
// the reader fills around them, also for data that end early or go wrong.
// It holds a row of indices and two rows of pixels; an interlaced picture,
// whose rows come in four passes, holds its indices whole (a byte a pixel)
// for the rows asked for.

#include <QByteArray>
#include <QIODevice>
#include <QRgb>
#include <QSize>

#include <array>
#include <vector>

class SkalerPowierzchniowy;

class CzytnikGif
{
public:
    enum class Stan
    {
        Obraz,       // a picture is shown
        Niepelny,    // the file ends before the picture's data
        Nieczytelny, // no picture the reader shows
    };

    /// Reads the blocks of the open file from its start up to the first picture's data.
    explicit CzytnikGif(QIODevice &plik);

    /// Returns whether the picture's data follow; else why there is no picture.
    Stan stan() const { return stan_; }

    /// Returns the size of the picture shown: the logical screen.
    QSize rozmiar() const { return ekran_; }

    /// Returns the memory beyond its rows that reading the rows above
    /// `wierszy` holds: an interlaced picture's indices.
    qint64 pamiecPrzeplotu(int wierszy) const;

    /// Reads the picture, passing the rows the scaler needs to it in order;
    /// Stan::Obraz when the picture is shown (also partly, as the reader
    /// shows data that end early), else why not. Once only.
    Stan czytaj(SkalerPowierzchniowy &skaler);

private:
    int bajt();
    bool czytajPola(int od, int ile, int granica = 16);
    bool pominBloki();
    bool czytajPalete(std::vector<QRgb> &paleta, int kolorow);
    Stan czytajNaglowek();
    void ustawKolory(const std::vector<QRgb> &paleta, bool lokalna, int kolorowGlobalnych, int tlo);

    bool bajtDanych(int b);
    void zacznijKody();
    bool kod(int k);
    void wypisz(const uchar *indeksy, int ile);
    void zapisz(int kolumna, const uchar *indeksy, int ile);
    void nastepnyWiersz();
    void powiel(int wierszy);
    void wyslij(int y, const uchar *indeksy, int zasieg);
    void wyslijPuste(int doWiersza);
    void zakoncz();

    QIODevice &plik_;
    QByteArray bufor_;
    qsizetype wBuforze_ = 0;
    qint64 poczatekBufora_ = 0;
    Stan stan_ = Stan::Nieczytelny;
    // The last header fields read, in the places the reader keeps them: a
    // graphic control block shorter than its four bytes takes the rest from here.
    std::array<uchar, 16> pola_{};

    QSize ekran_;
    int lewo_ = 0, gora_ = 0, szerokosc_ = 0, wysokosc_ = 0;
    int szerokoscZapisu_ = 0; // columns of the screen the picture's rows reach
    bool przeplot_ = false;
    int przezroczysty_ = -1;
    int rozmiarLzw_ = 0;
    std::array<QRgb, 256> kolory_{};
    QRgb tlo_ = 0; // the screen where the picture does not write

    // The place of the next pixel, as the reader moves it.
    int x_ = 0, y_ = 0, przebieg_ = 0, dol_ = 0, prawo_ = 0;
    bool poza_ = false;
    bool koniec_ = false; // no later pixel can land on the screen

    // Codes.
    quint32 akumulator_ = 0;
    int bity_ = 0;
    bool koniecKodow_ = false;
    int rozmiarKodu_ = 0, czyszczenie_ = 0, nastepnyKod_ = 0, granica_ = 0;
    int pierwszy_ = 0, poprzedni_ = 0;
    bool potrzebaPierwszego_ = true;
    std::vector<quint16> przedrostki_, przyrostki_;
    std::vector<uchar> stos_;

    // Rows.
    SkalerPowierzchniowy *skaler_ = nullptr;
    int nastepnyDoWyslania_ = 0;
    int koniecWierszy_ = 0;          // rows after this are not needed
    std::vector<uchar> indeksy_;     // the row being read; interlaced: rows from gora_ to koniecWierszy_
    std::vector<quint16> zasiegi_;   // how far each held row is written
    std::vector<QRgb> piksele_, tloWiersza_;
};
