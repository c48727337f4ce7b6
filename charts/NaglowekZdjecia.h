#pragma once

// What a picture file says of itself in its first bytes. Photos and group
// pictures are named by projects and data files and may be anything. A
// picture's path is made local once, where it enters (OcenZdjecie), and
// the file is opened once for one parse: its header, read from a bounded
// start of the file, its orientation, its identity and the plan of its
// decode (PlanDekodowania). A picture is decoded only when it declares a
// size no larger than real photos have, its file is no longer than any
// picture of that size can be nor shorter than its data need (a file that
// cannot hold the pixels it declares is incomplete), and its decode can fit
// in the decoding budget, at worst alone.

#include "charts/OrientacjaZdjecia.h"
#include "platform/Wynik.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>

class PlanDekodowania;

struct NaglowekZdjecia
{
    QSize rozmiar;                       // pixels, as declared
    bool jpeg = false;
    std::optional<double> dpiPionowe;    // the vertical resolution the header gives (JPEG, PNG, BMP), unrounded
    QByteArray format;                   // as the image reader names it: "jpeg", "png", "gif"...
    OrientacjaZdjecia orientacja = QImageIOHandler::TransformationNone; // how its pixels turn upright
    QString tozsamosc; // the file told apart from another and from itself rewritten
    std::shared_ptr<const PlanDekodowania> plan; // how it decodes; none when refused before
};

/// The most pixels a photo may declare: a 1200 dpi scan of an A3 page has
/// 278 million, the largest camera pictures about 100 million.
inline constexpr qint64 NajwiecejPikseliZdjecia = 300'000'000;

/// A picture file judged before decoding: its local path, its header and
/// the reason it may not be decoded (a language-table key and the size it
/// declares, or the file).
struct OcenaZdjecia
{
    QString sciezka;
    std::optional<NaglowekZdjecia> naglowek;
    Wynik wynik;
};

/// Judges the picture at the stored path `plik`: the file exists, its
/// header, read from at most its first megabyte, declares a size of at most
/// NajwiecejPikseliZdjecia pixels, the file is no longer than a picture of
/// that size can be, nor shorter than the least its plan needs, and the
/// plan's memory fits in the whole decoding budget (BudzetDekodowania).
OcenaZdjecia OcenZdjecie(const QString &plik);

/// Returns the header OcenZdjecie reads; nothing when no size is declared.
std::optional<NaglowekZdjecia> CzytajNaglowekZdjecia(const QString &plik);

/// Whether OcenZdjecie lets the picture be decoded.
bool ZdjecieDoDekodowania(const QString &plik);
