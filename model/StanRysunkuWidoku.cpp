/*
 * Gives each new view's settings the current year as its year.
 */
#include "model/StanRysunkuWidoku.h"

#include "model/DelphiDateTime.h"

TUstawiniaWidoku::TUstawiniaWidoku()
    : Rok(delphi::ToQDate(delphi::Date()).year())
{
}
