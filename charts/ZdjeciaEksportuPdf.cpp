/*
 * Manages the pictures of one PDF export, keyed by each file's local path. otworz opens one region
 * per clip and records the file's failure reason, and jpeg decides once per file whether its own
 * JPEG bytes can be embedded. Pictures to place are queued with zamow, which deduplicates by
 * region and pixel size. dekoduj handles only the orders past obrazy_'s current size, so it can
 * run again after more orders. ObrazDlaPdf turns each decoded picture into JPEG bytes when fully
 * opaque, else keeps the image.
 */
#include "charts/ZdjeciaEksportuPdf.h"

#include "platform/KnownFolders.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <set>

namespace {

// A JPEG's frame header follows its metadata segments: nearly always
// within the first 64 KiB, and the program looks no further than the
// first megabyte for any picture's header.
constexpr qint64 PoczatekJpeg = 64 * 1024;
constexpr qint64 NajdluzszyNaglowekJpeg = 1024 * 1024;

std::optional<ObrazJpegPdf> jpegZPliku(const QString &sciezka)
{
    // An empty path from Stan ends the judgement with no JPEG before anything is read.
    const PlikJpegPdf stan = PlikJpegPdf::Stan(sciezka);
    QFile f(sciezka);
    if (stan.sciezka.isEmpty() || !f.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Two bytes tell any other picture; nothing more of it is read here.
    QByteArray poczatek = f.read(2);
    if (poczatek != QByteArrayLiteral("\xFF\xD8"))
        return std::nullopt;
    poczatek += f.read(PoczatekJpeg - poczatek.size());
    std::optional<NaglowekJpeg> naglowek = CzytajNaglowekJpeg(poczatek);
    // The longer read happens only when the first filled all 64 KiB; a shorter file has already
    // given every byte it has.
    if (!naglowek && poczatek.size() == PoczatekJpeg) {
        poczatek += f.read(NajdluzszyNaglowekJpeg - poczatek.size());
        naglowek = CzytajNaglowekJpeg(poczatek);
    }
    if (!naglowek)
        return std::nullopt;
    ObrazJpegPdf obraz;
    obraz.plik = stan;
    obraz.naglowek = *naglowek;
    return obraz;
}

bool nieprzezroczysty(const QImage &obraz)
{
    // A format without alpha counts as opaque at once; otherwise every pixel is scanned in ARGB32
    // and the first alpha below 255 ends the scan.
    if (!obraz.hasAlphaChannel())
        return true;
    const QImage argb = obraz.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *wiersz = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(wiersz[x]) != 255)
                return false;
    }
    return true;
}

} // namespace

ObrazDoPdf ObrazDlaPdf(const QImage &obraz)
{
    ObrazDoPdf wynik;
    if (obraz.isNull())
        return wynik;
    if (nieprzezroczysty(obraz)) {
        // A grey picture (old photographs, document scans) keeps one component.
        const QImage doZapisu = obraz.convertToFormat(obraz.isGrayscale() ? QImage::Format_Grayscale8
                                                                          : QImage::Format_RGB32);
        QBuffer bufor(&wynik.jpeg);
        bufor.open(QIODevice::WriteOnly);
        QImageWriter zapis(&bufor, "jpeg");
        zapis.setQuality(JakoscJpegPdf);
        // The encoded bytes are kept only when their parsed header reports the source's size; a
        // failed write or a mismatch clears them below.
        const std::optional<NaglowekJpeg> naglowek = zapis.write(doZapisu) ? CzytajNaglowekJpeg(wynik.jpeg)
                                                                            : std::nullopt;
        if (naglowek && naglowek->rozmiar == obraz.size()) {
            wynik.naglowek = *naglowek;
            return wynik;
        }
        wynik.jpeg.clear();
    }
    // Pictures with transparency, and opaque ones whose encoding was rejected, are returned as the
    // image itself with empty jpeg.
    wynik.obraz = obraz;
    return wynik;
}

ZdjeciaEksportuPdf::Plik &ZdjeciaEksportuPdf::plik(const QString &plik)
{
    // Paths that localPath maps alike share one entry; operator[] creates a default entry on first
    // use.
    return pliki_[KnownFolders::localPath(plik)];
}

const ZdjecieDoRysowania *ZdjeciaEksportuPdf::otworz(const QString &sciezka, const std::optional<Q_Wycinek> &wycinek)
{
    Plik &p = plik(sciezka);
    // A file already known to fail returns null at once; a new entry's default Wynik counts as
    // success, as powod shows for unknown files.
    if (!p.powod)
        return nullptr;
    std::optional<std::tuple<int, int, int, int>> klucz;
    if (wycinek)
        klucz = std::tuple(wycinek->Left, wycinek->Top, wycinek->Right, wycinek->Bottom);
    // No clip uses the nullopt key, so the whole picture is one region per file and each distinct
    // clip rectangle another.
    std::unique_ptr<ZdjecieDoRysowania> &zdjecie = p.regiony[klucz];
    if (!zdjecie) {
        zdjecie = std::make_unique<ZdjecieDoRysowania>(sciezka, wycinek);
        // The newest region's reason replaces the file's, so one failing clip makes later otworz
        // calls on that file return null.
        p.powod = zdjecie->powod();
    }
    return p.powod ? zdjecie.get() : nullptr;
}

