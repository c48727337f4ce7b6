#include "charts/SzyfrPlikow.h"

#include "HasloObrazowSzablonow.h"
#include "charts/Rc4.h"
#include "platform/TextFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>

#include <cstring>

namespace {

// The stream runs on across blocks; the size only bounds the buffer.
constexpr qint64 RozmiarBloku = 1000;

// The shipped pictures take under 4 MB; a template picture of 7000 x 4900
// pixels stays well below this even at the highest JPEG quality.
constexpr qint64 NajwiekszyObraz = 64 * 1024 * 1024;

bool poczatekJpeg(const char *blok, qint64 dlugosc)
{
    return dlugosc >= 3 && std::memcmp(blok, "\xFF\xD8\xFF", 3) == 0;
}

bool przetworzPlik(const QString &zrodlo, const QString &cel, const QByteArray &haslo, bool tylkoJpeg = false)
{
    if (zrodlo.isEmpty() || cel.isEmpty() || haslo.isEmpty())
        return false;
    // A pipe or device might never end, and nothing larger is a template picture.
    if (!isRegularFile(zrodlo))
        return false;
    QFile wejscie(zrodlo);
    if (!wejscie.open(QIODevice::ReadOnly) || wejscie.size() > NajwiekszyObraz)
        return false;
    // Written beside the target and renamed into place: a failure leaves the
    // old file, and a file may be processed onto itself.
    QSaveFile wyjscie(cel);
    if (!wyjscie.open(QIODevice::WriteOnly))
        return false;

    Rc4 szyfr(KluczSzyfruObrazow(haslo));
    char blok[RozmiarBloku];
    for (qint64 razem = 0;;) {
        const qint64 przeczytane = wejscie.read(blok, RozmiarBloku);
        if (przeczytane < 0)
            return false;
        if (przeczytane == 0)
            break;
        // A file that grows while it is read is held to the same bound.
        razem += przeczytane;
        if (razem > NajwiekszyObraz)
            return false;
        szyfr.przetworz(blok, przeczytane);
        if (tylkoJpeg && razem == przeczytane && !poczatekJpeg(blok, przeczytane))
            return false;
        if (wyjscie.write(blok, przeczytane) != przeczytane)
            return false;
    }
    return wyjscie.commit();
}

} // namespace

bool OdszyfrujPlik(const QString &zrodlo, const QString &cel, const QByteArray &haslo)
{
    return przetworzPlik(zrodlo, cel, haslo);
}

bool OdszyfrujObrazSzablonu(const QString &zrodlo, const QString &cel, const QByteArray &haslo)
{
    return przetworzPlik(zrodlo, cel, haslo, true);
}

bool ZaszyfrujPlik(const QString &zrodlo, const QString &cel, const QByteArray &haslo)
{
    return przetworzPlik(zrodlo, cel, haslo);
}

QByteArray KluczSzyfruObrazow(const QByteArray &haslo)
{
    return QCryptographicHash::hash(haslo, QCryptographicHash::Md5);
}

QByteArray HasloObrazowSzablonow()
{
    return QByteArray(ArvelinHasloObrazowSzablonow, sizeof ArvelinHasloObrazowSzablonow - 1);
}
