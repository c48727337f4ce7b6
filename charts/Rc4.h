#pragma once

#include <QByteArrayView>

#include <array>
#include <cstdint>

// RC4 stream cipher: one key stream that runs on across calls, so a file
// processed block by block gives the same bytes as in one piece.
class Rc4
{
public:
    // Prepares the key stream for a key of 1 to 256 bytes.
    explicit Rc4(QByteArrayView klucz);

    // XORs the next n bytes of the key stream into data (enciphers or deciphers).
    void przetworz(char *dane, qsizetype n);

private:
    std::array<std::uint8_t, 256> s_{};
    std::uint8_t i_ = 0;
    std::uint8_t j_ = 0;
};
