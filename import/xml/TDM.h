#pragma once

// The data module: reads the other program's XML database export into a
// database. One instance lives for the whole run; it keeps nothing between reads.

#include "import/xml/LicznikiWczytywania.h"
#include "model/QMComment.h"

#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>

class QMBaza;
class ElementXml;

// A data file that cannot be read or is not a well-formed, safe XML document.
class EBladPlikuXml : public std::runtime_error
{
public:
    explicit EBladPlikuXml(const QString &powod) : std::runtime_error(powod.toStdString()) {}
};

class TDM
{
public:
    /// Reads a picture's width and height in pixels and its vertical
    /// resolution in dots per inch; true when both sizes are above 0.
    using SondaRozmiaruZdjecia = std::function<bool(const QString &plik, double &szerokosc, double &wysokosc,
                                                    double &rozdzielczoscPionowa)>;
    /// Makes and shows the progress dialog; destroying it closes it.
    using TworcaOknaPostepu = std::function<std::unique_ptr<PostepWczytywania>()>;

    /// Sets the probe that sizes the boxes of group-photo markers stored by
    /// their centre; without one every picture counts as unreadable.
    void UstawSondeRozmiaruZdjecia(SondaRozmiaruZdjecia sonda) { m_sonda = std::move(sonda); }
    /// Sets how the progress dialog is made when loading is not silent;
    /// without one no dialog is shown.
    void UstawOknoPostepu(TworcaOknaPostepu tworca) { m_tworcaOkna = std::move(tworca); }

    /// Reads the export into the database, which is current (gBaza) while
    /// it is read; records are converted as the file streams by. True when a
    /// version-1 or version-2 document was read (version 1 holds no records);
    /// false, with the database as it was, when the document has no root of
    /// either name; false for another version, which reads no records. Throws
    /// EBladPlikuXml when the file cannot be read or parsed, with the database
    /// as it was when the fault lies before the root element and emptied when
    /// it lies after, and EConvertError, with the database emptied so that no
    /// half-read data stay behind, when a value breaks the format.
    bool LoadBazaXML(QMBaza &baza, const QString &plik);

    /// Empties the list, then appends the element's comments CM_N_i and
    /// CM_V_i for i from 1 to CM; a missing item throws EConvertError.
    static void LoadKomentarze(QMCommentList &lista, const ElementXml &element);

private:
    SondaRozmiaruZdjecia m_sonda;
    TworcaOknaPostepu m_tworcaOkna;
};
