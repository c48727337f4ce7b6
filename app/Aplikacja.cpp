#include "app/Aplikacja.h"

#include <QImageReader>

Aplikacja::Aplikacja(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Arvelin"));
    QImageReader::setAllocationLimit(LimitObrazowMB);
}
