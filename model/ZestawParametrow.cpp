#include "model/ZestawParametrow.h"

#include "model/Globals.h"

ListaZestawowParametrow gZestawyParametrow;

ZestawParametrow::ZestawParametrow()
    : Nazwa(gTeksty.Tekst(TekstNr::NazwaZestawuDomyslna))
{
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
    return z ? z : ZnajdzZestaw(lista, -1);
}
