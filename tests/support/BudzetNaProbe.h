#pragma once

// The whole decoding budget set for the scope of a test, then the machine's again.

#include "charts/BudzetDekodowania.h"

class BudzetNaProbe
{
public:
    explicit BudzetNaProbe(qint64 bajty) { BudzetDekodowania::ustawCalosc(bajty); }
    ~BudzetNaProbe() { BudzetDekodowania::ustawCalosc(0); }
    BudzetNaProbe(const BudzetNaProbe &) = delete;
    BudzetNaProbe &operator=(const BudzetNaProbe &) = delete;
};
