#pragma once

#include <QtGlobal>

#include <optional>

// The memory that decoding pictures may hold at once, shared by every
// drawing thread. A decode that needs more than its rows (a picture decoded
// whole, a progressive JPEG's coefficients, an interlaced PNG) reserves it
// before it starts and gives it back when done; while others hold too much
// it waits. 128 MiB lets a picture of about 33 million pixels decode whole,
// and keeps a chart of hostile pictures within 150 MB of an ordinary one.
class BudzetDekodowania
{
public:
    static constexpr qint64 Calosc = qint64(128) * 1024 * 1024;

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

    // Reserves bajty, waiting while other decodes hold too much; nothing
    // when bajty pass the whole budget (they would never fit).
    static std::optional<Rezerwacja> zarezerwuj(qint64 bajty);

    // Returns the most held at once since zacznijPomiar.
    static qint64 najwiecejZajete();

    // Starts measuring najwiecejZajete from what is held now.
    static void zacznijPomiar();
};
