#pragma once

#include "model/QMData.h"

#include <QString>

#include <vector>

// One person marked on a group photo: a box in picture pixels, the label
// number shown beside the picture and the person it names.
class ZG_Element
{
public:
    QString Kod;   // label: the marker's number as text
    QString Tytul;
    int IdOsoby = -1;
    int X = -1;    // top-left corner of the box
    int Y = -1;
    int W = -1;
    int H = -1;
    int AttachTo = -1;    // picture edge the label sits at: 1 upper, 2 lower, others the sides
    int AttachAlign = -1;
    QString Opis;
    int Indeks = -1;      // the number DodajElement gave it
};

/// True when the first marker's label, read as an integer, is smaller than the
/// second's; a label that is not an integer counts as -1.
bool ZG_PorownajEtykiety(const ZG_Element &a, const ZG_Element &b);

// A picture on which several persons of the database are marked. Only the
// XML reader fills it; nothing in the program shows it.
class ZG_Zdjecie
{
public:
    ZG_Zdjecie();

    /// Sets the picture path as stored.
    void UstawPlik(const QString &plik) { m_plik = plik; }
    /// The picture path as stored, or resolved ("[#]" stands for the media folder).
    QString Plik(bool jakZapisany) const;

    /// Appends a marker, labelling it with the running number when it has no
    /// label; returns the number it was given.
    int DodajElement(ZG_Element element);
    /// Number of markers.
    int LiczbaElementow() const { return int(m_elementy.size()); }
    /// The marker at an index.
    const ZG_Element &Element(int i) const { return m_elementy.at(std::size_t(i)); }

    /// Labels the markers 1, 2, ... edge by edge (by AttachTo), left to right
    /// on the upper and lower edges and top to bottom on the sides, and puts
    /// them in label order.
    void Przenumeruj();

    int Id = 0;
    bool Widoczny = true;
    int Prywatne = 0;
    QString Kategoria;
    QString Nazwa;
    QString Opis;
    QString Rodzina; // family, as text
    int Szerokosc = -1;
    int Wysokosc = -1;
    QMData Data;
    int SzerokoscEksport = 800;
    int KolorLinii = 0xFF0000; // Windows colour value

private:
    QString m_plik;
    int m_licznikEtykiet = 1;
    std::vector<ZG_Element> m_elementy;
};
