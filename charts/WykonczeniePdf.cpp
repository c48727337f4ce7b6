/*
 * Reopens a PDF that Qt has drawn, in qpdf, and writes it out again finished. WykonczPdf sets the
 * title and author, then walks each page: it swaps JPEG placeholders for the pictures' own bytes,
 * points photo soft masks at one shared mask stream, and copies subset font names into the font
 * dictionaries. Only then does it write the file, encrypted when a password is given. The shared
 * mask stream and the table of pictures already put in persist across pages, so one stream serves
 * every page that shows it. Picture files are read only inside QPDFWriter::write, through
 * BajtyJpeg, which records the path of a file found changed.
 */
#include "charts/WykonczeniePdf.h"

#include "charts/RysownikPdf.h"

#include <qpdf/Buffer.hh>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <QFile>
#include <QHash>
#include <QIODevice>

#include <memory>
#include <string>

#include <sys/stat.h>

namespace {

// The first placeholder pixel says what it is, the second carries the index.
constexpr QRgb ZnakZastepnika = 0xFF4A5047;

// A picture file is copied into the output in pieces of this size.
constexpr qint64 KawalekPliku = 1 << 20;

// Hands qpdf a JPEG picture's bytes when it writes them: from memory, or
// read from the file then, so that no photo file is held whole while the
// document is made. The file must still be the one whose header was read;
// a file that changed is named in `zmieniony` (qpdf passes on only the
// words of what is thrown here).
class BajtyJpeg : public QPDFObjectHandle::StreamDataProvider
{
public:
    BajtyJpeg(ObrazJpegPdf obraz, std::function<void()> poPliku, QString &zmieniony)
        : obraz_(std::move(obraz)), poPliku_(std::move(poPliku)), zmieniony_(zmieniony)
    {
    }

    // qpdf calls this while writing each replaced stream. It uses the in-memory bytes when there
    // are any, else copies the file and then calls PoPliku. finish() must end every call so the
    // pipeline chain is closed.
    void provideStreamData(QPDFObjGen const &, Pipeline *potok) override
    {
        if (!obraz_.jpeg.isEmpty()) {
            potok->write(obraz_.jpeg.constData(), std::size_t(obraz_.jpeg.size()));
        } else {
            kopiujPlik(*potok);
            if (poPliku_)
                poPliku_();
        }
        potok->finish();
    }

private:
    void kopiujPlik(Pipeline &potok) const
    {
        const PlikJpegPdf &p = obraz_.plik;
        QFile plik(p.sciezka);
        // The file is compared with the state recorded when its header was read: path, length,
        // device, inode and modification time. Failing to open it, or any difference, throws
        // before a byte of it is written.
        if (!plik.open(QIODevice::ReadOnly) || PlikJpegPdf::Stan(p.sciezka) != p)
            zmieniony();
        QByteArray kawalek(KawalekPliku, Qt::Uninitialized);
        // Exactly the recorded length is copied, in pieces. For example, a 2.5 MiB file goes as 1
        // MiB, 1 MiB, then 0.5 MiB. A read of 0 or less before that length is reached throws
        // rather than leaving a short stream.
        for (qint64 zostalo = p.dlugosc; zostalo > 0;) {
            const qint64 n = plik.read(kawalek.data(), std::min(zostalo, KawalekPliku));
            if (n <= 0)
                zmieniony();
            potok.write(kawalek.constData(), std::size_t(n));
            zostalo -= n;
        }
    }

    [[noreturn]] void zmieniony() const
    {
        // The path is stored before throwing, because qpdf passes on only the message text.
        // WykonczPdf reads this string after write() fails.
        zmieniony_ = obraz_.plik.sciezka;
        throw ZdjecieZmienionePdf(zmieniony_);
    }

    ObrazJpegPdf obraz_;
    std::function<void()> poPliku_;
    // Refers to WykonczPdf's local string. It is written only while zapis.write() runs.
    QString &zmieniony_;
};

// The end of qpdf's output: the device, failing as it fails.
class DoUrzadzenia : public Pipeline
{
public:
    explicit DoUrzadzenia(QIODevice &urzadzenie) : Pipeline("output", nullptr), urzadzenie_(urzadzenie) {}

