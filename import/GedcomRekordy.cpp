#include "import/GedcomRekordy.h"

#include "model/DelphiStrings.h"

const _OsobaRzadkie &_OsobaTresc::Rzadkie() const
{
    static const _OsobaRzadkie brak;
    return m_rzadkie.get() ? *m_rzadkie : brak;
}

void _OsobaTresc::RozdzielImieNazwisko()
{
    if (Nazwisko.isEmpty() && Imiona.isEmpty() && !Nazwa.isEmpty()) {
        // "Given /Surname/ rest": the given names stand before the slashes;
        // a name written surname first gives them after the closing slash.
        const qsizetype otwarcie = Nazwa.indexOf(u'/');
        if (otwarcie < 0) {
            Imiona = Nazwa;
        } else {
            const qsizetype zamkniecie = Nazwa.indexOf(u'/', otwarcie + 1);
            Imiona = Nazwa.left(otwarcie);
            if (zamkniecie < 0) {
                Nazwisko = Nazwa.mid(otwarcie + 1);
            } else {
                Nazwisko = Nazwa.mid(otwarcie + 1, zamkniecie - otwarcie - 1);
                if (delphi::Trim(Imiona).isEmpty())
                    Imiona = delphi::Trim(Nazwa.mid(zamkniecie + 1));
            }
        }
    }
    if (NazwiskoRodowe.isEmpty())
        NazwiskoRodowe = Nazwisko;
}
