#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>

// Slots of one size in blocks of 64 KiB, for the records a database holds by
// the million: a slot costs its size alone, where the heap would add its
// header and round the size up. A block goes back to the heap once its last
// record goes, and a spare one is kept so that a record made and dropped at a
// block's edge does not take and give one each time. Thread-safe.
class PulaRekordow
{
public:
    constexpr PulaRekordow(std::size_t rozmiar, std::size_t wyrownanie)
        : m_slot(zaokraglij(rozmiar < sizeof(void *) ? sizeof(void *) : rozmiar, wyrownanie)),
          m_naglowek(zaokraglij(sizeof(Blok), wyrownanie)), m_slotow(std::uint32_t((BajtyBloku - m_naglowek) / m_slot))
    {
    }
    /// Gives back the spare block; every slot must be given back first.
    ~PulaRekordow();
    PulaRekordow(const PulaRekordow &) = delete;
    PulaRekordow &operator=(const PulaRekordow &) = delete;

    /// A slot; throws std::bad_alloc when the heap has no block to give.
    void *Przydziel();
    /// Gives back a slot that Przydziel gave.
    void Zwolnij(void *slot);

private:
    static constexpr std::size_t BajtyBloku = std::size_t(64) << 10;

    // The head of each block, which starts at a multiple of its size, so
    // that a slot finds its block by its address.
    struct Blok
    {
        Blok *poprzedni;
        Blok *nastepny;
        void *wolne;         // slots given back, each pointing at the next
        std::uint32_t zajete; // slots in use
        std::uint32_t nowe;   // slots never used start here
    };

    static constexpr std::size_t zaokraglij(std::size_t n, std::size_t k) { return (n + k - 1) / k * k; }
    void wstaw(Blok *b);
    void wyjmij(Blok *b);

    std::size_t m_slot;
    std::size_t m_naglowek;
    std::uint32_t m_slotow;
    std::mutex m_mutex;
    Blok *m_zWolnymi = nullptr; // the blocks with a free slot
    Blok *m_zapas = nullptr;    // an empty block kept back
};

// GCC names AddressSanitizer by a macro, clang by a feature.
#if defined(__SANITIZE_ADDRESS__)
#define ARVELIN_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ARVELIN_ASAN 1
#endif
#endif

// Gives record class R its own PulaRekordow: `new R` and `delete` of a
// record take and give a slot. Under AddressSanitizer the heap serves, so
// that its checks see every record.
template <class R>
class WPuli
{
public:
    static void *operator new(std::size_t rozmiar)
    {
#ifndef ARVELIN_ASAN
        if (rozmiar == sizeof(R))
            return pula().Przydziel();
#endif
        return ::operator new(rozmiar);
    }
    static void operator delete(void *p, std::size_t rozmiar)
    {
#ifndef ARVELIN_ASAN
        if (rozmiar == sizeof(R)) {
            if (p)
                pula().Zwolnij(p);
            return;
        }
#endif
        ::operator delete(p); // clang declares the sized form only with -fsized-deallocation
    }

private:
    static PulaRekordow &pula()
    {
        // Never destroyed: records of a global database go after it.
        static PulaRekordow *const p = new PulaRekordow(sizeof(R), alignof(R));
        return *p;
    }
};
