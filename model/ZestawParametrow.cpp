/*
 * Parameter sets are found by a linear search of the list, with the set of id -1 as the fallback.
 */
#include "model/ZestawParametrow.h"

#include "model/Globals.h"

ListaZestawowParametrow gZestawyParametrow;

ZestawParametrow::ZestawParametrow()
    : Nazwa(gTeksty.Tekst(TekstNr::NazwaZestawuDomyslna))
{
    // Windows colour values: red in the lowest byte.
    constexpr std::array<int, 3> Kolory{14019327, 16771538, 14680031};
    for (int i = 0; i < LiczbaKolorowPokolen; ++i) {
        // The three colours repeat by index modulo three, so generations 0, 3, 6 and 9 share the
        // first one.
        KoloryPokolenPrzodkow[i] = Kolory[i % Kolory.size()];
        KoloryPokolenPotomkow[i] = Kolory[i % Kolory.size()];
    }
}

ZestawParametrow *ZnajdzZestaw(const ListaZestawowParametrow &lista, int id)
{
    for (const auto &z : lista) {
        if (z->Id == id)
            return z.get();
    }
    return nullptr;
}

ZestawParametrow *ZnajdzZestawLubDomyslny(const ListaZestawowParametrow &lista, int id)
{
    ZestawParametrow *z = ZnajdzZestaw(lista, id);
    // Null when neither id is in the list.
    return z ? z : ZnajdzZestaw(lista, -1);
}
