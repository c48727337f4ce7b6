#pragma once

// A GEDCOM file read piece by piece: its character set decided once, then
// its lines handed on in file order as often as a reader walks them, so that
// a large file is never in memory whole.

#include "import/BledyGedcom.h"
#include "import/FiltrLinii.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <memory>

class StrumienGedcom
{
public:
    /// How the bytes are decoded.
    enum class Kodowanie { Utf8, Utf16LE, Utf16BE, Ansel, Ansi };
    /// Receives each line that is read (FiltrLinii), as it is read, with its
    /// 1-based number in the file.
    using Linia = std::function<void(QStringView linia, std::uint32_t numer)>;

    /// Larger files are refused.
    static constexpr qint64 MaksymalnyRozmiar = qint64(1) << 30;
    /// A file with a line this long or longer (in bytes, with the break
    /// before it) is refused: a note written on one line is far shorter,
    /// and the line would have to be held whole.
    static constexpr qsizetype MaksymalnaLinia = qsizetype(16) << 20;

    StrumienGedcom();
    ~StrumienGedcom();

    /// Opens the file and decides its character set; false, with Blad()
    /// telling why, when it cannot be read (UTF-32 among them).
    bool Otworz(const QString &sciezka);
    /// The same for the bytes of a file already in memory.
    bool OtworzDane(QByteArray dane);

    /// Hands on the lines of the file that are read, from its start; only
    /// after a successful Otworz. The other lines are left out and listed in
    /// PominieteLinie(). False, with Blad(), when reading fails or the file
    /// is no longer as long as when it was opened.
    bool Przejdz(const Linia &linia);
    /// The lines the last Przejdz left out, each with its number, its text
    /// and why (FiltrLinii::Pominiete).
    const BledyGedcom &PominieteLinie() const { return m_filtr.Pominiete(); }

    /// How the bytes are decoded.
    Kodowanie UzyteKodowanie() const { return m_kodowanie; }
    /// Why the last call failed; empty after a success.
    const QString &Blad() const { return m_blad; }

private:
    bool otworz(std::unique_ptr<QIODevice> urzadzenie);
    bool ustalKodowanie();
    bool czytajPoczatek(qint64 dlugosc, QByteArray &bajty);
    bool czytajZnakiNaglowka(QString &znaki);
    bool niepowodzenie(const QString &blad);
    bool bladOdczytu();
    bool bladKawalka(bool zaDlugaLinia, bool pierwszaLinia);
    bool przejdzUnicode(const Linia &linia, bool *bladDekodowania);
    bool przejdz8Bit(const Linia &linia);
    void podaj(QStringView tekst, std::uint32_t numer, const Linia &linia);

    std::unique_ptr<QIODevice> m_urzadzenie;
    qint64 m_rozmiar = 0;
    qsizetype m_znacznik = 0; ///< length of the byte-order mark left out
    Kodowanie m_kodowanie = Kodowanie::Utf8;
    QString m_blad;
    FiltrLinii m_filtr;
};
