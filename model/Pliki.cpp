/*
 * File helpers for paths written with either "\" or "/", each mapped through
 * KnownFolders::localPath before it touches the disk. RozwinSciezke turns a stored "[#]" path into
 * a full path from the media, web or data folder globals. KopiujDoFolderuDanych goes the other
 * way: it copies a file into the data folder, or into a monograph folder beside gPlikMonografii,
 * and returns the "[#] " path to store. A target name already held by a file of another size gets
 * a " (n)" suffix, with sizes compared through FileSizeKB.
 */
#include "model/Pliki.h"

#include "platform/KnownFolders.h"

#include "model/DelphiStrings.h"
#include "model/Globals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <filesystem>

namespace {

const QLatin1Char Backslash('\\');

bool jestSeparatorem(QChar c)
{
    return c == Backslash || c == QLatin1Char('/');
}

// The file name after the last separator of either kind.
QString nazwaPliku(const QString &sciezka)
{
    // Scans back from the end: a path without a separator is returned whole, and one ending in a
    // separator gives "".
    qsizetype i = sciezka.size();
    while (i > 0 && !jestSeparatorem(sciezka.at(i - 1)))
        --i;
    return sciezka.mid(i);
}

// The extension of a file name with its dot, or "".
QString rozszerzenie(const QString &nazwa)
{
    const qsizetype kropka = nazwa.lastIndexOf(QLatin1Char('.'));
    // Only the last dot counts: "a.tar.gz" gives ".gz", and "notes" gives "".
    return kropka < 0 ? QString() : nazwa.mid(kropka);
}

QString podfolderRodzaju(int rodzaj)
{
    // Any other kind, monographs (40) among them, has no kind subfolder.
    switch (rodzaj) {
    case 10: return QStringLiteral("zdjecia\\");
    case 15: return QStringLiteral("inne\\");
    case 20: return QStringLiteral("zdjeciagrupowe\\");
    case 25: return QStringLiteral("download\\");
    case 30: return QStringLiteral("zrodla\\");
    default: return QString();
    }
}

// The source's own folders below its drive or root, each followed by "\".
// "." and ".." are left out so that a stored path cannot lead out of the data folder.
QString folderyZrodla(const QString &zrodlo)
{
    QStringList czesci;
    QString czesc;
    for (QChar c : zrodlo) {
        if (jestSeparatorem(c)) {
            czesci << czesc;
            czesc.clear();
        } else {
            czesc += c;
        }
    }
    czesci << czesc;
    // The first part (drive or root) and the last (file name) are dropped. For example,
    // "C:\a\..\b\f.jpg" splits into C:, a, .., b, f.jpg and gives "a\b\".
    if (czesci.size() <= 1)
        return QString();
    QString wynik;
    for (qsizetype i = 1; i + 1 < czesci.size(); ++i) {
        const QString &f = czesci.at(i);
        if (!f.isEmpty() && f != QLatin1String(".") && f != QLatin1String(".."))
            wynik += f + Backslash;
    }
    return wynik;
}

bool bezpiecznaNazwa(const QString &nazwa)
{
    // Comparing with nazwaPliku rejects any name that holds a separator, so "x/y.jpg" fails.
    return !nazwa.isEmpty() && nazwa != QLatin1String(".") && nazwa != QLatin1String("..")
        && nazwaPliku(nazwa) == nazwa;
}

} // namespace

bool KopiujPlik(const QString &zrodlo, const QString &cel, bool bladGdyIstnieje)
{
    namespace fs = std::filesystem;
    const fs::path z = QFile::encodeName(KnownFolders::localPath(zrodlo)).toStdString();
    const fs::path c = QFile::encodeName(KnownFolders::localPath(cel)).toStdString();
    std::error_code blad;
    // The error_code overload keeps the filesystem checks from throwing. An empty path, or a
    // source that is not a regular file, gives false.
    if (zrodlo.isEmpty() || cel.isEmpty() || !fs::is_regular_file(z, blad))
        return false;
    const auto opcje = bladGdyIstnieje ? fs::copy_options::none
                                       : fs::copy_options::overwrite_existing;
    // copy_file also refuses a file copied onto itself.
    return fs::copy_file(z, c, opcje, blad) && !blad;
}

