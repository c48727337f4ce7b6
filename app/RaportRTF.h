#pragma once

// A rich-text report as an RTF file: its paragraphs with their alignment and
// the font, size, weight, slant, underline and colour of each run, a page
// header and footer, and A4 pages with 20 mm margins. Pictures and table
// frames are not carried over; table cells become paragraphs.

#include <QByteArray>
#include <QString>

class QTextDocument;

/// The page header: "#NAZWA#" stands for the report name.
extern const QByteArray SzablonNaglowkaRTF;
/// The page footer: "#STOPKA#" stands for the footer text.
extern const QByteArray SzablonStopkiRTF;

/// The RTF text of `dokument` with the header template filled with `nazwa`
/// and the footer template with `stopka`.
QByteArray RaportRTF(const QTextDocument &dokument, const QString &nazwa, const QString &stopka);

/// `tekst` as RTF text: control characters escaped, anything outside ASCII as a
/// Unicode escape followed by `zastepczy`, the character readers that do not
/// know the escape show instead.
QByteArray TekstRTF(const QString &tekst, char zastepczy = '?');

/// `szablon` with `znacznik` replaced by `tekst`, whose letters outside ASCII
/// are escaped with "G" as their stand-in (Ą is "\u260G").
QByteArray WypelnijSzablonRTF(const QByteArray &szablon, const QByteArray &znacznik, const QString &tekst);
