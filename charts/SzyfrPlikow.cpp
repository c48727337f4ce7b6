#include "charts/SzyfrPlikow.h"

#include "HasloObrazowSzablonow.h"
#include "charts/Rc4.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>

namespace {

// The stream runs on across blocks; the size only bounds the buffer.
constexpr qint64 RozmiarBloku = 1000;

bool przetworzPlik(const QString &zrodlo, const QString &cel, const QByteArray &haslo)
{
    if (zrodlo.isEmpty() || cel.isEmpty() || haslo.isEmpty())
        return false;
    QFile wejscie(zrodlo);
    if (!wejscie.open(QIODevice::ReadOnly))
        return false;
    // Written beside the target and renamed into place: a failure leaves the
    // old file, and a file may be processed onto itself.
    QSaveFile wyjscie(cel);
    if (!wyjscie.open(QIODevice::WriteOnly))
        return false;

    Rc4 szyfr(KluczSzyfruObrazow(haslo));
    char blok[RozmiarBloku];
    for (;;) {
        const qint64 przeczytane = wejscie.read(blok, RozmiarBloku);
        if (przeczytane < 0)
            return false;
        if (przeczytane == 0)
            break;
        szyfr.przetworz(blok, przeczytane);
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
