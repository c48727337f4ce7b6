#include "charts/WykonczeniePdf.h"

#include "charts/RysownikPdf.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <memory>
#include <string>

namespace {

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

QByteArray WykonczPdf(const QByteArray &dane, const WykonczenieDokumentuPdf &w)
{
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processMemoryFile("chart", dane.constData(), std::size_t(dane.size()));
    ustawInformacje(pdf, w);
    QPDFObjectHandle wspolna;
    for (QPDFPageObjectHelper &strona : QPDFPageDocumentHelper(pdf).getAllPages()) {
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
