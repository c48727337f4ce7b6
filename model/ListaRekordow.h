#pragma once

#include <QHash>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

// One owned list of records of the database, in the order added, with an
// index by id beside it. Where two records share an id the first in list
// order is the one found, as a scan of the list would find it. A record's id
// must not change while the record is in the list.
template<class T>
class ListaRekordow
{
public:
    /// Number of records, or of records whose visible flag is set.
    int Liczba(bool tylkoWidoczne = false) const
    {
        if constexpr (maFlageWidocznosci) {
            if (tylkoWidoczne) {
                OdswiezWidoczne();
                if (!m_wszystkieWidoczne)
                    return int(m_widoczne.size());
            }
        }
        return int(m_rekordy.size());
    }

    /// The record at an index; throws std::out_of_range outside the list.
    /// With `tylkoWidoczne` the (i+1)-th visible record in list order, or
    /// null when there are fewer.
    T *Element(int i, bool tylkoWidoczne = false) const
    {
        if constexpr (maFlageWidocznosci) {
            if (tylkoWidoczne) {
                if (i < 0 || i >= Liczba(true))
                    return nullptr;
                if (!m_wszystkieWidoczne)
                    return m_widoczne[std::size_t(i)];
            }
        }
        return m_rekordy.at(std::size_t(i)).get();
    }

    /// The first record with the id, or null.
    T *Znajdz(int id) const { return m_poId.value(id, nullptr); }

    /// Appends the record, taking ownership; returns it (null for no record).
    T *Dodaj(std::unique_ptr<T> rekord)
    {
        T *r = rekord.get();
        if (!r)
            return nullptr;
        m_rekordy.push_back(std::move(rekord));
        if (m_poId.contains(r->Id))
            ++m_powtorzoneId;
        else
            m_poId.insert(r->Id, r);
        m_widoczneAktualne = false;
        return r;
    }

    /// Takes the record out of the list and hands back its ownership; null
    /// when the record is not in the list.
    std::unique_ptr<T> Wyjmij(const T *rekord)
    {
        const auto it = Pozycja(rekord);
        if (it == m_rekordy.end())
            return nullptr;
        std::unique_ptr<T> wyjety = std::move(*it);
        const auto dalej = m_rekordy.erase(it);
        if (m_poId.value(wyjety->Id) == wyjety.get()) {
            m_poId.remove(wyjety->Id);
            if (m_powtorzoneId > 0)
                PrzeniesIndeksNaNastepny(wyjety->Id, dalej);
        } else {
            --m_powtorzoneId;
        }
        m_widoczneAktualne = false;
        return wyjety;
    }

    /// Frees every record at once.
    void Wyczysc()
    {
        m_rekordy.clear();
        m_poId.clear();
        m_powtorzoneId = 0;
        m_widoczneAktualne = false;
    }

    auto begin() const { return m_rekordy.begin(); }
    auto end() const { return m_rekordy.end(); }

private:
    using Rekordy = std::vector<std::unique_ptr<T>>;
    static constexpr bool maFlageWidocznosci = requires(const T &r) { r.Widoczny; };

    typename Rekordy::iterator Pozycja(const T *rekord)
    {
        return std::find_if(m_rekordy.begin(), m_rekordy.end(),
                            [rekord](const std::unique_ptr<T> &r) { return r.get() == rekord; });
    }

    // The record that was first with an id is gone: the next one in list
    // order with that id, if any, takes its place in the index.
    void PrzeniesIndeksNaNastepny(int id, typename Rekordy::const_iterator od)
    {
        const auto nastepny = std::find_if(od, m_rekordy.cend(),
                                           [id](const std::unique_ptr<T> &r) { return r->Id == id; });
        if (nastepny != m_rekordy.cend()) {
            m_poId.insert(id, nastepny->get());
            --m_powtorzoneId;
        }
    }

    // Visible flags are set by the records' constructors and nothing in the
    // program clears them, so the visible records are collected once per
    // change of the list; while all are visible no copy is kept.
    void OdswiezWidoczne() const
    {
        if (m_widoczneAktualne)
            return;
        m_widoczne.clear();
        m_wszystkieWidoczne = std::all_of(m_rekordy.begin(), m_rekordy.end(),
                                          [](const std::unique_ptr<T> &r) { return r->Widoczny; });
        if (!m_wszystkieWidoczne) {
            for (const auto &r : m_rekordy) {
                if (r->Widoczny)
                    m_widoczne.push_back(r.get());
            }
        }
        m_widoczneAktualne = true;
    }

    Rekordy m_rekordy;
    QHash<int, T *> m_poId;
    int m_powtorzoneId = 0; // records whose id an earlier record already has
    mutable std::vector<T *> m_widoczne;
    mutable bool m_wszystkieWidoczne = true;
    mutable bool m_widoczneAktualne = false;
};
