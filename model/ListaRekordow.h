#pragma once

#include <QHash>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

/// Where `id` is or would go among the ascending `ids`. Ids handed out in
/// turn are spread evenly, so the search starts where interpolation puts the
/// id and widens from there: a few steps, and never more than twice a binary
/// search's. Ids looked up in turn are thus found in turn in memory too.
inline std::size_t PozycjaWRosnacych(const std::vector<int> &ids, int id)
{
    const std::size_t n = ids.size();
    if (n == 0 || id <= ids.front())
        return 0;
    if (id > ids.back())
        return n;
    // Here ids[0] < id <= ids[n - 1]: the place is in [1, n - 1].
    const double czesc = (double(id) - ids.front()) / (double(ids.back()) - ids.front());
    const std::size_t g = std::min(n - 1, std::size_t(czesc * double(n - 1)));
    std::size_t dol = g, gora = g; // the place is in (dol, gora]
    if (ids[g] < id) {
        for (std::size_t krok = 1; gora < n - 1 && ids[gora] < id; krok *= 2) {
            dol = gora;
            gora = std::min(n - 1, g + krok);
        }
    } else {
        for (std::size_t krok = 1; dol > 0 && ids[dol] >= id; krok *= 2) {
            gora = dol;
            dol = g > krok ? g - krok : 0;
        }
    }
    return std::size_t(std::lower_bound(ids.begin() + std::ptrdiff_t(dol) + 1, ids.begin() + std::ptrdiff_t(gora) + 1, id)
                       - ids.begin());
}

// One owned list of records of the database, in the order added, with an
// index by id beside it. Where two records share an id the first in list
// order is the one found, as a scan of the list would find it. A record's id
// must not change while the record is in the list.
//
// The readers hand out ids in ascending order, so the index is a sorted
// array of ids with their records beside it; only an id smaller than the
// largest one indexed goes to a hash. While the sorted ids are those of the
// first records of the list, in its order, as a reader leaves them, the list
// itself gives their records (4 bytes a record, not 12).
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
    T *Znajdz(int id) const
    {
        const std::size_t i = PozycjaId(id);
        if (i < m_ids.size() && m_ids[i] == id)
            return m_rownolegle ? m_rekordy[i].get() : m_wskazniki[i];
        return m_pozaKolejnoscia.isEmpty() ? nullptr : m_pozaKolejnoscia.value(id, nullptr);
    }

    /// Appends the record, taking ownership; returns it (null for no record).
    T *Dodaj(std::unique_ptr<T> rekord)
    {
        T *r = rekord.get();
        if (!r)
            return nullptr;
        m_rekordy.push_back(std::move(rekord));
        // An id above every sorted one can only be in the hash already.
        const bool znane = m_ids.empty() || r->Id > m_ids.back()
                               ? m_pozaKolejnoscia.contains(r->Id)
                               : Znajdz(r->Id) != nullptr;
        if (znane)
            ++m_powtorzoneId;
        else
            Indeksuj(r->Id, r);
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
        rozdziel();
        std::unique_ptr<T> wyjety = std::move(*it);
        const auto dalej = m_rekordy.erase(it);
        if (Znajdz(wyjety->Id) == wyjety.get()) {
            UsunZIndeksu(wyjety->Id);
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
        m_ids.clear();
        m_wskazniki.clear();
        m_pozaKolejnoscia.clear();
        m_rownolegle = true;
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
            Indeksuj(id, nastepny->get());
            --m_powtorzoneId;
        }
    }

    // Indexes the first record of an id that is not indexed yet.
    void Indeksuj(int id, T *rekord)
    {
        if (m_ids.empty() || id > m_ids.back()) {
            if (m_rownolegle && m_ids.size() + 1 == m_rekordy.size() && m_rekordy.back().get() == rekord) {
                m_ids.push_back(id);
                return;
            }
            rozdziel();
            m_ids.push_back(id);
            m_wskazniki.push_back(rekord);
        } else {
            m_pozaKolejnoscia.insert(id, rekord);
        }
    }

    // The sorted ids no longer follow the list: their records are listed
    // beside them from now on.
    void rozdziel()
    {
        if (!m_rownolegle)
            return;
        m_wskazniki.reserve(m_ids.size());
        for (std::size_t i = 0; i < m_ids.size(); ++i)
            m_wskazniki.push_back(m_rekordy[i].get());
        m_rownolegle = false;
    }

    std::size_t PozycjaId(int id) const { return PozycjaWRosnacych(m_ids, id); }

    void UsunZIndeksu(int id)
    {
        const std::size_t i = PozycjaId(id);
        if (i < m_ids.size() && m_ids[i] == id) {
            m_wskazniki.erase(m_wskazniki.begin() + std::ptrdiff_t(i));
            m_ids.erase(m_ids.begin() + std::ptrdiff_t(i));
        } else {
            m_pozaKolejnoscia.remove(id);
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
    std::vector<int> m_ids;         // ascending
    std::vector<T *> m_wskazniki;   // the first record of each of m_ids, unless m_rownolegle
    bool m_rownolegle = true;       // m_ids[i] is the id of m_rekordy[i]
    QHash<int, T *> m_pozaKolejnoscia; // ids that came below the largest sorted one
    int m_powtorzoneId = 0; // records whose id an earlier record already has
    mutable std::vector<T *> m_widoczne;
    mutable bool m_wszystkieWidoczne = true;
    mutable bool m_widoczneAktualne = false;
};
