#include "Aplikacja.h"
#include "WidgetUiServices.h"

int main(int argc, char **argv)
{
    Aplikacja aplikacja(argc, argv);
    WidgetUiServices uslugi;
    UiServicesScope zasieg(uslugi);
    return 0;
}
