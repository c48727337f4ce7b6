/*
 * Defines the formats of a one-line person description and the fixed list of twelve of them. The
 * constructor stores the flags and builds the caption through ZbudujNazwe. UstawTyp overwrites
 * flags from a preset without rebuilding the caption, so a caller that needs one must call
 * ZbudujNazwe afterwards. Pobierz hands out copies of list entries with the program's id option
 * applied. The list global is defined before FormatOpisuOsoby in this file, so it is built first
 * and the default format can be copied from it.
 */
#include "model/QM_OpisOsoby.h"

#include "model/DelphiStrings.h"
#include "model/Globals.h"

QM_OpisOsoby::QM_OpisOsoby(bool nazwiskoPierwsze, bool rodowe, bool dataUr, bool miejsceUr,
                           bool dataZg, bool miejsceZg, bool miejscePoch, bool pokazId)
    : NazwiskoPierwsze(nazwiskoPierwsze)
    , Rodowe(rodowe)
    , DataUr(dataUr)
    , DataZg(dataZg)
    , MiejsceUr(miejsceUr)
    , MiejsceZg(miejsceZg)
    , MiejscePoch(miejscePoch)
    , PokazId(pokazId)
{
    ZbudujNazwe();
}

void QM_OpisOsoby::ZbudujNazwe()
{
    Nazwa = NazwiskoPierwsze ? QStringLiteral("naz. imię") : QStringLiteral("imię naz.");
    if (Rodowe)
        Nazwa += QStringLiteral(" /rod./");
    QString urodzenie;
    if (DataUr)
        urodzenie += QStringLiteral(" d. ur.");
    if (MiejsceUr)
        urodzenie += QStringLiteral(" m. ur.");
    QString zgon;
    if (DataZg)
        zgon += QStringLiteral(" d. zg.");
    if (MiejsceZg)
        zgon += QStringLiteral(" m. zg.");
    if (MiejscePoch)
        zgon += QStringLiteral(" /m. poch./");
    // With only dates set, for example, the caption ends " (*d. ur. - +d. zg.)". With no date or
    // place flag there is no parenthesis.
    if (DataUr || MiejsceUr || DataZg || MiejsceZg || MiejscePoch) {
        Nazwa += QStringLiteral(" (*") + delphi::Trim(urodzenie) + QStringLiteral(" - +")
                 + delphi::Trim(zgon) + QStringLiteral(")");
    }
}

void QM_OpisOsoby::UstawTyp(int typ)
{
    const auto bezDatIMiejsc = [this] {
        DataUr = DataZg = MiejsceUr = MiejsceZg = MiejscePoch = PokazId = false;
    };
    switch (typ) {
    // Cases 0 to 3 leave the three date modes as they were.
    case 0:
        bezDatIMiejsc();
        break;
    case 1:
    case 2:
    case 3:
        bezDatIMiejsc();
        // Preset 1 puts given names first with the maiden name, 2 puts the surname first with the
        // maiden name, and 3 puts the surname first without it.
        NazwiskoPierwsze = typ != 1;
        Rodowe = typ != 3;
        break;
    case 4:
        bezDatIMiejsc();
        NazwiskoPierwsze = false;
        Rodowe = true;
        DataUr = DataZg = true;
        DataUrZyjacych = DataUrZmarlych = DataZgonu = TylkoRok;
        break;
    case 10:
        NazwiskoPierwsze = false;
        Rodowe = true;
        DataUr = DataZg = MiejsceUr = MiejsceZg = MiejscePoch = PokazId = true;
        DataUrZyjacych = DataUrZmarlych = DataZgonu = PelnaData;
        break;
    default:
        break;
    }
}

QM_ListaOpisowOsoby::QM_ListaOpisowOsoby()
{
    // Given names or surname first, each without and with the maiden name;
    // then dates alone, dates with places, and with the burial place too.
    for (const bool nazwiskoPierwsze : {false, true}) {
        for (const bool rodowe : {false, true}) {
            // The three variants per name setting give indices 0 to 11. Index 9 (surname first,
            // maiden name, dates only) has the caption "naz. imię /rod./ (*d. ur. - +d. zg.)".
            Formaty.emplace_back(nazwiskoPierwsze, rodowe, true, false, true, false, false, false);
            Formaty.emplace_back(nazwiskoPierwsze, rodowe, true, true, true, true, false, false);
            Formaty.emplace_back(nazwiskoPierwsze, rodowe, true, true, true, true, true, false);
        }
    }
}

QM_OpisOsoby QM_ListaOpisowOsoby::Pobierz(int nrFormatu) const
{
    // The index comes from the registry profile unchecked.
    if (nrFormatu < 0 || nrFormatu >= int(Formaty.size()))
        nrFormatu = FormatDomyslny;
    QM_OpisOsoby format = Formaty[std::size_t(nrFormatu)];
    // Overrides whatever PokazId the list entry holds, so every copy follows gIDwOpisieOsoby.
    format.PokazId = gIDwOpisieOsoby;
    return format;
}

const QM_ListaOpisowOsoby gListaOpisowOsoby;

QM_OpisOsoby FormatOpisuOsoby = gListaOpisowOsoby.Formaty[QM_ListaOpisowOsoby::FormatDomyslny];
