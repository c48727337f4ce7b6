/*
 * Przydziel serves from the first block on the list of blocks with a free slot, taking the spare
 * or a new aligned block when that list is empty. Zwolnij finds a slot's block by masking its
 * address, chains the slot onto that block's free slots and puts a block that was full back on the
 * list. Both hold the one mutex.
 */
#include "model/PulaRekordow.h"

#include <cstdlib>
#include <new>

PulaRekordow::~PulaRekordow()
{
    std::free(m_zapas);
}

void *PulaRekordow::Przydziel()
{
    const std::lock_guard<std::mutex> blokada(m_mutex);
    Blok *b = m_zWolnymi;
    if (!b) {
        if (m_zapas) {
            b = m_zapas;
            m_zapas = nullptr;
        } else {
            // Alignment equal to the block size lets Zwolnij find the head by clearing the low
            // bits of any slot address.
            b = static_cast<Blok *>(std::aligned_alloc(BajtyBloku, BajtyBloku));
            if (!b)
                throw std::bad_alloc();
        }
        *b = Blok{nullptr, nullptr, nullptr, 0, 0};
        wstaw(b);
    }
    void *slot;
    if (b->wolne) {
        slot = b->wolne;
        // A given-back slot's first bytes hold the next free slot, which is why a slot is never
        // smaller than a pointer.
        b->wolne = *static_cast<void **>(slot);
    } else {
        slot = reinterpret_cast<char *>(b) + m_naglowek + std::size_t(b->nowe) * m_slot;
        ++b->nowe;
    }
    if (++b->zajete == m_slotow)
        wyjmij(b);
    return slot;
}

void PulaRekordow::Zwolnij(void *slot)
{
    const std::lock_guard<std::mutex> blokada(m_mutex);
    Blok *b = reinterpret_cast<Blok *>(reinterpret_cast<std::uintptr_t>(slot) & ~std::uintptr_t(BajtyBloku - 1));
    *static_cast<void **>(slot) = b->wolne;
    b->wolne = slot;
    // The count before the decrement is compared, so only a block that was full, and thus off the
    // list, goes back on it.
    if (b->zajete-- == m_slotow)
        wstaw(b);
    if (b->zajete > 0)
        return;
    wyjmij(b);
    if (m_zapas)
        std::free(b);
    else
        m_zapas = b;
}

void PulaRekordow::wstaw(Blok *b)
{
    b->poprzedni = nullptr;
    b->nastepny = m_zWolnymi;
    if (m_zWolnymi)
        m_zWolnymi->poprzedni = b;
    m_zWolnymi = b;
}

void PulaRekordow::wyjmij(Blok *b)
{
    if (b->poprzedni)
        b->poprzedni->nastepny = b->nastepny;
    else
        m_zWolnymi = b->nastepny;
    if (b->nastepny)
        b->nastepny->poprzedni = b->poprzedni;
}
