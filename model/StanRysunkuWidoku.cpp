#include "StanRysunkuWidoku.h"

#include "DelphiDateTime.h"

TUstawiniaWidoku::TUstawiniaWidoku()
    : Rok(delphi::ToQDate(delphi::Date()).year())
{
}
