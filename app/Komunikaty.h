#pragma once

// Messages and questions whose texts come from the language table by key.
// A text's "%s" (written "[%s]" in the tables) is filled by plain replacement,
// never read as a format, so a file name holding "%" stays as it is.

#include "platform/UiServices.h"
#include "platform/Wynik.h"

#include <QString>

/// The current-language text of `klucz` with its placeholder filled with `wstawka`.
QString TekstKomunikatu(const QString &klucz, const QString &wstawka = {});

/// The words of a failed result: its reason's text (placeholder filled), then
/// the system's words on a line of their own.
QString TekstWyniku(const Wynik &wynik);

/// Shows the text of `klucz` (placeholder filled) in a plain message box.
void PokazKomunikat(const QString &klucz, const QString &wstawka = {},
                    MessageKind rodzaj = MessageKind::Information);

/// Asks the text of `klucz` (placeholder filled) in a Yes/No/Cancel box titled "TXT_UWAGA".
Answer Zapytaj(const QString &klucz, const QString &wstawka = {});

/// Hands a file or web address to the desktop; when the file is missing or
/// the desktop cannot open it, says so with the text of `kluczBledu` naming
/// it: by default the one that names a web browser. Returns whether it was handed over.
bool OtworzWPulpicie(const QString &plikLubAdres,
                     const QString &kluczBledu = QStringLiteral("TXT_NIE_MOZNA_OTWORZYC"));
