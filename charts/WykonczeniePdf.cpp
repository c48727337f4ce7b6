#include "charts/WykonczeniePdf.h"

#include "charts/RysownikPdf.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <QHash>

#include <memory>
#include <string>

namespace {

// The first placeholder pixel says what it is, the second carries the index.
constexpr QRgb ZnakZastepnika = 0xFF4A5047;

std::string utf8(const QString &tekst)
{
    return tekst.toStdString();
}

void ustawInformacje(QPDF &pdf, const WykonczenieDokumentuPdf &w)
{
    QPDFObjectHandle trailer = pdf.getTrailer();
    QPDFObjectHandle info = trailer.getKey("/Info");
    if (!info.isDictionary()) {
        info = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        trailer.replaceKey("/Info", info);
    }
    info.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(utf8(w.Tytul)));
    info.replaceKey("/Author", QPDFObjectHandle::newUnicodeString(utf8(w.Autor)));
}

QPDFObjectHandle obrazMaski(QPDF &pdf, const QImage &maska)
{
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
        if (!wspolna.isInitialized())
            wspolna = obrazMaski(pdf, w.Maska);
        obraz.getDict().replaceKey("/SMask", wspolna);
    }
}

// Puts each JPEG picture's own bytes in its placeholder's place, with its
// size and colour space; a placeholder of a picture already put in takes
// that picture's stream. A placeholder whose index names no picture stays.
void obrazyJpeg(QPDF &pdf, QPDFPageObjectHelper &strona, const WykonczenieDokumentuPdf &w, QPDFObjectHandle &wspolna,
                QHash<int, QPDFObjectHandle> &wstawione)
{
    QPDFObjectHandle zasoby = strona.getObjectHandle().getKey("/Resources").getKey("/XObject");
    for (auto &[nazwa, obraz] : strona.getImages()) {
        QPDFObjectHandle slownik = obraz.getDict();
        if (!slownik.getKey("/Width").isInteger() || !slownik.getKey("/Height").isInteger())
            continue;
        const int szerokosc = slownik.getKey("/Width").getIntValueAsInt();
        const int wysokosc = slownik.getKey("/Height").getIntValueAsInt();
        if (ZastepnikJpeg(0).size() != QSize(szerokosc, wysokosc))
            continue;
        const std::shared_ptr<Buffer> dane = obraz.getStreamData(qpdf_dl_generalized);
        const auto indeks = IndeksZastepnikaJpeg(szerokosc, wysokosc,
                                                 QByteArray(reinterpret_cast<const char *>(dane->getBuffer()),
                                                            qsizetype(dane->getSize())));
        if (!indeks || *indeks >= w.ObrazyJpeg.size())
            continue;
        if (wstawione.contains(*indeks) && zasoby.isDictionary() && zasoby.hasKey(nazwa)) {
            zasoby.replaceKey(nazwa, wstawione.value(*indeks));
            continue;
        }
        const ObrazJpegPdf &jpeg = w.ObrazyJpeg.at(*indeks);
        // The bytes stay in the caller's array, which outlives the writing.
        auto bajty = std::make_shared<Buffer>(reinterpret_cast<unsigned char *>(const_cast<char *>(jpeg.jpeg.constData())),
                                              std::size_t(jpeg.jpeg.size()));
        obraz.replaceStreamData(bajty, QPDFObjectHandle::newName("/DCTDecode"), QPDFObjectHandle::newNull());
        slownik.replaceKey("/Width", QPDFObjectHandle::newInteger(jpeg.naglowek.rozmiar.width()));
        slownik.replaceKey("/Height", QPDFObjectHandle::newInteger(jpeg.naglowek.rozmiar.height()));
        slownik.replaceKey("/ColorSpace",
                           QPDFObjectHandle::newName(jpeg.naglowek.skladowe == 1 ? "/DeviceGray" : "/DeviceRGB"));
        slownik.replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(8));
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
        constexpr std::size_t poTagu = 7; // "/" and six capitals
        if (!nazwa.isName() || nazwa.getName().find('+') != poTagu)
            continue;
        cid.replaceKey("/BaseFont", nazwa);
        czcionka.replaceKey("/BaseFont", nazwa);
    }
}

} // namespace

QImage ZastepnikJpeg(int indeks)
{
    QImage zastepnik(2, 1, QImage::Format_RGB32);
    zastepnik.setPixel(0, 0, ZnakZastepnika);
    zastepnik.setPixel(1, 0, 0xFF000000 | (QRgb(indeks) & 0xFFFFFF));
    return zastepnik;
}

std::optional<int> IndeksZastepnikaJpeg(int szerokosc, int wysokosc, const QByteArray &rgb)
{
    if (QSize(szerokosc, wysokosc) != QSize(2, 1) || rgb.size() != 6)
        return std::nullopt;
    const auto b = [&](int i) { return int(static_cast<unsigned char>(rgb.at(i))); };
    if (qRgb(b(0), b(1), b(2)) != ZnakZastepnika)
        return std::nullopt;
    return b(3) << 16 | b(4) << 8 | b(5);
}

QByteArray WykonczPdf(const QByteArray &dane, const WykonczenieDokumentuPdf &w)
{
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processMemoryFile("chart", dane.constData(), std::size_t(dane.size()));
    ustawInformacje(pdf, w);
    QPDFObjectHandle wspolna;
    QHash<int, QPDFObjectHandle> wstawione;
    for (QPDFPageObjectHelper &strona : QPDFPageDocumentHelper(pdf).getAllPages()) {
        if (!w.ObrazyJpeg.isEmpty())
            obrazyJpeg(pdf, strona, w, wspolna, wstawione);
        if (!w.Maska.isNull() && !w.MaskiZdjec.isEmpty())
            wspolnaMaska(pdf, strona, w, wspolna);
        nazwyPodzbiorow(strona);
    }

    QPDFWriter zapis(pdf);
    zapis.setOutputMemory();
    if (!w.Haslo.isEmpty()) {
        const std::string haslo = w.Haslo.toLatin1().toStdString();
        zapis.setR3EncryptionParametersInsecure(haslo.c_str(), haslo.c_str(), true, true, false, false, false, false,
                                                qpdf_r3p_low);
    }
    zapis.write();
    const std::shared_ptr<Buffer> wynik = zapis.getBufferSharedPointer();
    return QByteArray(reinterpret_cast<const char *>(wynik->getBuffer()), qsizetype(wynik->getSize()));
}
