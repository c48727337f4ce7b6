/*
 * Reads and writes the settings through one table of keys, each naming its file section and entry
 * and pointing at the Ustawienia member it fills; std::visit picks the integer, boolean or string
 * accessor from the member's type, so a new setting needs only a new row. Reading falls back on a
 * default Ustawienia for each key, then corrects the date format and the projects folder and takes
 * the default data file from a second settings file.
 */
#include "app/Ustawienia.h"

#include "platform/IniFile.h"
#include "platform/KnownFolders.h"

#include <QFileInfo>

#include <type_traits>
#include <variant>

namespace {

using Pole = std::variant<int Ustawienia::*, QString Ustawienia::*, bool Ustawienia::*>;

struct Klucz
{
    const char *sekcja;
    const char *nazwa;
    Pole pole;
};

// Every key of the settings file, in the order they are written.
const Klucz Klucze[] = {
    {"Baza", "ZakresDanychRodzina", &Ustawienia::ZakresDanychRodzina},
    {"Baza", "ZakresDanych", &Ustawienia::ZakresDanych},
    {"Ogolne", "LiczbaPytan", &Ustawienia::LiczbaPytan},
    {"Ogolne", "CzasOdpowiedzi", &Ustawienia::CzasOdpowiedzi},
    {"Ogolne", "CzasPrzejscia", &Ustawienia::CzasPrzejscia},
    {"Ogolne", "SprawdzNowaWersja", &Ustawienia::SprawdzNowaWersja},
    {"Ogolne", "BladDzwiek", &Ustawienia::BladDzwiek},
    {"Ogolne", "FolderNaProjekty", &Ustawienia::FolderNaProjekty},
    {"Ogolne", "PicturePath", &Ustawienia::PicturePath},
    {"Ogolne", "FormatDaty", &Ustawienia::FormatDaty},
    {"Ogolne", "FontName", &Ustawienia::FontName},
    {"Ogolne", "FontColor", &Ustawienia::FontColor},
};

} // namespace

Ustawienia CzytajUstawienia(const QString &plikIni, const QString &plikIniQM, const QString &folderDomyslny)
{
    Ustawienia domyslne;
    domyslne.FolderNaProjekty = folderDomyslny;
    // With an empty fallback, a missing key and an empty stored value both read as empty and both
    // get the default pattern below.
    domyslne.FormatDaty.clear();  // read as empty, then replaced below
    Ustawienia u;
    const IniFile ini(plikIni);
    for (const Klucz &k : Klucze) {
        const QString sekcja = QLatin1String(k.sekcja);
        const QString nazwa = QLatin1String(k.nazwa);
        std::visit([&](auto pole) {
            using Typ = std::remove_reference_t<decltype(u.*pole)>;
            if constexpr (std::is_same_v<Typ, int>)
                u.*pole = ini.readInteger(sekcja, nazwa, domyslne.*pole);
            else if constexpr (std::is_same_v<Typ, bool>)
                u.*pole = ini.readBool(sekcja, nazwa, domyslne.*pole);
            else
                u.*pole = ini.readString(sekcja, nazwa, domyslne.*pole);
        }, k.pole);
    }
    if (u.FormatDaty.isEmpty())
        u.FormatDaty = Ustawienia().FormatDaty;
    // A folder that is no directory on disk, taken as a local path, reverts to the default one.
    if (!QFileInfo(KnownFolders::localPath(u.FolderNaProjekty)).isDir())
        u.FolderNaProjekty = folderDomyslny;

    // The data file is never known at start, so the remembered range goes with it.
    u.ZakresDanych = 0;
    // A missing entry leaves it empty.
    u.DomyslnyPlikDanych = IniFile(plikIniQM).readString(QStringLiteral("Dane"), QStringLiteral("Baza"), QString());
    return u;
}

bool ZapiszUstawienia(const Ustawienia &u, const QString &plikIni)
{
    IniFile ini(plikIni);
    for (const Klucz &k : Klucze) {
        const QString sekcja = QLatin1String(k.sekcja);
        const QString nazwa = QLatin1String(k.nazwa);
        std::visit([&](auto pole) {
            using Typ = std::remove_cvref_t<decltype(u.*pole)>;
            if constexpr (std::is_same_v<Typ, int>)
                ini.writeInteger(sekcja, nazwa, u.*pole);
            else if constexpr (std::is_same_v<Typ, bool>)
                ini.writeBool(sekcja, nazwa, u.*pole);
            else
                ini.writeString(sekcja, nazwa, u.*pole);
        }, k.pole);
    }
    return ini.save();
}
