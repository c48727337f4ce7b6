#pragma once

// A rich-text report as an RTF file: its paragraphs with their alignment and
// the font, size, weight, slant, underline and colour of each run, a page
// header and footer, and A4 pages with 20 mm margins. Pictures and table
// frames are not carried over; table cells become paragraphs.

#include <QByteArray>
#include <QString>

class QTextDocument;

/// The RTF text of `dokument` with `naglowek` as the page header (right-aligned)
/// and `stopka` as the page footer (left-aligned); empty ones are left out.
QByteArray RaportRTF(const QTextDocument &dokument, const QString &naglowek, const QString &stopka);

/// `tekst` as RTF text: control characters escaped, anything outside ASCII as a
/// Unicode escape with "?" for readers that do not know them.
QByteArray TekstRTF(const QString &tekst);
