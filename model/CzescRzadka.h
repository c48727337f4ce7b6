#pragma once

#include <concepts>
#include <memory>
#include <type_traits>

// The base of a record whose fields that few records set are kept apart, in
// `DaneRzadkie`, allocated on the first write of a value other than the
// default, so that a record without them costs one pointer. Reading a record
// without them gives the shared defaults. A copy of the record copies them.
template<class T>
class CzescRzadka
{
public:
    using DaneRzadkie = T;

    CzescRzadka() = default;
    CzescRzadka(const CzescRzadka &inna)
        : m_dane(kopia(inna))
    {
    }
    CzescRzadka &operator=(const CzescRzadka &inna)
    {
        if (this != &inna)
            m_dane = kopia(inna);
        return *this;
    }
    CzescRzadka(CzescRzadka &&) noexcept = default;
    CzescRzadka &operator=(CzescRzadka &&) noexcept = default;

    /// Some field kept apart was written.
    bool MaDaneRzadkie() const { return m_dane != nullptr; }
    /// The fields kept apart, or the shared defaults when none was written.
    const T &Rzadkie() const { return m_dane ? *m_dane : domyslne(); }
    /// The fields kept apart, to write; allocated on first use.
    T &RzadkieDoZapisu()
    {
        if (!m_dane)
            m_dane = std::make_unique<T>();
        return *m_dane;
    }
    /// Stores one of them; the default, where it can be told, allocates nothing.
    template<class P>
    void UstawRzadkie(P T::*pole, std::type_identity_t<P> wartosc)
    {
        if constexpr (std::equality_comparable<P>) {
            if (!m_dane && wartosc == domyslne().*pole)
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
    static std::unique_ptr<T> kopia(const CzescRzadka &inna)
    {
        return inna.m_dane ? std::make_unique<T>(*inna.m_dane) : nullptr;
    }

    std::unique_ptr<T> m_dane;
};
