#include "charts/DefinicjeSzablonow.h"

#include "charts/TekstKluczy.h"

#include <QFile>

std::array<QString, 8> gDefinicjeSzablonow;

bool WczytajDefinicjeSzablonow()
{
    // The texts live in a resource of this static library: make sure the
    // linker keeps it and Qt has registered it before the first read.
    Q_INIT_RESOURCE(szablony);

    bool wszystkie = true;
    for (std::size_t i = 0; i < gDefinicjeSzablonow.size(); ++i) {
        QFile plik(QStringLiteral(":/szablony/szablon_%1.txt").arg(i + 7));
        if (!plik.open(QIODevice::ReadOnly)) {
            gDefinicjeSzablonow[i].clear();
            wszystkie = false;
            continue;
        }
        gDefinicjeSzablonow[i] = TekstKluczy::ZTekstu(QString::fromUtf8(plik.readAll())).Tekst();
    }
    return wszystkie;
}
