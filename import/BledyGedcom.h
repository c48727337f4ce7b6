#pragma once

// What an import could not read (records, lines, references), gathered for
// one message at the end of an import instead of one box each.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <concepts>
#include <initializer_list>

class BledyGedcom
{
public:
    /// How many messages the summary lists; the rest are only counted.
    static constexpr int Pokazywane = 20;

    /// Records one error message.
    void Dodaj(const QString &komunikat);
    /// Records one error whose message komunikat() makes only while the
    /// summary still lists messages: millions of errors cost their count alone.
    template <std::invocable Komunikat>
    void Dodaj(Komunikat &&komunikat)
    {
        if (m_pierwsze.size() < Pokazywane)
            m_pierwsze.append(komunikat());
        ++m_liczba;
    }
    /// Records the errors of another list after these.
    void Dolacz(const BledyGedcom &inne);
    /// Forgets every message.
    void Wyczysc();
    /// The number of errors recorded.
    int Liczba() const { return m_liczba; }
    /// The first Pokazywane messages, in the order recorded.
    const QStringList &Pierwsze() const { return m_pierwsze; }

private:
    QStringList m_pierwsze;
    int m_liczba = 0;
};

/// The text of `klucz` in the program's language with its "%s" filled in
/// order by `wstawki`, as plain text.
QString KomunikatGedcom(const QString &klucz, std::initializer_list<QString> wstawki);

/// A line of a file as a message quotes it: control characters as blanks,
/// cut with "…" past a length a message can carry.
QString CytatWiersza(QStringView linia);
