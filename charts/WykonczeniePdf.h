#pragma once

// The last pass over a chart PDF that Qt has drawn, through libqpdf: the
// document information, one soft mask shared by every person photo, subset
// names for the embedded fonts and, with a password, the protection.

#include <QByteArray>
#include <QImage>
#include <QSet>
#include <QString>

struct WykonczenieDokumentuPdf
{
    QString Tytul;
    QString Autor;
    QString Haslo;           ///< printable ASCII; empty: no protection
    QImage Maska;            ///< the mask picture of person photos; null: none
    QSet<QByteArray> MaskiZdjec; ///< KluczMaski of the soft masks drawn from it
};

/// Returns the finished file: title and author set (other information kept);
/// every soft mask whose key is in MaskiZdjec replaced by one flate-compressed
/// copy of Maska; each embedded font subset named with its subset tag; with a
/// password, 128-bit RC4 protection (revision 3) with that password for user
/// and owner, allowing printing (not at high resolution) and extracting
/// content only. Throws std::exception when the input cannot be read.
QByteArray WykonczPdf(const QByteArray &pdf, const WykonczenieDokumentuPdf &wykonczenie);
