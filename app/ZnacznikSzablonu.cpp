/*
 * Turns a finished rubber-band drag into a change of the template. The band is first made
 * positive-sized. The caller's dialog then edits the proposal. Its answer either adds a new frame,
 * or, when its number already exists, rewrites that frame's rectangle or its outline after
 * questions asked through uiServices().
 */
#include "app/ZnacznikSzablonu.h"

#include "platform/UiServices.h"

#include <algorithm>
#include <cstdlib>

namespace {

/// The band as drawn, turned into a frame's rectangle: a vertical frame's
/// lower-left corner is (X, Y) and its length along the text is the band's height.
void UstawProstokat(Q_Ramka &ramka, const DaneZnacznika &d)
{
    ramka.Vertical = d.Pionowo;
    ramka.X = d.X;
    if (d.Pionowo) {
        // Example: a vertical band X 10, Y 20, W 30, H 100 gives Y 120, W 100 and H 30.
        ramka.Y = d.Y + d.H;
        ramka.W = d.H;
        ramka.H = d.W;
    } else {
        ramka.Y = d.Y;
        ramka.W = d.W;
        ramka.H = d.H;
    }
}

Answer zapytajUwaga(const QString &tekst)
{
    return uiServices().ask(QString(), tekst, QStringLiteral("Uwaga"), Answer::Yes);
}

} // namespace

QStringList NazwyTypowRamki()
{
    return {QStringLiteral("0 "),
            QStringLiteral("1 - 3 linie gdy zdjęcie to 4,"),
            QStringLiteral("2 - zawsze 4 linie,"),
            QStringLiteral("3 - zawsze 3 linie"),
            QStringLiteral("4 - bez zdjęcia 3 linie"),
            QStringLiteral("5 - bez zdjęcia 4 linie")};
}

WynikZnacznika ZakonczZaznaczenie(Q_Szablon &szablon, const ZaznaczenieSzablonu &pasmo, const DialogZnacznika &dialog)
{
    // Also catches a plain click and a band that was never set, since all -1 makes Prawo equal
    // Lewo.
    if (pasmo.Prawo == pasmo.Lewo || pasmo.Dol == pasmo.Gora)
        return WynikZnacznika::Nic;
    // A band dragged up or to the left still gives a frame of positive size.
    DaneZnacznika propozycja;
    // Example: a drag from (50, 80) to (20, 30) proposes X 20, Y 30, W 30, H 50.
    propozycja.X = std::min(pasmo.Lewo, pasmo.Prawo);
    propozycja.Y = std::min(pasmo.Gora, pasmo.Dol);
    propozycja.W = std::abs(pasmo.Prawo - pasmo.Lewo);
    propozycja.H = std::abs(pasmo.Dol - pasmo.Gora);
    propozycja.Numer = szablon.NastepnyNumer();
    const std::optional<DaneZnacznika> dane = dialog(propozycja);
    if (!dane)
        return WynikZnacznika::Nic;

    // The dialog may hand back a number other than the proposed one; only an existing number
    // reaches this branch. Changing the data leaves the frame's Typ as it was.
    if (Q_Ramka *ramka = szablon.ZnajdzRamke(dane->Numer)) {
        if (zapytajUwaga(QStringLiteral("Zmienić dane?")) == Answer::Yes) {
            UstawProstokat(*ramka, *dane);
            return WynikZnacznika::ZmienionaRamka;
        }
        if (zapytajUwaga(QStringLiteral("Czy wstawić obrys?")) == Answer::Yes) {
            // The outline takes the band as drawn, not turned for a vertical frame.
            ramka->cX = dane->X;
            ramka->cY = dane->Y;
            ramka->cW = dane->W;
            ramka->cH = dane->H;
            return WynikZnacznika::Obrys;
        }
        return WynikZnacznika::Nic;
    }
    Q_Ramka nowa;
    nowa.Id = dane->Numer;
    nowa.Typ = dane->Typ;
    UstawProstokat(nowa, *dane);
    szablon.DodajRamke(nowa);
    return WynikZnacznika::NowaRamka;
}
