#pragma once

// Every model test starts from the program's start values with a pinned
// Polish locale, so results do not depend on the machine running them.

#include "model/DelphiDateFormat.h"
#include "model/Globals.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QString>

#include <ostream>

class ModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetujGlobalne();
        delphi::UseLocale(QLocale(QLocale::Polish, QLocale::Poland));
    }
    void TearDown() override { ResetujGlobalne(); }
};

inline QString U(const char *utf8) { return QString::fromUtf8(utf8); }

// Readable failure messages for texts.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
