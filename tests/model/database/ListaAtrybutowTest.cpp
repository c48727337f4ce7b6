/*
 * Checks the name-to-code list on its own: look-ups ignore letter case, the earliest of equal
 * names gives the code while later ones keep their positions, and clearing forgets every name.
 */
#include "model/ListaAtrybutow.h"

#include <gtest/gtest.h>

TEST(ListaAtrybutow, FindsNamesWithoutRegardToCaseAndTheFirstEntryWins)
{
    ListaAtrybutow lista;
    lista.Dodaj(QStringLiteral("Nazwisko"), 2);
    lista.Dodaj(QStringLiteral("Plec"), 6);
    lista.Dodaj(QStringLiteral("NAZWISKO"), 99);
    lista.Dodaj(QStringLiteral("Plec"), 98);

    EXPECT_EQ(lista.Liczba(), 4);
    EXPECT_EQ(lista.ZnajdzKod(QStringLiteral("Nazwisko")), 2);
    EXPECT_EQ(lista.ZnajdzKod(QStringLiteral("NAZWISKO")), 2);
    EXPECT_EQ(lista.ZnajdzKod(QStringLiteral("nazwISKO")), 2);
    EXPECT_EQ(lista.ZnajdzKod(QStringLiteral("plec")), 6);
    EXPECT_EQ(lista.ZnajdzKod(QStringLiteral("Plec")), 6);
    // "Płeć" differs from "Plec" in its letters, not only in case, so it is not found; an empty
    // name matches nothing.
    EXPECT_EQ(lista.ZnajdzKod(QStringLiteral("Płeć")), std::nullopt);
    EXPECT_EQ(lista.ZnajdzKod(QString()), std::nullopt);
    EXPECT_EQ(lista.Nazwa(2), QStringLiteral("NAZWISKO"));
    EXPECT_EQ(lista.Kod(2), 99);
}

TEST(ListaAtrybutow, ClearingForgetsEveryName)
{
    ListaAtrybutow lista;
    lista.Dodaj(QStringLiteral("Nazwa"), 1);
    lista.Wyczysc();
    // After Wyczysc the old code 1 is gone, so the re-added name gives 5.
    lista.Dodaj(QStringLiteral("NAZWA"), 5);

    EXPECT_EQ(lista.Liczba(), 1);
    EXPECT_EQ(lista.ZnajdzKod(QStringLiteral("Nazwa")), 5);
}
