#include "Aplikacja.h"
#include "ObslugaBledow.h"
#include "OknaProgramu.h"
#include "TFormZadaniaForm.h"
#include "WidgetUiServices.h"

int main(int argc, char **argv)
{
    Aplikacja aplikacja(argc, argv);
    WidgetUiServices uslugi;
    UiServicesScope zasieg(uslugi);
    try {
        OknaProgramu okna;
        okna.Start().UwzglednijArgumenty(aplikacja.arguments());
        okna.Start().show();
        aplikacja.exec();
    } catch (...) {
        PokazBlad(std::current_exception());
    }
    return 0;
}
