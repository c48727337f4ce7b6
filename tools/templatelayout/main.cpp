// templatelayout --write SOURCE_DIR | --check SOURCE_DIR | --preview OUT_DIR [SCALE]
//                | --review OUT.tsv | --compare BEFORE.tsv AFTER.tsv
//
// The program reads the frames of the built-in templates from checked-in data:
// templates 2, 3, 5 and 6 from charts/RamkiSzablonow.inc, 7 to 14 from
// resources/templates/szablon_N.txt. This tool lays them out (Uklady.cpp) and
// writes that data, checks that it is current, or draws previews. --review
// writes how this build lays out long names in every template (Przeglad.h),
// --compare tells how two such reviews, of two builds, differ.

#include "tools/templatelayout/Podglad.h"
#include "tools/templatelayout/Przeglad.h"
#include "charts/SzablonyWKodzie.h"
#include "tools/templatelayout/Uklady.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMap>

#include <cstdio>

namespace {

const char *const kPlikRamek = "charts/RamkiSzablonow.inc";

QString wiersz(const Q_Ramka &r)
{
    return QStringLiteral("    {%1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11},\n")
        .arg(r.Id).arg(r.Typ).arg(r.X).arg(r.Y).arg(r.W).arg(r.H).arg(r.cX).arg(r.cY).arg(r.cW).arg(r.cH)
        .arg(r.Vertical ? QStringLiteral("true") : QStringLiteral("false"));
}

// Path relative to the source folder -> content.
QMap<QString, QByteArray> pliki()
{
    QMap<QString, QByteArray> wynik;
    QString tabele = QStringLiteral("// Frames of templates 2, 3, 5 and 6, written by tools/templatelayout --write:\n"
                                    "// change the layouts there, not here.\n");
    for (const Q_Szablon &s : ZaprojektowaneSzablony()) {
        if (s.ID <= 6) {
            tabele += QStringLiteral("\nconst WierszRamki kRamki%1[] = {\n").arg(s.ID);
            for (const Q_Ramka &r : s.Items)
                tabele += wiersz(r);
            tabele += QStringLiteral("};\n");
        } else {
            QString tekst = s.ZapiszDoTekstu();
            tekst.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            wynik.insert(QStringLiteral("resources/templates/szablon_%1.txt").arg(s.ID), tekst.toUtf8());
        }
    }
    wynik.insert(QLatin1String(kPlikRamek), tabele.toUtf8());
    return wynik;
}

int zapisz(const QDir &zrodla)
{
    const auto dane = pliki();
    for (auto it = dane.cbegin(); it != dane.cend(); ++it) {
        QFile f(zrodla.filePath(it.key()));
        if (!f.open(QIODevice::WriteOnly) || f.write(it.value()) != it.value().size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
            return 1;
        }
    }
    return 0;
}

int sprawdz(const QDir &zrodla)
{
    int rozne = 0;
    const auto dane = pliki();
    for (auto it = dane.cbegin(); it != dane.cend(); ++it) {
        QFile f(zrodla.filePath(it.key()));
        if (!f.open(QIODevice::ReadOnly) || f.readAll() != it.value()) {
            std::fprintf(stderr, "%s differs from the layout: run templatelayout --write\n", qPrintable(it.key()));
            ++rozne;
        }
    }
    return rozne == 0 ? 0 : 1;
}

int podglad(const QDir &cel, double skala)
{
    QList<Q_Szablon> wszystkie = ZaprojektowaneSzablony();
    for (int id : {1, 4}) {
        Q_Szablon s = SzablonZKodu(id);
        s.ID = id;
        wszystkie << s;
    }
    for (const Q_Szablon &s : wszystkie) {
        const QString plik = cel.filePath(QStringLiteral("%1.png").arg(s.ID));
        if (!Podglad(s, skala).save(plik)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(plik));
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Previews draw text into images; the tool never opens a window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arg = app.arguments();
    if (arg.size() >= 3 && arg.at(1) == QLatin1String("--write"))
        return zapisz(QDir(arg.at(2)));
    if (arg.size() >= 3 && arg.at(1) == QLatin1String("--check"))
        return sprawdz(QDir(arg.at(2)));
    if (arg.size() >= 3 && arg.at(1) == QLatin1String("--preview"))
        return podglad(QDir(arg.at(2)), arg.size() >= 4 ? arg.at(3).toDouble() : 0.125);
    if (arg.size() >= 3 && arg.at(1) == QLatin1String("--review"))
        return ZapiszPrzeglad(arg.at(2)) ? 0 : 1;
    if (arg.size() >= 4 && arg.at(1) == QLatin1String("--compare"))
        return PorownajPrzeglady(arg.at(2), arg.at(3)) ? 0 : 1;
    std::fprintf(stderr, "usage: templatelayout --write SOURCE_DIR | --check SOURCE_DIR | --preview OUT_DIR [SCALE]\n"
                         "                      | --review OUT.tsv | --compare BEFORE.tsv AFTER.tsv\n");
    return 2;
}
