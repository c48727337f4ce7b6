#pragma once

#include "model/ListaAtrybutow.h"
#include "model/Pomocnicze.h"
#include "model/QMData.h"
#include "model/TekstyDodatkowe.h"

#include <QHash>
#include <QString>

#include <initializer_list>
#include <type_traits>
#include <variant>
#include <vector>

// The attribute vocabulary of one record kind: each attribute's name, code,
// target field and default in one table, from which both the catalogue (the
// names with their codes, in table order) and the setter (code -> conversion
// into the field) are made.
//
// The field decides the conversion: a text is stored unchanged, an int is the
// text's integer value or the default, a bool is that integer not being 0, a
// date is read from its stored form, a double is a time stamp, a text kept by
// code goes into the record's TekstyDodatkowe, a function does what it says,
// and no field at all drops the value (a name the catalogue lists and the
// setter ignores).
template<class R>
class TabelaAtrybutow
{
public:
    using Ustawiacz = void (*)(R &, const QString &);
    using Pole = std::variant<std::monostate, QString R::*, int R::*, bool R::*, QMData R::*,
                              double R::*, TekstyDodatkowe R::*, Ustawiacz>;

    /// Code of the leading catalogue entry that names no attribute.
    static constexpr int KodWiodacy = -2;

    struct Atrybut
    {
        const char *nazwa; // null: the setter knows the code, the catalogue does not
        int kod;
        Pole pole;
        int domyslna = 0; // for ints and bools
    };

    TabelaAtrybutow(std::initializer_list<Atrybut> atrybuty)
        : m_atrybuty(atrybuty)
    {
        for (const Atrybut &a : m_atrybuty) {
            if (!m_poKodzie.contains(a.kod))
                m_poKodzie.insert(a.kod, &a);
        }
    }

    TabelaAtrybutow(const TabelaAtrybutow &) = delete;
    TabelaAtrybutow &operator=(const TabelaAtrybutow &) = delete;

    /// Clears the list when asked, then appends every named attribute with
    /// its code, in table order.
    void DodajDoKatalogu(ListaAtrybutow &lista, bool wyczysc) const
    {
        if (wyczysc)
            lista.Wyczysc();
        for (const Atrybut &a : m_atrybuty) {
            if (a.nazwa)
                lista.Dodaj(QLatin1String(a.nazwa), a.kod);
        }
    }

    /// Clears the list; unless told not to, adds a leading entry of code -2
    /// (a caption that stands for no attribute); then the named attributes.
    void DodajDoKataloguZWiodacym(ListaAtrybutow &lista, bool bezWiodacej,
                                  const QString &nazwaWiodacej) const
    {
        lista.Wyczysc();
        if (!bezWiodacej)
            lista.Dodaj(nazwaWiodacej, KodWiodacy);
        DodajDoKatalogu(lista, false);
    }

    /// Stores the value under the code with its conversion; an unknown code
    /// does nothing.
    void Ustaw(R &rekord, int kod, const QString &wartosc) const
    {
        const Atrybut *a = m_poKodzie.value(kod, nullptr);
        if (!a)
            return;
        std::visit(
            [&](auto pole) {
                using P = decltype(pole);
                if constexpr (std::is_same_v<P, TekstyDodatkowe R::*>)
                    (rekord.*pole).Ustaw(a->kod, wartosc);
                else if constexpr (std::is_same_v<P, Ustawiacz>)
                    pole(rekord, wartosc);
                else if constexpr (!std::is_same_v<P, std::monostate>)
                    Konwertuj(rekord.*pole, wartosc, a->domyslna);
            },
            a->pole);
    }

    /// A setter into a field of the record's rarely-set part (`R::DaneRzadkie`,
    /// read by `Rzadkie()`, written by `RzadkieDoZapisu()`), for the table: a
    /// value that leaves the field at its default allocates nothing.
    template<auto pole, int domyslna = 0>
    static void WRzadkich(R &rekord, const QString &wartosc)
    {
        using P = std::remove_cvref_t<decltype(rekord.Rzadkie().*pole)>;
        if (!rekord.MaDaneRzadkie()) {
            if constexpr (std::is_same_v<P, QMData>) {
                if (wartosc.isEmpty()) // reads as the default date
                    return;
            } else {
                P nowa{};
                Konwertuj(nowa, wartosc, domyslna);
                if (nowa == rekord.Rzadkie().*pole)
                    return;
            }
        }
        Konwertuj(rekord.RzadkieDoZapisu().*pole, wartosc, domyslna);
    }

private:
    static void Konwertuj(QString &pole, const QString &wartosc, int) { pole = wartosc; }
    static void Konwertuj(int &pole, const QString &wartosc, int domyslna)
    {
        pole = StrToIntDefault(wartosc, domyslna);
    }
    static void Konwertuj(bool &pole, const QString &wartosc, int domyslna)
    {
        pole = StrToIntDefault(wartosc, domyslna) != 0;
    }
    static void Konwertuj(QMData &pole, const QString &wartosc, int) { pole.UstawZZapisu(wartosc); }
    static void Konwertuj(double &pole, const QString &wartosc, int) { pole = CzytajZnacznikCzasu(wartosc); }

    const std::vector<Atrybut> m_atrybuty;
    QHash<int, const Atrybut *> m_poKodzie;
};