    void write(unsigned char const *dane, std::size_t dlugosc) override
    {
        // A short or failed write throws, which stops QPDFWriter::write and reaches the catch in
        // WykonczPdf. Zero-length writes never touch the device.
        if (dlugosc > 0 && urzadzenie_.write(reinterpret_cast<const char *>(dane), qint64(dlugosc)) != qint64(dlugosc))
            throw std::runtime_error(urzadzenie_.errorString().toLocal8Bit().toStdString());
    }

    // The device is neither flushed nor closed here; that is left to the caller.
    void finish() override {}

private:
    QIODevice &urzadzenie_;
};

std::string utf8(const QString &tekst)
{
    return tekst.toStdString();
}

void ustawInformacje(QPDF &pdf, const WykonczenieDokumentuPdf &w)
{
    QPDFObjectHandle trailer = pdf.getTrailer();
    QPDFObjectHandle info = trailer.getKey("/Info");
    // An existing /Info dictionary keeps its other keys. A fresh indirect dictionary is made only
    // when none is there.
    if (!info.isDictionary()) {
        info = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        trailer.replaceKey("/Info", info);
    }
    info.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(utf8(w.Tytul)));
    info.replaceKey("/Author", QPDFObjectHandle::newUnicodeString(utf8(w.Autor)));
}

QPDFObjectHandle obrazMaski(QPDF &pdf, const QImage &maska)
{
    // The mask goes in as 8-bit grey, one byte per pixel, with rows packed without any scan-line
    // padding QImage may hold. This matches the /DeviceGray and /BitsPerComponent 8 set below.
    const QImage szara = maska.convertToFormat(QImage::Format_Grayscale8);
    std::string bajty;
    bajty.reserve(std::size_t(szara.width()) * std::size_t(szara.height()));
    for (int y = 0; y < szara.height(); ++y)
        bajty.append(reinterpret_cast<const char *>(szara.constScanLine(y)), std::size_t(szara.width()));
    QPDFObjectHandle obraz = pdf.newStream(bajty);
    QPDFObjectHandle slownik = obraz.getDict();
    slownik.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
    slownik.replaceKey("/Subtype", QPDFObjectHandle::newName("/Image"));
    slownik.replaceKey("/Width", QPDFObjectHandle::newInteger(szara.width()));
    slownik.replaceKey("/Height", QPDFObjectHandle::newInteger(szara.height()));
    slownik.replaceKey("/ColorSpace", QPDFObjectHandle::newName("/DeviceGray"));
    slownik.replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(8));
    return obraz;
}

QByteArray kluczMaskiWPliku(QPDFObjectHandle maska)
{
    QPDFObjectHandle slownik = maska.getDict();
    if (!slownik.getKey("/Width").isInteger() || !slownik.getKey("/Height").isInteger())
        return {};
    // The key is built from the width, height and decoded samples, so it matches masks drawn from
    // the same picture. A mask without integer dimensions gives an empty key.
    const std::shared_ptr<Buffer> dane = maska.getStreamData(qpdf_dl_generalized);
    const QByteArray alfa = QByteArray::fromRawData(reinterpret_cast<const char *>(dane->getBuffer()),
                                                    qsizetype(dane->getSize()));
    return KluczMaski(slownik.getKey("/Width").getIntValueAsInt(), slownik.getKey("/Height").getIntValueAsInt(),
                      alfa);
}

// Qt writes every person photo with a soft mask of its own; one shared copy
// of the mask picture, stretched by the reader, takes their place.
void wspolnaMaska(QPDF &pdf, QPDFPageObjectHelper &strona, const WykonczenieDokumentuPdf &w, QPDFObjectHandle &wspolna)
{
    for (auto &[nazwa, obraz] : strona.getImages()) {
        QPDFObjectHandle maska = obraz.getDict().getKey("/SMask");
        if (!maska.isStream() || !w.MaskiZdjec.contains(kluczMaskiWPliku(maska)))
            continue;
        // The shared mask is made once, at its first use, then reused on every page by both this
        // function and obrazyJpeg.
        if (!wspolna.isInitialized())
            wspolna = obrazMaski(pdf, w.Maska);
        obraz.getDict().replaceKey("/SMask", wspolna);
    }
}

