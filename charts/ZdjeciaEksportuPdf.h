#pragma once

// The pictures of one PDF export. Each file is judged once however many
// frames show it: its header read once, a file that cannot be drawn
// remembered with its reason, a JPEG a PDF can carry as it is told from its
// first bytes (no other file is read for it). Pictures to be placed decoded
// are ordered first and then decoded together, regions in parallel, each
// region once at the largest size a frame asks for.

#include "charts/NaglowekJpeg.h"
#include "charts/Q_RamkaDane.h"
#include "charts/WykonczeniePdf.h"
#include "charts/ZdjecieDoRysowania.h"
#include "platform/Wynik.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

// JPEG quality of the pictures the export encodes: photos drawn smaller
// than their own resolution and pictures in other formats.
inline constexpr int JakoscJpegPdf = 90;

// A picture decoded for the page: JPEG bytes when it has no transparency
// (encoded once, here), else the picture itself; both empty when it could
// not be decoded.
struct ObrazDoPdf
{
    QByteArray jpeg;
    NaglowekJpeg naglowek;
    QImage obraz;
};

/// Returns the picture for the page: opaque pictures as JPEG bytes
/// (grey ones with one component), pictures with transparency as they are.
ObrazDoPdf ObrazDlaPdf(const QImage &obraz);

class ZdjeciaEksportuPdf
{
public:
    /// Returns the region of the file to draw (the whole picture without a
    /// clip), opened once per file and clip; null when the file cannot be
    /// drawn, for the reason powod gives.
    const ZdjecieDoRysowania *otworz(const QString &plik, const std::optional<Q_Wycinek> &wycinek);

    /// Returns why the file cannot be drawn (success when it can, as far as known).
    Wynik powod(const QString &plik) const;

    /// Returns the file's own JPEG bytes as a PDF can carry them (to be read
    /// when the document is written), when it is such a file; judged from
    /// its first bytes, once per file.
    std::optional<ObrazJpegPdf> jpeg(const QString &plik);

    /// Orders the file's region (from otworz) decoded upright at a pixel
    /// size; returns the order.
    int zamow(const QString &plik, const ZdjecieDoRysowania *zdjecie, QSize piksele);

    /// Returns how many decodes the orders not yet decoded take: one for each region.
    int liczbaDekodowan() const;

    /// Decodes the orders not yet decoded, calling `poDekodowaniu` on this
    /// thread after each region. A region that fails makes its file fail (powod).
    void dekoduj(const std::function<void()> &poDekodowaniu = {});

    /// Returns the picture of an order once decoded.
    const ObrazDoPdf &obraz(int zamowienie) const { return obrazy_.at(zamowienie); }

private:
    struct Plik
    {
        Wynik powod;
        std::optional<std::optional<ObrazJpegPdf>> jpeg; // unset: not yet judged
        std::map<std::optional<std::tuple<int, int, int, int>>, std::unique_ptr<ZdjecieDoRysowania>> regiony;
    };
    struct Zamowienie
    {
        const ZdjecieDoRysowania *zdjecie;
        QString plik;
        QSize piksele;
    };

    Plik &plik(const QString &plik);

    std::map<QString, Plik> pliki_; // by local path
    QList<Zamowienie> zamowienia_;
    QList<ObrazDoPdf> obrazy_;
};
