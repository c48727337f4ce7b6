/*
 * Sets and reads a citation's two attached files, which are kept in its rarely-set part.
 */
#include "model/TZrodloOdwolanie.h"

#include "model/Pliki.h"

void TZrodloOdwolanie::UstawPlik(int ktory, const QString &plik)
{
    if (ktory == 1)
        m_rzadkie.UstawRzadkie(&Rzadkie::Plik, plik);
    else if (ktory == 2)
        m_rzadkie.UstawRzadkie(&Rzadkie::Plik2, plik);
}

QString TZrodloOdwolanie::Plik(int ktory, bool jakZapisany) const
{
    // Only files 1 and 2 exist; any other number reads as empty without touching the rarely-set
    // part.
    if (ktory != 1 && ktory != 2)
        return QString();
    const QString &plik = ktory == 1 ? m_rzadkie.Rzadkie().Plik : m_rzadkie.Rzadkie().Plik2;
    return jakZapisany ? plik : RozwinSciezke(plik, QString());
}
