#include "charts/ObrazySzablonow.h"

#include "model/Globals.h"
#include "platform/KnownFolders.h"
#include "model/Pliki.h"
#include "charts/Q_Szablon.h"
#include "charts/SzyfrPlikow.h"

#include <QFile>

namespace {

// A deciphered picture is trusted only when it starts like a JPEG file.
bool wygladaNaJpeg(const QString &plik)
{
    QFile f(KnownFolders::localPath(plik));
    return f.open(QIODevice::ReadOnly) && f.read(3) == QByteArray("\xFF\xD8\xFF", 3);
}

} // namespace

QString PlikTla(const Q_Szablon &szablon, int wariant, bool jawny)
{
    const QString &folder = szablon.FolderSzablonow;
    const QString drugi = QStringLiteral("K_") + szablon.Name;
    if (jawny)
        return folder + (wariant == 1 ? szablon.Name : drugi) + QStringLiteral(".jpg");
    const bool pierwszy = wariant == 1 || JedenObrazTla(szablon.ID);
    const QString zaszyfrowany = folder + (pierwszy ? szablon.Name : drugi) + QStringLiteral(".shp");
    if (!PlikIstnieje(zaszyfrowany))
        return {};
    const QString tymczasowy = PlikOdszyfrowanegoTla();
    if (!OdszyfrujPlik(KnownFolders::localPath(zaszyfrowany), KnownFolders::localPath(tymczasowy),
                       HasloObrazowSzablonow()))
        return {};
    return wygladaNaJpeg(tymczasowy) ? tymczasowy : QString();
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
