#pragma once

// A chart template: a picture of fixed pixel size with numbered frames on it.
// A plain value: copying a template copies its frames.

#include "charts/Q_Ramka.h"

#include <QList>
#include <QString>

class Q_Szablon
{
public:
    /// Removes every frame.
    void UsunRamki();
    /// Appends a frame at the end of the drawing order.
    void DodajRamke(const Q_Ramka &ramka);
    /// Number of frames.
    int LiczbaRamek() const;
    /// Copy of the frame at a position; an empty frame when the position is out of range.
    Q_Ramka PobierzRamke(int pozycja) const;
    /// Whether some frame has this number.
    bool JestRamka(int numer) const;
    /// The first frame with this number, or null; valid until frames are added or removed.
    Q_Ramka *ZnajdzRamke(int numer);
    const Q_Ramka *ZnajdzRamke(int numer) const;
    /// Position of the first frame whose text or second rectangle holds the point, or -1.
    int RamkaWPunkcie(int x, int y) const;
    /// One more than the highest person number 1-99 among the frames; 1 when there is none.
    int NastepnyNumer() const;
    /// Gives the frames numbered s..e and -s..-e the Y and H of frame s, and its W
    /// too unless s is 2 (father and mother keep their widths).
    void WyrownajPokolenie(int s, int e);

    /// The template as a definition text, every line ending with CR LF.
    QString ZapiszDoTekstu() const;
    /// Replaces the header fields and frames by those of a definition text.
    /// Throws EConvertError on a value that is not an integer under an integer
    /// key or on a frame count beyond NajwiecejRamek; the frames read so far stay.
    void WczytajZTekstu(const QString &tekst);

    /// Largest frame count a definition text may give.
    static constexpr int NajwiecejRamek = 1000;

    int ID = -1;
    bool Family = false;
    int LastIndeksParent = 0;
    QString Name;
    QString FolderSzablonow;
    int Width = 0;
    int Height = 0;
    bool CentrujZdjecia = false;
    QList<Q_Ramka> Items;
};
