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

/// Asks the text of `klucz` (placeholder filled) in a Yes/No/Cancel box titled
/// "TXT_UWAGA", with `domyslna` as the answer Enter gives.
Answer Zapytaj(const QString &klucz, const QString &wstawka = {}, Answer domyslna = Answer::Yes);

/// The kind of program that opens what the program hands to the desktop,
/// named when none does.
enum class ProgramOtwierajacy { PrzegladarkaInternetowa, PrzegladarkaPdf, PrzegladarkaObrazow };

/// Hands a file or web address to the desktop. A missing file is named in
/// the message that says it may be missing; a file that exists, or an
/// address, that no program opens is named in the message that names the
/// kind of program needed. Returns whether it was handed over.
bool OtworzWPulpicie(const QString &plikLubAdres,
                     ProgramOtwierajacy program = ProgramOtwierajacy::PrzegladarkaInternetowa);
