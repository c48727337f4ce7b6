#pragma once

// The last pass over a chart PDF that Qt has drawn, through libqpdf: the
// document information, JPEG pictures put in as their own bytes, one soft
// mask shared by every person photo, subset names for the embedded fonts
// and, with a password, the protection. The finished file is written as it
// is made: a picture file's bytes are read only when its turn comes.

#include "charts/NaglowekJpeg.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>

class QIODevice;

// A JPEG file as it was when its header was read: the bytes written later
// must be the ones the header described.
struct PlikJpegPdf
{
    QString sciezka; ///< local path
    qint64 dlugosc = 0;
    qint64 urzadzenie = 0, wezel = 0, zmianaNs = 0;

    /// Returns the file as it is now; an empty path when it cannot be read.
    static PlikJpegPdf Stan(const QString &sciezka);
    bool operator==(const PlikJpegPdf &) const = default;
};

// A JPEG picture that goes into the file as its own bytes: Qt draws a small
// placeholder (ZastepnikJpeg) where it lies, the last pass puts the bytes in
// the placeholder's place: `jpeg`, or when that is empty the file's bytes,
// read while the finished file is written.
struct ObrazJpegPdf
{
    QByteArray jpeg;
    PlikJpegPdf plik;
    NaglowekJpeg naglowek;
    bool maska = false; ///< takes the shared mask as its soft mask
};

// Thrown by WykonczPdf when a picture file is gone or has changed since its
// header was read: its bytes would no longer match what the page says of them.
struct ZdjecieZmienionePdf : std::runtime_error
{
    explicit ZdjecieZmienionePdf(const QString &plik)
        : std::runtime_error("picture file changed"), Plik(plik) {}
    QString Plik; ///< the local path
};

struct WykonczenieDokumentuPdf
{
    QString Tytul;
    QString Autor;
    QString Haslo;           ///< printable ASCII; empty: no protection
    QImage Maska;            ///< the mask picture of person photos; null: none
    QSet<QByteArray> MaskiZdjec; ///< KluczMaski of the soft masks drawn from it
    QList<ObrazJpegPdf> ObrazyJpeg; ///< by the index their placeholders carry
    std::function<void()> PoPliku;  ///< called after each picture file's bytes are written
};

/// Returns the placeholder of the JPEG picture with an index: two pixels,
/// to be drawn losslessly (QPainter::LosslessImageRendering).
QImage ZastepnikJpeg(int indeks);

/// Returns the index a placeholder carries, from its size and its RGB bytes
/// as the file holds them; nothing for any other picture.
std::optional<int> IndeksZastepnikaJpeg(int szerokosc, int wysokosc, const QByteArray &rgb);

/// Writes the finished file to `wyjscie`: title and author set (other
/// information kept); every placeholder of ObrazyJpeg replaced by its JPEG
/// bytes (DCT), with the shared mask where it asks for one; every soft mask
/// whose key is in MaskiZdjec replaced by one flate-compressed copy of Maska;
/// each embedded font subset named with its subset tag; with a password,
/// 128-bit RC4 protection (revision 3) with that password for user and owner,
/// allowing printing (not at high resolution) and extracting content only.
/// Throws ZdjecieZmienionePdf for a picture file that changed, and
/// std::exception when the input cannot be read or the output not written.
void WykonczPdf(const QByteArray &pdf, const WykonczenieDokumentuPdf &wykonczenie, QIODevice &wyjscie);
