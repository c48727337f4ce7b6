#pragma once

// The last pass over a chart PDF that Qt has drawn, through libqpdf: the
// document information, JPEG pictures put in as their own bytes, one soft
// mask shared by every person photo, subset names for the embedded fonts
// and, with a password, the protection.

#include "charts/NaglowekJpeg.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// A JPEG picture that goes into the file as its own bytes: Qt draws a small
// placeholder (ZastepnikJpeg) where it lies, the last pass puts the bytes in
// the placeholder's place.
struct ObrazJpegPdf
{
    QByteArray jpeg;
    NaglowekJpeg naglowek;
    bool maska = false; ///< takes the shared mask as its soft mask
};

struct WykonczenieDokumentuPdf
{
    QString Tytul;
    QString Autor;
    QString Haslo;           ///< printable ASCII; empty: no protection
    QImage Maska;            ///< the mask picture of person photos; null: none
    QSet<QByteArray> MaskiZdjec; ///< KluczMaski of the soft masks drawn from it
    QList<ObrazJpegPdf> ObrazyJpeg; ///< by the index their placeholders carry
};

/// Returns the placeholder of the JPEG picture with an index: two pixels,
/// to be drawn losslessly (QPainter::LosslessImageRendering).
QImage ZastepnikJpeg(int indeks);

/// Returns the index a placeholder carries, from its size and its RGB bytes
/// as the file holds them; nothing for any other picture.
std::optional<int> IndeksZastepnikaJpeg(int szerokosc, int wysokosc, const QByteArray &rgb);

/// Returns the finished file: title and author set (other information kept);
/// every placeholder of ObrazyJpeg replaced by its JPEG bytes (DCT), with the
/// shared mask where it asks for one; every soft mask whose key is in MaskiZdjec replaced by one flate-compressed
/// copy of Maska; each embedded font subset named with its subset tag; with a
/// password, 128-bit RC4 protection (revision 3) with that password for user
/// and owner, allowing printing (not at high resolution) and extracting
/// content only. Throws std::exception when the input cannot be read.
QByteArray WykonczPdf(const QByteArray &pdf, const WykonczenieDokumentuPdf &wykonczenie);