// Puts each JPEG picture's own bytes in its placeholder's place, with its
// size and colour space; a placeholder of a picture already put in takes
// that picture's stream. A placeholder whose index names no picture stays.
void obrazyJpeg(QPDF &pdf, QPDFPageObjectHelper &strona, const WykonczenieDokumentuPdf &w, QPDFObjectHandle &wspolna,
                QHash<int, QPDFObjectHandle> &wstawione, QString &zmieniony)
{
    QPDFObjectHandle zasoby = strona.getObjectHandle().getKey("/Resources").getKey("/XObject");
    for (auto &[nazwa, obraz] : strona.getImages()) {
        QPDFObjectHandle slownik = obraz.getDict();
        if (!slownik.getKey("/Width").isInteger() || !slownik.getKey("/Height").isInteger())
            continue;
        const int szerokosc = slownik.getKey("/Width").getIntValueAsInt();
        const int wysokosc = slownik.getKey("/Height").getIntValueAsInt();
        // Only a 2×1 picture can be a placeholder. Testing the size first means no other picture's
        // stream is decoded.
        if (ZastepnikJpeg(0).size() != QSize(szerokosc, wysokosc))
            continue;
        const std::shared_ptr<Buffer> dane = obraz.getStreamData(qpdf_dl_generalized);
        const auto indeks = IndeksZastepnikaJpeg(szerokosc, wysokosc,
                                                 QByteArray(reinterpret_cast<const char *>(dane->getBuffer()),
                                                            qsizetype(dane->getSize())));
        // A placeholder whose index is past ObrazyJpeg keeps the two pixels Qt drew.
        if (!indeks || *indeks >= w.ObrazyJpeg.size())
            continue;
        // A later placeholder of the same index has its page resource pointed at the stream
        // already filled, so the JPEG bytes are written once. Without that resource entry, it
        // falls through and gets its own copy.
        if (wstawione.contains(*indeks) && zasoby.isDictionary() && zasoby.hasKey(nazwa)) {
            zasoby.replaceKey(nazwa, wstawione.value(*indeks));
            continue;
        }
        const ObrazJpegPdf &jpeg = w.ObrazyJpeg.at(*indeks);
        // The 2×1 RGB placeholder becomes the JPEG itself: /DCTDecode with no decode parameters.
        // Its size and colour space come from the header, with 1 component giving grey and any
        // other count giving RGB.
        obraz.replaceStreamData(std::make_shared<BajtyJpeg>(jpeg, w.PoPliku, zmieniony),
                                QPDFObjectHandle::newName("/DCTDecode"), QPDFObjectHandle::newNull());
        // Written as they are, in one pass: qpdf would otherwise try to filter them first, and read them twice.
        obraz.setFilterOnWrite(false);
        slownik.replaceKey("/Width", QPDFObjectHandle::newInteger(jpeg.naglowek.rozmiar.width()));
        slownik.replaceKey("/Height", QPDFObjectHandle::newInteger(jpeg.naglowek.rozmiar.height()));
        slownik.replaceKey("/ColorSpace",
                           QPDFObjectHandle::newName(jpeg.naglowek.skladowe == 1 ? "/DeviceGray" : "/DeviceRGB"));
        slownik.replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(8));
        // The placeholder's own soft mask is dropped. A mask is set again only when the picture
        // asks for one and Maska is not null.
        slownik.removeKey("/SMask");
        if (jpeg.maska && !w.Maska.isNull()) {
            if (!wspolna.isInitialized())
                wspolna = obrazMaski(pdf, w.Maska);
            slownik.replaceKey("/SMask", wspolna);
        }
        wstawione.insert(*indeks, obraz);
    }
}

// A font subset's descriptor carries the tag ("ABCDEF+Name"); the font
// dictionaries get the same name, as readers expect of a subset.
void nazwyPodzbiorow(QPDFPageObjectHelper &strona)
{
    QPDFObjectHandle czcionki = strona.getObjectHandle().getKey("/Resources").getKey("/Font");
    if (!czcionki.isDictionary())
        return;
    for (const std::string &klucz : czcionki.getKeys()) {
        QPDFObjectHandle czcionka = czcionki.getKey(klucz);
        QPDFObjectHandle potomne = czcionka.getKey("/DescendantFonts");
        if (!potomne.isArray() || potomne.getArrayNItems() != 1)
            continue;
        QPDFObjectHandle cid = potomne.getArrayItem(0);
        QPDFObjectHandle nazwa = cid.getKey("/FontDescriptor").getKey("/FontName");
        // Only a name with '+' at index 7 is taken as a tagged subset; for example, in
        // "/ABCDEF+Name", find('+') gives 7. Fonts with other than one descendant are skipped.
        constexpr std::size_t poTagu = 7; // "/" and six capitals
        if (!nazwa.isName() || nazwa.getName().find('+') != poTagu)
            continue;
        cid.replaceKey("/BaseFont", nazwa);
        czcionka.replaceKey("/BaseFont", nazwa);
    }
}

} // namespace

