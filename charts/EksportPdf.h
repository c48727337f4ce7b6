#pragma once

// The chart as a one-page PDF, A4 or A3 landscape: the template picture as
// the page background, every frame's texts and photos over it, the chart
// shrunk by the margin, optionally protected by a password.

#include "charts/PrzebiegEksportu.h"
#include "charts/Q_Projekt.h"
#include "platform/Wynik.h"

#include <QByteArray>
#include <QString>


// What the export-options dialog decides for the PDF.
struct OpcjeEksportuPdf
{
    QString Plik;       ///< the file to write
    bool A4 = true;     ///< else A3
    int MarginesMm = 0; ///< whole millimetres
    QString Haslo;      ///< empty: an unprotected file
};

/// Whether every character of the password is printable ASCII, the only
/// characters the PDF protection takes.
bool HasloPdfDozwolone(const QString &haslo);

/// Returns the document's author: the product name and its web site.
QString AutorPdf();

/// Returns the finished PDF of the chart over the background picture file,
/// or an empty array with the failure in blad: a password that is not
/// printable ASCII, a margin of at least the page's width, a background
/// picture that cannot be read, a photo file that changed while the
/// document was made, a file that the finishing pass cannot read.
QByteArray DokumentPdfWywodu(const Q_Projekt &projekt, const QString &plikTla, const OpcjeEksportuPdf &opcje,
                             Wynik *blad = nullptr, PrzebiegEksportu *przebieg = nullptr);

/// Writes the chart's PDF to opcje.Plik through a temporary file renamed into
/// place, as it is made; a failure with its reason leaves an existing file as it was.
Wynik ZapiszPdfWywodu(const Q_Projekt &projekt, const QString &plikTla, const OpcjeEksportuPdf &opcje,
                      PrzebiegEksportu *przebieg = nullptr);
