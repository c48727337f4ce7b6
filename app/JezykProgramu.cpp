#include "app/JezykProgramu.h"

#include "model/Globals.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

/// Installs Qt's Polish translations, or removes them; whether they are in use.
bool tlumaczeniaQt(bool polskie)
{
    static QPointer<QTranslator> zainstalowany;
    if (zainstalowany) {
        QCoreApplication::removeTranslator(zainstalowany);
        delete zainstalowany;
    }
    if (!polskie || !QCoreApplication::instance())
        return false;
    auto *tlumacz = new QTranslator(QCoreApplication::instance());
    if (!tlumacz->load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Without the package the dialogs stay in English; the program works as before.
        delete tlumacz;
        return false;
    }
    QCoreApplication::installTranslator(tlumacz);
    zainstalowany = tlumacz;
    return true;
}

} // namespace

bool UstawJezykProgramu(const QString &kodJezyka)
{
    gJezyk.KodJezyka = kodJezyka;
    gTeksty.KodJezyka = kodJezyka;
    return tlumaczeniaQt(kodJezyka == QLatin1String("PL"));
}
