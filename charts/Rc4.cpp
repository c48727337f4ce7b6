/*
 * Runs the key schedule once in the constructor; przetworz keeps i_ and j_ in members, so
 * successive calls continue one key stream.
 */
#include "charts/Rc4.h"

#include <utility>

Rc4::Rc4(QByteArrayView klucz)
{
    for (int k = 0; k < 256; ++k)
        s_[k] = static_cast<std::uint8_t>(k);
    // An empty key leaves s_ as the identity permutation.
    if (klucz.isEmpty())
        return;
    std::uint8_t j = 0;
    for (int k = 0; k < 256; ++k) {
        j = static_cast<std::uint8_t>(j + s_[k] + static_cast<std::uint8_t>(klucz[k % klucz.size()]));
        std::swap(s_[k], s_[j]);
    }
}

void Rc4::przetworz(char *dane, qsizetype n)
{
    for (qsizetype k = 0; k < n; ++k) {
        ++i_;
        j_ = static_cast<std::uint8_t>(j_ + s_[i_]);
        std::swap(s_[i_], s_[j_]);
        dane[k] = static_cast<char>(static_cast<std::uint8_t>(dane[k]) ^ s_[static_cast<std::uint8_t>(s_[i_] + s_[j_])]);
    }
}
