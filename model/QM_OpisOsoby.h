#pragma once

#include <QString>

#include <vector>

// The format of a one-line person description: name order, maiden name,
// which dates and places, the form of the dates, the person's number and the
// treatment of persons with restricted data.
class QM_OpisOsoby
{
public:
    /// Date modes: the full date text, the year alone; any other value shows no date.
    static constexpr int PelnaData = 1;
    static constexpr int TylkoRok = 2;

    /// Given names first, birth and death dates and places, no caption.
    QM_OpisOsoby() = default;
    /// The flags in this order, full dates, no privacy options; builds the caption.
    QM_OpisOsoby(bool nazwiskoPierwsze, bool rodowe, bool dataUr, bool miejsceUr, bool dataZg,
                 bool miejsceZg, bool miejscePoch, bool pokazId);

    /// Sets `Nazwa` to the caption that describes the flags.
    void ZbudujNazwe();
    /// Applies a preset to the flags (the caption stays); unknown presets change nothing.
    void UstawTyp(int typ);

    bool operator==(const QM_OpisOsoby &) const = default;

    QString Nazwa;
    bool NazwiskoPierwsze = false;
    bool Rodowe = false;
    bool DataUr = true;
    bool DataZg = true;
    bool MiejsceUr = true;
    bool MiejsceZg = true;
    bool MiejscePoch = false;
    bool PokazId = false;
    int DataUrZyjacych = PelnaData;
    int DataUrZmarlych = PelnaData;
    int DataZgonu = PelnaData;
    bool UsunDaneZastrzezone = false;
    bool DlaZastrzezonychPokazImieiNazwisko = false;
};

// The twelve fixed description formats among which the display profile chooses.
class QM_ListaOpisowOsoby
{
public:
    /// The format used where none can be taken from the display profile.
    static constexpr int FormatDomyslny = 9;

    QM_ListaOpisowOsoby();

    /// A copy of a format with the program's id option applied; an index
    /// outside the list gives the default format.
    QM_OpisOsoby Pobierz(int nrFormatu) const;

    std::vector<QM_OpisOsoby> Formaty;
};

/// The twelve formats, built at start-up.
extern const QM_ListaOpisowOsoby gListaOpisowOsoby;

/// The format in which the person picker and photo captions describe persons.
extern QM_OpisOsoby FormatOpisuOsoby;
