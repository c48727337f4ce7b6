#pragma once

// Field tables of the key=value text: one table per record kind gives both the
// writer and the reader, so the two cannot drift apart in names, order or defaults.

#include "charts/TekstKluczy.h"

#include <QString>

#include <variant>

enum class FormaPola {
    Zwykla,       // text as is, integer in decimal, flag "1"/"0"
    FlagaLiczba,  // flag written 1/0 but read as an integer: anything but 0 is true
    Wieloliniowy, // text whose line breaks are stored as "#23_#24"
};

template <class T>
struct PoleTekstu
{
    const char *nazwa;
    std::variant<QString T::*, int T::*, bool T::*> czlon;
    std::variant<const char *, int, bool> domyslna; // of the same kind as the member
    FormaPola forma = FormaPola::Zwykla;
};

/// Text with every line break (CR LF, then LF, then CR) replaced by "#23_#24".
QString ZakodujLinie(QString tekst);
/// Text with every "#23_#24" replaced by CR LF.
QString OdkodujLinie(QString tekst);

/// Appends one line per field of the table, named sekcja + "_" + prefiks + field name.
template <class T, std::size_t N>
void ZapiszPola(TekstKluczy &t, const QString &sekcja, const QString &prefiks, const T &obiekt,
                const PoleTekstu<T> (&pola)[N])
{
    for (const PoleTekstu<T> &p : pola) {
        const QString klucz = prefiks + QLatin1String(p.nazwa);
        if (const auto tekst = std::get_if<QString T::*>(&p.czlon)) {
            const QString &wartosc = obiekt.*(*tekst);
            ZapiszString(t, sekcja, klucz, p.forma == FormaPola::Wieloliniowy ? ZakodujLinie(wartosc) : wartosc);
        } else if (const auto liczba = std::get_if<int T::*>(&p.czlon)) {
            ZapiszInt(t, sekcja, klucz, obiekt.*(*liczba));
        } else {
            const bool flaga = obiekt.*std::get<bool T::*>(p.czlon);
            if (p.forma == FormaPola::FlagaLiczba)
                ZapiszInt(t, sekcja, klucz, flaga ? 1 : 0);
            else
                ZapiszBool(t, sekcja, klucz, flaga);
        }
    }
}

/// Sets every field of the table from its line or its default; throws
/// EConvertError when an integer line holds no integer.
template <class T, std::size_t N>
void CzytajPola(const TekstKluczy &t, const QString &sekcja, const QString &prefiks, T &obiekt,
                const PoleTekstu<T> (&pola)[N])
{
    for (const PoleTekstu<T> &p : pola) {
        const QString klucz = prefiks + QLatin1String(p.nazwa);
        if (const auto tekst = std::get_if<QString T::*>(&p.czlon)) {
            const QString wartosc = CzytajString(t, sekcja, klucz, QString::fromUtf8(std::get<const char *>(p.domyslna)));
            obiekt.*(*tekst) = p.forma == FormaPola::Wieloliniowy ? OdkodujLinie(wartosc) : wartosc;
        } else if (const auto liczba = std::get_if<int T::*>(&p.czlon)) {
            obiekt.*(*liczba) = CzytajInt(t, sekcja, klucz, std::get<int>(p.domyslna));
        } else if (p.forma == FormaPola::FlagaLiczba) {
            obiekt.*std::get<bool T::*>(p.czlon) = CzytajInt(t, sekcja, klucz, std::get<int>(p.domyslna)) != 0;
        } else {
            obiekt.*std::get<bool T::*>(p.czlon) = CzytajBool(t, sekcja, klucz, std::get<bool>(p.domyslna));
        }
    }
}

/// Key prefix of item n: "Items_n_".
QString PrefiksPozycji(int n);
