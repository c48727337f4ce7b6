#pragma once

// The outcome a library hands back to the window that asked: success, or the
// reason as a language-table key with the text that fills its placeholder,
// and what the system said, if anything. Libraries never show it; the window
// turns it into a message in the program's language.

#include <QString>

struct Wynik
{
    bool Udany = true;
    /// Language-table key of the reason; may be empty when only the system's text is known.
    QString Klucz;
    /// Fills the placeholder of the key's text.
    QString Wstawka;
    /// The system's or a library's own words (a file error, a PDF library's message).
    QString Szczegoly;

    explicit operator bool() const { return Udany; }

    /// A failure for the reason `klucz`, its placeholder filled with `wstawka`.
    static Wynik Blad(QString klucz, QString wstawka = {}, QString szczegoly = {})
    {
        return {false, std::move(klucz), std::move(wstawka), std::move(szczegoly)};
    }

    /// A failure known only by the system's words.
    static Wynik BladSystemu(QString szczegoly) { return Blad({}, {}, std::move(szczegoly)); }
};
