#pragma once

// The data module: the reader of the other program's XML export, made once
// after the start window together with the loading-progress dialog. Group
// photos are sized by the photo helpers; a read that is not silent shows a
// dialog of its own and closes it when it ends.

#include "app/LadowanieDanych.h"

#include <memory>

class QWidget;
class TDM;
class TFormWczytywanieDanych;

extern TDM *DM;

class ModulDanych
{
public:
    /// Makes the data module and the start-up progress dialog and sets their globals.
    explicit ModulDanych(QWidget *rodzicOkna);
    /// Clears the globals and destroys both.
    ~ModulDanych();
    ModulDanych(const ModulDanych &) = delete;
    ModulDanych &operator=(const ModulDanych &) = delete;

    /// The XML export reader as the data-file loading calls it.
    CzytnikDanych CzytnikXml() const;

private:
    std::unique_ptr<TDM> m_dm;
    std::unique_ptr<TFormWczytywanieDanych> m_okno;
};
