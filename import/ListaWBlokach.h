#pragma once

// A record's citations or media links as the record passes gather them. The
// list grows in blocks, so that a long one is never copied whole as it
// grows, and the conversion empties it from the front block by block, so
// that a record of millions of citations never holds them beside all that
// the database makes of them.

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

template<class T>
class ListaWBlokach
{
public:
    /// Appends an element. The first block grows as a vector does, so that
    /// a short list is one; past it, blocks of a fixed size follow.
    void push_back(T element)
    {
        if (m_dalsze.empty() && m_pierwszy.size() < Blok) {
            m_pierwszy.push_back(std::move(element));
            return;
        }
        if (m_dalsze.empty() || m_dalsze.back().size() == Blok) {
            m_dalsze.emplace_back();
            m_dalsze.back().reserve(Blok);
        }
        m_dalsze.back().push_back(std::move(element));
    }

    size_t size() const
    {
        return m_pierwszy.size() + (m_dalsze.empty() ? 0 : (m_dalsze.size() - 1) * Blok + m_dalsze.back().size());
    }
    bool empty() const { return m_pierwszy.empty(); }

    /// Element i; throws std::out_of_range past the end.
    const T &at(size_t i) const
    {
        if (i < m_pierwszy.size())
            return m_pierwszy[i];
        i -= m_pierwszy.size();
        return m_dalsze.at(i / Blok).at(i % Blok);
    }
    const T &operator[](size_t i) const { return at(i); }

    /// Hands every element to oddaj in order, letting each block go once it
    /// is handed on; the list is empty after.
    template<class Odbiorca>
    void Oddaj(Odbiorca &&oddaj)
    {
        oddajBlok(m_pierwszy, oddaj);
        for (std::vector<T> &blok : m_dalsze)
            oddajBlok(blok, oddaj);
        m_dalsze.clear();
    }

private:
    static constexpr size_t Blok = 4096;

    template<class Odbiorca>
    static void oddajBlok(std::vector<T> &blok, Odbiorca &oddaj)
    {
        for (T &element : blok)
            oddaj(element);
        std::vector<T>().swap(blok);
    }

    std::vector<T> m_pierwszy;
    std::vector<std::vector<T>> m_dalsze;
};
