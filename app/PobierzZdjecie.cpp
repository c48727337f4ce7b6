/*
 * Resolves a photo reference to a local file: references that are not web addresses pass through,
 * and web addresses map to a fixed file in the projects' download folder named by a hash of the
 * reference. A missing file is fetched only after the user agrees, and it is written atomically.
 * On refusal or failure the caller gets the original reference back.
 */
#include "app/PobierzZdjecie.h"

#include "model/Globals.h"
#include "platform/KnownFolders.h"
#include "app/Komunikaty.h"
#include "platform/UiServices.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

/// The reference's extension as the cache keeps it, or "" when it is not a short plain one.
QString bezpieczneRozszerzenie(const QString &odnosnik)
{
    static const QRegularExpression wzor(QStringLiteral("^\\.[A-Za-z0-9]{1,5}$"));
    const qsizetype ostatni = std::max({odnosnik.lastIndexOf(QLatin1Char('.')),
                                        odnosnik.lastIndexOf(QLatin1Char('\\')),
                                        odnosnik.lastIndexOf(QLatin1Char(':'))});
    if (ostatni < 0 || odnosnik.at(ostatni) != QLatin1Char('.'))
        return {};
    const QString rozszerzenie = odnosnik.mid(ostatni);
    return wzor.match(rozszerzenie).hasMatch() ? rozszerzenie : QString();
}

/// Writes the body through a temporary file renamed into place; the reason when it fails.
QString zapiszAtomowo(const QString &plik, const QByteArray &tresc)
{
    QSaveFile zapis(plik);
    // The target appears only after a full write and commit, so a failed download leaves no
    // partial file for the cache check to reuse.
    if (!zapis.open(QIODevice::WriteOnly) || zapis.write(tresc) != tresc.size() || !zapis.commit())
        return zapis.errorString();
    return {};
}

void pokazBladPobierania(const QString &odnosnik, const QString &powod)
{
    uiServices().showMessage(MessageKind::Error, QString(),
                             QStringLiteral("Error download file: ") + odnosnik + QLatin1Char('\n') + powod);
}

} // namespace

bool JestOdnosnikiemWWW(const QString &odnosnik)
{
    // Case-insensitive prefix test, so "https" and "HTTP" pass too.
    return odnosnik.left(4).toUpper() == QLatin1String("HTTP");
}

QString FolderPobranychZdjec()
{
    return KnownFolders::joinPath(KnownFolders::localPath(gFolderProjektow), QStringLiteral("download/"));
}

QString NazwaPlikuPobranego(const QString &odnosnik)
{
    // The same reference always maps to the same file: 32 uppercase hex digits plus the kept
    // extension.
    const QByteArray skrot = QCryptographicHash::hash(odnosnik.toUtf8(), QCryptographicHash::Md5);
    return QString::fromLatin1(skrot.toHex().toUpper()) + bezpieczneRozszerzenie(odnosnik);
}

QString PobierzZdjecie(const QString &odnosnik, const HttpGetOptions &opcje)
{
    if (!JestOdnosnikiemWWW(odnosnik))
        return odnosnik;
    const QString folder = FolderPobranychZdjec();
    QDir().mkpath(folder);
    const QString plik = KnownFolders::joinPath(folder, NazwaPlikuPobranego(odnosnik));
    // A cached file is reused without asking or downloading again.
    if (QFileInfo(plik).isFile())
        return plik;
    if (Zapytaj(QStringLiteral("TXT_DOWNLOAD_FILE"), odnosnik) != Answer::Yes)
        return odnosnik;
    QString powod;
    try {
        // The busy cursor lasts for the download and the write only.
        BusyCursor zajety;
        powod = zapiszAtomowo(plik, httpGet(odnosnik, opcje));
    } catch (const HttpError &blad) {
        powod = blad.reason();
    }
    // An HTTP error or a write error is shown once, and the reference is returned unchanged.
    if (!powod.isEmpty()) {
        pokazBladPobierania(odnosnik, powod);
        return odnosnik;
    }
    return plik;
}
