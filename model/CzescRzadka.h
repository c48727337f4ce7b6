#pragma once

#include "model/CzescRekordu.h"

#include <concepts>
#include <memory>
#include <type_traits>

// The fields that few records set, kept apart (as a base or a member), in
// `DaneRzadkie`, allocated on the first write of a value other than the
// default, so that a record without them costs one pointer. Reading a record
// without them gives the shared defaults. A copy of the record copies them.
template<class T>
class CzescRzadka
{
public:
    using DaneRzadkie = T;

    /// Some field kept apart was written.
    bool MaDaneRzadkie() const { return m_dane.get() != nullptr; }
    /// The fields kept apart, or the shared defaults when none was written.
    const T &Rzadkie() const { return m_dane.get() ? *m_dane : domyslne(); }
    /// The fields kept apart, to write; allocated on first use.
    T &RzadkieDoZapisu() { return m_dane.Utworz(); }
    /// Stores one of them; the default, where it can be told, allocates nothing.
    template<class P>
    void UstawRzadkie(P T::*pole, std::type_identity_t<P> wartosc)
    {
        if constexpr (std::equality_comparable<P>) {
            if (!m_dane.get() && wartosc == domyslne().*pole)
                return;
        }
        RzadkieDoZapisu().*pole = std::move(wartosc);
    }

private:
    static const T &domyslne()
    {
        static const T d;
        return d;
    }
    CzescRekordu<T> m_dane;
};
