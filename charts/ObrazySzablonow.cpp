#include "ObrazySzablonow.h"

bool JedenObrazTla(int idSzablonu)
{
    return idSzablonu == 10 || idSzablonu == 13;
}

QString PlikMiniatury(const QString &folderSzablonow, int idSzablonu)
{
    return folderSzablonow + QStringLiteral("Miniatura") + QString::number(idSzablonu) + QStringLiteral(".png");
}
