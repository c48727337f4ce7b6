#pragma once

#include <QtGlobal>

#include <optional>

// The memory that decoding pictures may hold at once, shared by every
// drawing thread: a quarter of the machine's memory, at least 256 MiB. A
// decode reserves what it needs beside its output before it starts and gives
// it back when done. Reservations are served in the order asked: one larger
// than what is free waits, and those after it wait behind it, until it fits,
// at worst alone. Only a decode larger than the whole budget is refused.
class BudzetDekodowania
{
public:
    static constexpr qint64 Najmniej = qint64(256) * 1024 * 1024;

    // Memory held for one decode; given back when it ends.
    class Rezerwacja
    {
    public:
        explicit Rezerwacja(qint64 bajty) : bajty_(bajty) {}
        Rezerwacja(Rezerwacja &&inna) noexcept : bajty_(inna.bajty_) { inna.bajty_ = 0; }
        Rezerwacja(const Rezerwacja &) = delete;
        Rezerwacja &operator=(const Rezerwacja &) = delete;
        Rezerwacja &operator=(Rezerwacja &&) = delete;
        ~Rezerwacja();

    private:
        qint64 bajty_;
    };

    // Returns the whole budget: a quarter of the physical memory, at least
    // Najmniej, unless ustawCalosc set another.
    static qint64 calosc();

    // Sets the whole budget (tests); 0 goes back to the machine's.
    static void ustawCalosc(qint64 bajty);

    // Reserves bajty once the reservations asked before are served and they
    // fit; nothing when bajty pass the whole budget (they would never fit).
    static std::optional<Rezerwacja> zarezerwuj(qint64 bajty);

    // Returns how many reservations wait now.
    static int czekajace();

    // Returns the most held at once since zacznijPomiar.
    static qint64 najwiecejZajete();

    // Starts measuring najwiecejZajete from what is held now.
    static void zacznijPomiar();
};