PlikJpegPdf PlikJpegPdf::Stan(const QString &sciezka)
{
    struct stat s {};
    // A path that cannot be stat'd, or is not a regular file, gives an empty state. That state
    // differs from one recorded from a readable file, so kopiujPlik throws.
    if (::stat(QFile::encodeName(sciezka).constData(), &s) != 0 || !S_ISREG(s.st_mode))
        return {};
    // The modification time is kept in nanoseconds, as seconds × 1e9 plus nanoseconds, so a
    // rewrite within the same second still differs.
    return {sciezka, qint64(s.st_size), qint64(s.st_dev), qint64(s.st_ino),
            qint64(s.st_mtim.tv_sec) * 1'000'000'000 + s.st_mtim.tv_nsec};
}

QImage ZastepnikJpeg(int indeks)
{
    QImage zastepnik(2, 1, QImage::Format_RGB32);
    zastepnik.setPixel(0, 0, ZnakZastepnika);
    // Only the low 24 bits of the index are kept, in the second pixel's RGB; for example, index 5
    // gives 0xFF000005.
    zastepnik.setPixel(1, 0, 0xFF000000 | (QRgb(indeks) & 0xFFFFFF));
    return zastepnik;
}

std::optional<int> IndeksZastepnikaJpeg(int szerokosc, int wysokosc, const QByteArray &rgb)
{
    // The decoded stream of a placeholder is exactly two RGB pixels, 6 bytes. For example, bytes 3
    // to 5 of 00 00 05 read back as index 5.
    if (QSize(szerokosc, wysokosc) != QSize(2, 1) || rgb.size() != 6)
        return std::nullopt;
    const auto b = [&](int i) { return int(static_cast<unsigned char>(rgb.at(i))); };
    if (qRgb(b(0), b(1), b(2)) != ZnakZastepnika)
        return std::nullopt;
    return b(3) << 16 | b(4) << 8 | b(5);
}

void WykonczPdf(const QByteArray &dane, const WykonczenieDokumentuPdf &w, QIODevice &wyjscie)
{
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processMemoryFile("chart", dane.constData(), std::size_t(dane.size()));
    ustawInformacje(pdf, w);
    QPDFObjectHandle wspolna;
    QHash<int, QPDFObjectHandle> wstawione;
    QString zmieniony;
    for (QPDFPageObjectHelper &strona : QPDFPageDocumentHelper(pdf).getAllPages()) {
        // Both passes share `wspolna` and leave pages with one mask stream however many photos use
        // it.
        if (!w.ObrazyJpeg.isEmpty())
            obrazyJpeg(pdf, strona, w, wspolna, wstawione, zmieniony);
        if (!w.Maska.isNull() && !w.MaskiZdjec.isEmpty())
            wspolnaMaska(pdf, strona, w, wspolna);
        nazwyPodzbiorow(strona);
    }

    QPDFWriter zapis(pdf);
    DoUrzadzenia potok(wyjscie);
    zapis.setOutputPipeline(&potok);
    if (!w.Haslo.isEmpty()) {
        // The password is taken as Latin-1 bytes, which for printable ASCII are the characters
        // themselves.
        const std::string haslo = w.Haslo.toLatin1().toStdString();
        zapis.setR3EncryptionParametersInsecure(haslo.c_str(), haslo.c_str(), true, true, false, false, false, false,
                                                qpdf_r3p_low);
    }
    try {
        // The picture files are read here. An exception thrown in a provider may arrive as another
        // exception, so `zmieniony` decides the outcome. When it is set, the error becomes
        // ZdjecieZmienionePdf naming the file; otherwise the original error goes on unchanged.
        zapis.write();
    } catch (const std::exception &) {
        if (!zmieniony.isEmpty())
            throw ZdjecieZmienionePdf(zmieniony);
        throw;
    }
}
