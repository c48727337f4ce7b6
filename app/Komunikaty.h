#pragma once

// Messages and questions whose texts come from the language table by key.
// A text's "%s" (written "[%s]" in the tables) is filled by plain replacement,
// never read as a format, so a file name holding "%" stays as it is.

#include "platform/UiServices.h"

#include <QString>

/// The current-language text of `klucz` with its placeholder filled with `wstawka`.
QString TekstKomunikatu(const QString &klucz, const QString &wstawka = {});

/// Shows the text of `klucz` (placeholder filled) in a plain message box.
void PokazKomunikat(const QString &klucz, const QString &wstawka = {},
                    MessageKind rodzaj = MessageKind::Information);

/// Asks the text of `klucz` (placeholder filled) in a Yes/No/Cancel box titled "TXT_UWAGA".
Answer Zapytaj(const QString &klucz, const QString &wstawka = {});

/// Hands a file or web address to the desktop; when the file is missing or
/// the desktop cannot open it (no browser, no viewer), says so with
/// "TXT_NIE_MOZNA_OTWORZYC" naming it. Returns whether it was handed over.
bool OtworzWPulpicie(const QString &plikLubAdres);