bool PlikIstnieje(const QString &sciezka)
{
    return !sciezka.isEmpty() && QFileInfo(KnownFolders::localPath(sciezka)).isFile();
}

QString RozwinSciezke(const QString &sciezka, const QString &rodzaj)
{
    if (sciezka.isEmpty() || !(gTrybIni || gUzyjFolderuMultimediow))
        return sciezka;
    if (!sciezka.startsWith(QLatin1String("[#]")))
        return sciezka;
    // Trim drops the space that KopiujDoFolderuDanych writes after "[#]". With the media folder in
    // use, nothing is put between gFolderMultimediow and the rest.
    const QString reszta = delphi::Trim(sciezka.mid(3));
    if (rodzaj == QLatin1String("WWW"))
        return gFolderWWW + QStringLiteral("WWW\\") + reszta;
    if (!gUzyjFolderuMultimediow)
        return gFolderDanych + Backslash + reszta;
    return gFolderMultimediow + reszta;
}

double FileSizeKB(const QString &sciezka, quint32 &starsze, quint32 &mlodsze)
{
    const QFileInfo info(KnownFolders::localPath(sciezka));
    // A missing path or a non-file counts as size 0, so two such paths compare equal in
    // SameFileSize.
    const quint64 rozmiar = !sciezka.isEmpty() && info.isFile() ? quint64(info.size()) : 0;
    // The size is split into 32-bit halves: 5368709120 bytes gives 1 and 1073741824.
    starsze = quint32(rozmiar >> 32);
    mlodsze = quint32(rozmiar & 0xFFFFFFFFu);
    return double(rozmiar) / 1024.0;
}

bool SameFileSize(const QString &a, const QString &b)
{
    quint32 ha = 0, la = 0, hb = 0, lb = 0;
    FileSizeKB(a, ha, la);
    FileSizeKB(b, hb, lb);
    return ha == hb && la == lb;
}

QString KopiujDoFolderuDanych(const QString &zrodlo, bool plasko, const QString &nazwa, int rodzaj)
{
    constexpr int Monografia = 40;
    constexpr int NajwyzszyNumer = 30;
    const QString nazwaCelu = nazwa.isEmpty() ? nazwaPliku(zrodlo) : nazwa;
    if (!bezpiecznaNazwa(nazwaCelu))
        return QString();

    QString podfolder = podfolderRodzaju(rodzaj);
    // Unless the copy is flat, the source's folders are repeated under the kind subfolder.
    // Monographs never get them.
    if (!plasko && rodzaj != Monografia)
        podfolder += folderyZrodla(zrodlo);

    // Without a data file (monographs) or a data folder there is nowhere to copy to.
    QString folder;
    if (rodzaj == Monografia) {
        if (gPlikMonografii.isEmpty())
            return QString();
        const QString plik = gPlikMonografii;
        // Drops the data file's extension and appends "_monografie\": "D:\x\rod.gen" gives
        // "D:\x\rod_monografie\".
        folder = plik.left(plik.size() - rozszerzenie(nazwaPliku(plik)).size())
               + QStringLiteral("_monografie\\");
    } else {
        if (gFolderDanych.isEmpty())
            return QString();
        folder = gFolderDanych + Backslash + podfolder;
    }
    if (!QDir().mkpath(KnownFolders::localPath(folder)))
        return QString();

    QString wybrana = nazwaCelu;
    // Monographs keep their name and overwrite any file already there.
    if (rodzaj != Monografia) {
        const QString ext = rozszerzenie(nazwaCelu);
        const QString rdzen = nazwaCelu.left(nazwaCelu.size() - ext.size());
        // A file of the same name and size is treated as the same file and copied over. Otherwise
        // "a.jpg" tries "a (1).jpg" up to "a (30).jpg", then gives up.
        for (int numer = 1; PlikIstnieje(folder + wybrana) && !SameFileSize(zrodlo, folder + wybrana);
             ++numer) {
            if (numer > NajwyzszyNumer)
                return QString();
            wybrana = rdzen + QStringLiteral(" (%1)").arg(numer) + ext;
        }
    }
    if (!KopiujPlik(zrodlo, folder + wybrana, false))
        return QString();
    // The stored path is relative to the data folder. For monographs the kind subfolder is empty,
    // so only the name follows "[#] ".
    return QStringLiteral("[#] ") + podfolder + wybrana;
}
