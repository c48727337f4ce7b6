#pragma once

// The start window's settings as the settings file "arvelin.ini" holds them,
// and the default data file named by the other program's "qm8.ini".

#include <QString>

struct Ustawienia
{
    int ZakresDanych = 0;
    QString ZakresDanychRodzina;
    QString FolderNaProjekty;  ///< as read; the program works with gFolderProjektow
    QString PicturePath;
    QString FormatDaty = QStringLiteral("dd-MM-yyyy");
    int LiczbaPytan = 20;
    int CzasOdpowiedzi = 30;
    int CzasPrzejscia = 5;
    QString FontName = QStringLiteral("Tahoma");
    int FontColor = 8421504;  ///< grey, as a Windows colour value
    bool SprawdzNowaWersja = true;
    bool BladDzwiek = true;
    QString DomyslnyPlikDanych;
};

/// The settings in `plikIni` (a missing or unreadable file gives the defaults);
/// a projects folder that names no existing folder becomes `folderDomyslny`;
/// the default data file comes from `plikIniQM`, and ZakresDanych is then 0.
Ustawienia CzytajUstawienia(const QString &plikIni, const QString &plikIniQM, const QString &folderDomyslny);

/// Writes every key into `plikIni`, keeping its other lines, through a
/// temporary file renamed into place; false when writing failed.
bool ZapiszUstawienia(const Ustawienia &ustawienia, const QString &plikIni);