Wynik ZdjeciaEksportuPdf::powod(const QString &sciezka) const
{
    const auto it = pliki_.find(KnownFolders::localPath(sciezka));
    return it == pliki_.end() ? Wynik() : it->second.powod;
}

std::optional<ObrazJpegPdf> ZdjeciaEksportuPdf::jpeg(const QString &sciezka)
{
    Plik &p = plik(sciezka);
    // The outer optional marks whether jpegZPliku ran and the inner holds its answer, so a
    // non-JPEG file is not read again.
    if (!p.jpeg)
        p.jpeg = jpegZPliku(KnownFolders::localPath(sciezka));
    return *p.jpeg;
}

int ZdjeciaEksportuPdf::zamow(const QString &plik, const ZdjecieDoRysowania *zdjecie, QSize piksele)
{
    // A linear search reuses the order for the same region and size, so frames sharing both share
    // one decoded picture.
    for (qsizetype i = 0; i < zamowienia_.size(); ++i)
        if (zamowienia_[i].zdjecie == zdjecie && zamowienia_[i].piksele == piksele)
            return int(i);
    zamowienia_.append({zdjecie, plik, piksele});
    return int(zamowienia_.size()) - 1;
}

int ZdjeciaEksportuPdf::liczbaDekodowan() const
{
    std::set<const ZdjecieDoRysowania *> regiony;
    for (qsizetype i = obrazy_.size(); i < zamowienia_.size(); ++i)
        regiony.insert(zamowienia_[i].zdjecie);
    return int(regiony.size());
}

void ZdjeciaEksportuPdf::dekoduj(const std::function<void()> &poDekodowaniu)
{
    // The orders of each region, the region decoded at the largest of them.
    std::map<const ZdjecieDoRysowania *, QList<int>> regiony;
    for (int i = int(obrazy_.size()); i < zamowienia_.size(); ++i)
        regiony[zamowienia_[i].zdjecie].append(i);
    // Resized before any task starts so the raw pointers taken next stay valid; each task writes
    // only its own region's slots.
    obrazy_.resize(zamowienia_.size());
    ObrazDoPdf *obrazy = obrazy_.data();
    const Zamowienie *zamowienia = zamowienia_.constData();

    // A local pool, so waitForDone below finishes every task before the lists are read again.
    QThreadPool pula;
    pula.setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
    QSemaphore gotowe;
    for (const auto &[zdjecie, numery] : regiony) {
        pula.start([zdjecie, numery, obrazy, zamowienia, &gotowe] {
            // The widest order sets the decode size: orders of 200x150 and 800x600 decode once at
            // 800x600, and the smaller is scaled from it.
            QSize najwiekszy;
            for (const int n : numery)
                if (zamowienia[n].piksele.width() > najwiekszy.width())
                    najwiekszy = zamowienia[n].piksele;
            const QImage caly = zdjecie->obraz(najwiekszy);
            for (const int n : numery) {
                const QSize piksele = zamowienia[n].piksele;
                // An order at least as wide as the decode takes it unscaled; a null decode yields
                // an ObrazDoPdf with both parts empty.
                obrazy[n] = ObrazDlaPdf(caly.isNull() || caly.width() <= piksele.width()
                                            ? caly
                                            : caly.scaled(piksele, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            }
            gotowe.release();
        });
    }
    // One acquire per region, so the callback runs on this thread once for each finished region,
    // in completion order.
    for (std::size_t i = 0; i < regiony.size(); ++i) {
        gotowe.acquire();
        if (poDekodowaniu)
            poDekodowaniu();
    }
    pula.waitForDone();
    // A region whose first order came out empty fails its file, with the region's own reason when
    // it recorded a failure, else the unreadable-picture key naming the file.
    for (const auto &[zdjecie, numery] : regiony) {
        const ObrazDoPdf &o = obrazy_.at(numery.first());
        if (!o.jpeg.isEmpty() || !o.obraz.isNull())
            continue;
        Plik &p = plik(zamowienia_.at(numery.first()).plik);
        p.powod = zdjecie->powod() ? Wynik::Blad(QStringLiteral("TXT_ZDJECIE_NIECZYTELNE"),
                                                 zamowienia_.at(numery.first()).plik)
                                   : zdjecie->powod();
    }
}
