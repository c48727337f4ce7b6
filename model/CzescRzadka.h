#pragma once

#include <memory>
#include <utility>

// The fields of a record that few records have, held apart so that a record
// without any costs one pointer for them. Reading an absent part gives an
// empty T; the part is made on the first write of a value other than the
// empty one. Copies are deep.
template<class T>
class CzescRzadka
{
public:
    CzescRzadka() = default;
    CzescRzadka(const CzescRzadka &c) : m_czesc(kopia(c)) {}
    CzescRzadka(CzescRzadka &&) noexcept = default;
    CzescRzadka &operator=(const CzescRzadka &c)
    {
        if (this != &c)
            m_czesc = kopia(c);
        return *this;
    }
    CzescRzadka &operator=(CzescRzadka &&) noexcept = default;

    /// The part, or an empty T when none was made.
    const T &operator*() const { return m_czesc ? *m_czesc : pusta(); }
    const T *operator->() const { return &**this; }
    /// Whether the part was made.
    bool Jest() const { return m_czesc != nullptr; }

    /// The part for writing, made empty first when there is none.
    T &DoZapisu()
    {
        if (!m_czesc)
            m_czesc = std::make_unique<T>();
        return *m_czesc;
    }

    /// Stores a value into one field; an empty value into an absent part
    /// changes nothing and makes nothing.
    template<class P, class W>
    void Ustaw(P T::*pole, W &&wartosc)
    {
        if (!m_czesc && wartosc == pusta().*pole)
            return;
        DoZapisu().*pole = std::forward<W>(wartosc);
    }

private:
    static const T &pusta()
    {
        static const T brak;
        return brak;
    }

    static std::unique_ptr<T> kopia(const CzescRzadka &c)
    {
        return c.m_czesc ? std::make_unique<T>(*c.m_czesc) : nullptr;
    }

    std::unique_ptr<T> m_czesc;
};
