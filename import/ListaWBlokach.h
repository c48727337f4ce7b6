#pragma once

// A record's citations or media links as the record passes gather them. The
// list grows in blocks, so that nothing it holds is moved or copied as it
// grows, and the conversion empties it from the front block by block, so
// that a record of millions of citations never holds them beside all that
// the database makes of them.

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

template <class T>
class ListaWBlokach
{
public:
    /// Appends an element. Each new block holds as many as the list did
    /// (up to a bound), so that a short list costs about what it holds.
    void push_back(T element)
    {
        if (m_bloki.empty() || m_bloki.back().size() == m_bloki.back().capacity()) {
            m_bloki.emplace_back();
            m_bloki.back().reserve(std::clamp<size_t>(m_liczba, 1, NajwiekszyBlok));
        }
        m_bloki.back().push_back(std::move(element));
        ++m_liczba;
    }

    size_t size() const { return m_liczba; }
    bool empty() const { return m_liczba == 0; }

    /// Element i; throws std::out_of_range past the end.
    const T &at(size_t i) const
    {
        for (const std::vector<T> &blok : m_bloki) {
            if (i < blok.size())
                return blok[i];
            i -= blok.size();
        }
        throw std::out_of_range("ListaWBlokach::at");
    }
    const T &operator[](size_t i) const { return at(i); }

    /// Hands every element to oddaj in order, letting each block go once it
    /// is handed on; the list is empty after.
    template <class Odbiorca>
    void Oddaj(Odbiorca &&oddaj)
    {
        for (std::vector<T> &blok : m_bloki) {
            for (T &element : blok)
                oddaj(element);
            std::vector<T>().swap(blok);
        }
        m_bloki.clear();
        m_liczba = 0;
    }

private:
    static constexpr size_t NajwiekszyBlok = 4096;

    std::vector<std::vector<T>> m_bloki;
    size_t m_liczba = 0;
};
