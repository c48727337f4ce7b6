#pragma once

#include "tools/templatepictures/Layout.h"

#include <QImage>

// The two backgrounds of a template at its full size.
struct TemplatePictures
{
    QImage withCards;    // variant 1: light cards behind the frames
    QImage withoutCards; // variant 2: soft light only
};

// Paints both backgrounds of a template.
TemplatePictures paintTemplate(const Layout &layout);

// The picture reduced to fit size, aspect kept, on white.
QImage thumbnail(const QImage &picture, QSize size);

// The soft oval laid over photos in the PDF export: white inside, fading to
// black at the edge.
QImage photoMask(int size);
