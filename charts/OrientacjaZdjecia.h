#pragma once

// Phone cameras store a picture as the sensor saw it and say in its EXIF
// orientation how it turns to stand upright. Pictures are drawn upright, while
// the clip rectangles of frames keep meaning pixels of the file as stored.

#include "charts/Q_RamkaDane.h"

#include <QImage>
#include <QImageIOHandler>
#include <QSize>
#include <QTransform>

/// How the file's pixels turn upright, as QImageReader::transformation() tells it.
using OrientacjaZdjecia = QImageIOHandler::Transformations;

/// Returns the size of a picture of rozmiarPliku file pixels once upright.
QSize RozmiarPionowy(QSize rozmiarPliku, OrientacjaZdjecia orientacja);

/// Returns the transform from the file's pixel coordinates to the upright
/// picture's: the file's rectangle (0, 0, size) lands on the upright one.
QTransform PrzeksztalcenieOrientacji(QSize rozmiarPliku, OrientacjaZdjecia orientacja);

/// Returns the picture (pixels as the file stores them) turned upright.
QImage ObrocPionowo(const QImage &obraz, OrientacjaZdjecia orientacja);

/// Returns a clip in file pixels as it lies on the upright picture. A clip
/// with a value -1 (none) and any clip of an unturned picture stay as they
/// are; otherwise the clip is first held to the picture, where it is drawn.
Q_Wycinek WycinekPionowy(const Q_Wycinek &wycinek, QSize rozmiarPliku, OrientacjaZdjecia orientacja);

/// Returns a clip marked on the upright picture in file pixels: the inverse
/// of WycinekPionowy, under the same rules.
Q_Wycinek WycinekWPliku(const Q_Wycinek &wycinek, QSize rozmiarPliku, OrientacjaZdjecia orientacja);
