#pragma once

// A small chart for the window tests: a template of a few frames whose
// background picture is written and enciphered like the shipped ones.

#include "charts/Q_Projekt.h"
#include "charts/SzyfrPlikow.h"

#include <QColor>
#include <QImage>

#include <memory>

/// A template "Maly" of the given size in `folder` (ending with "/"): person
/// frames 1 and 2 and the object 100 with a second rectangle.
inline Q_Szablon szablonTestowy(const QString &folder, int szerokosc = 700, int wysokosc = 490)
{
    Q_Szablon s;
    s.ID = 1;
    s.Name = QStringLiteral("Maly");
    s.FolderSzablonow = folder;
    s.Width = szerokosc;
    s.Height = wysokosc;
    s.Items = {Q_Ramka(1, 3, 250, 380, 200, 60, -1, -1, -1, -1, false),
               Q_Ramka(2, 3, 100, 100, 200, 60, -1, -1, -1, -1, false),
               Q_Ramka(100, 0, 480, 40, 180, 120, 500, 60, 140, 90, false)};
    return s;
}

/// Writes the template's plain background picture in one colour, enciphered;
/// at most 700 pixels wide (the window fits any picture to the chart).
inline void zapiszTlo(const Q_Szablon &szablon, QColor kolor)
{
    QImage obraz(QSize(szablon.Width, szablon.Height).scaled(700, 700, Qt::KeepAspectRatio), QImage::Format_RGB32);
    obraz.fill(kolor);
    const QString jawny = szablon.FolderSzablonow + QStringLiteral("tlo.jpg");
    if (!obraz.save(jawny, "JPEG", 95)
        || !ZaszyfrujPlik(jawny, szablon.FolderSzablonow + szablon.Name + QStringLiteral(".shp"),
                          HasloObrazowSzablonow()))
        qFatal("cannot write the background of %s", qPrintable(szablon.Name));
}

/// A project on the template with the given file, with "Łucja" in frame 1.
inline std::unique_ptr<Q_Projekt> projektTestowy(const Q_Szablon &szablon, const QString &plik)
{
    auto p = std::make_unique<Q_Projekt>();
    p->Name = QStringLiteral("Kowalscy");
    p->PlikProjektu = plik;
    p->Szablon = szablon.ID;
    p->SzablonProjektu = szablon;
    Q_RamkaDane d;
    d.ID = 1;
    d.Line1 = QStringLiteral("Łucja");
    p->DodajRamkeDane(d);
    return p;
}
