#pragma once

// The key=value text that project files and template definitions are stored
// in: ordered lines "Sekcja_Klucz=wartość", names compared without regard to
// ASCII letter case, the first line of a name winning.

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class TekstKluczy
{
public:
    TekstKluczy() = default;
    explicit TekstKluczy(const QStringList &linie);

    /// Splits a text into lines at CR LF, a lone CR and a lone LF.
    static TekstKluczy ZTekstu(const QString &tekst);

    /// Reads a UTF-16 little-endian file (a leading byte-order mark skipped);
    /// nothing when the file is missing, unreadable or larger than the limit.
    static std::optional<TekstKluczy> ZPliku(const QString &sciezka);

    /// Writes the lines as UTF-16 little-endian with a byte-order mark and CR LF
    /// after every line, replacing the file only when all was written.
    bool ZapiszDoPliku(const QString &sciezka) const;

    /// The lines in order.
    const QStringList &Linie() const { return m_linie; }

    /// All lines, each followed by CR LF.
    QString Tekst() const;

    /// Appends one line.
    void Dodaj(const QString &linia);

    /// The value of the first line named `nazwa`, or nothing.
    std::optional<QString> Wartosc(const QString &nazwa) const;

    /// The item numbers n above 0 that have a line "Items_Items_n_...".
    QSet<int> NumeryPozycji() const;
    /// How many different item numbers have such a line.
    int LiczbaPozycji() const { return int(NumeryPozycji().size()); }

    /// Largest project file or definition text that is read, in bytes.
    static constexpr qint64 NajwiekszyPlik = 64 * 1024 * 1024;

private:
    void indeksuj(qsizetype pozycja);

    QStringList m_linie;
    QHash<QString, qsizetype> m_pierwszaLinia; // lower-case name -> first line holding it
};

/// Appends "sekcja_klucz=tekst"; a line break inside the text becomes a blank,
/// so that one setting stays one line.
void ZapiszString(TekstKluczy &lista, const QString &sekcja, const QString &klucz, const QString &tekst);
/// Appends the decimal form of an integer.
void ZapiszInt(TekstKluczy &lista, const QString &sekcja, const QString &klucz, int wartosc);
/// Appends "1" or "0".
void ZapiszBool(TekstKluczy &lista, const QString &sekcja, const QString &klucz, bool wartosc);

/// The value under "sekcja_klucz", or the default when no line has that name.
QString CzytajString(const TekstKluczy &lista, const QString &sekcja, const QString &klucz,
                     const QString &domyslny);
/// As CzytajString, converted as a decimal integer; throws EConvertError when
/// the value is present but not an integer.
int CzytajInt(const TekstKluczy &lista, const QString &sekcja, const QString &klucz, int domyslny);
/// True exactly when the value is "1"; the default when the name is missing.
bool CzytajBool(const TekstKluczy &lista, const QString &sekcja, const QString &klucz, bool domyslny);
