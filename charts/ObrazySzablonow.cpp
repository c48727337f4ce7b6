/*
 * Builds the paths of template pictures. PlikTla picks the plain or "K_" background. It returns
 * either a .jpg path or the result of deciphering the .shp file into the one file that
 * PlikOdszyfrowanegoTla names. PlikMiniatury names the picker's thumbnails by template id.
 */
#include "charts/ObrazySzablonow.h"

#include "model/Globals.h"
#include "platform/KnownFolders.h"
#include "model/Pliki.h"
#include "charts/Q_Szablon.h"
#include "charts/SzyfrPlikow.h"

QString PlikTla(const Q_Szablon &szablon, int wariant, bool jawny)
{
    const QString &folder = szablon.FolderSzablonow;
    const QString drugi = QStringLiteral("K_") + szablon.Name;
    if (jawny)
        return folder + (wariant == 1 ? szablon.Name : drugi) + QStringLiteral(".jpg");
    // For templates where JedenObrazTla holds, the enciphered plain picture serves every variant.
    // The jawny branch above does not apply this rule.
    const bool pierwszy = wariant == 1 || JedenObrazTla(szablon.ID);
    const QString zaszyfrowany = folder + (pierwszy ? szablon.Name : drugi) + QStringLiteral(".shp");
    if (!PlikIstnieje(zaszyfrowany))
        return {};
    // Every call deciphers into this same file, so a later call overwrites the picture that an
    // earlier call returned.
    const QString tymczasowy = PlikOdszyfrowanegoTla();
    // Deciphered bytes are trusted only when they start like a JPEG file.
    if (!OdszyfrujObrazSzablonu(KnownFolders::localPath(zaszyfrowany), KnownFolders::localPath(tymczasowy),
                                HasloObrazowSzablonow()))
        return {};
    return tymczasowy;
}

QString PlikOdszyfrowanegoTla()
{
    return KnownFolders::joinPath(gFolderDanychProgramu, QStringLiteral("_tempfileshp"));
}

bool JedenObrazTla(int idSzablonu)
{
    return idSzablonu == 10 || idSzablonu == 13;
}

QString PlikMiniatury(const QString &folderSzablonow, int idSzablonu)
{
    return folderSzablonow + QStringLiteral("Miniatura") + QString::number(idSzablonu) + QStringLiteral(".png");
}
