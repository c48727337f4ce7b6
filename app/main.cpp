#include "app/Aplikacja.h"
#include "app/OknaProgramu.h"
#include "app/TFormZadaniaForm.h"
#include "app/WidgetUiServices.h"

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
        Aplikacja::PokazBlad(std::current_exception());
    }
    return 0;
}
