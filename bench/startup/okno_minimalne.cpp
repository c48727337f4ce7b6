// The least a Qt program does to show a window: the floor of the start-up
// benchmark. Quits as soon as its window is on the screen.
#include "app/KoniecPoStarcie.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication aplikacja(argc, argv);
    QWidget okno;
    okno.resize(640, 480);
    okno.show();
    KoniecPoStarcie koniec;
    koniec.Obserwuj(okno);
    return aplikacja.exec();
}
