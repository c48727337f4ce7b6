#pragma once

#include <QRectF>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <vector>

// The generation of a person frame: 1 for the proband, 2 for the parents...
inline int generationOf(int frameId)
{
    int g = 1;
    for (int n = std::abs(frameId); n > 1; n /= 2)
        ++g;
    return g;
}

inline double shortSide(const QRectF &r) { return std::min(r.width(), r.height()); }

// The generator's view of a template: where each frame lies on the picture.
struct Node
{
    int id = 0;
    QRectF text;   // the text rectangle as it lies on the picture (turned when vertical)
    QRectF photo;  // the second rectangle, empty when the frame has none

    bool isPerson() const { return id != 0 && id > -100 && id < 100; }
    bool isObject() const { return id >= 100; }
    // Everything the frame covers on the picture.
    QRectF box() const { return photo.isEmpty() ? text : text.united(photo); }
};

struct Layout
{
    int id = 0;
    QString name;
    int width = 0;
    int height = 0;
    bool family = false;
    std::vector<Node> nodes;

    // The first node with this frame number, or null.
    const Node *find(int frameId) const;
    QRectF bounds() const { return QRectF(0, 0, width, height); }
};
