/*
 * Starts the program by creating the application object and putting the widget UI services in
 * force for the run. The start window is then given the command-line arguments and shown before
 * the event loop runs.
 */
#include "app/Aplikacja.h"
#include "app/KoniecPoStarcie.h"
#include "app/ObslugaBledow.h"
#include "app/OknaProgramu.h"
#include "app/TFormZadaniaForm.h"
#include "app/WidgetUiServices.h"

int main(int argc, char **argv)
{
    Aplikacja aplikacja(argc, argv);
    WidgetUiServices uslugi;
    UiServicesScope zasieg(uslugi);
    // The services and their scope are made outside the try, so they outlive the windows and are
    // still in force when PokazBlad reports the error. Either way main returns 0.
    try {
        OknaProgramu okna;
        okna.Start().UwzglednijArgumenty(aplikacja.arguments());
        okna.Start().show();
        // Not for users: the start-up benchmark sets it to time the first window.
        KoniecPoStarcie koniec;
        if (qEnvironmentVariableIsSet("ARVELIN_KONIEC_PO_STARCIE"))
            koniec.Obserwuj(okna.Start());
        aplikacja.exec();
    } catch (...) {
        PokazBlad(std::current_exception());
    }
    return 0;
}
