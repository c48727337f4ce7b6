#pragma once

#include <QString>

#include <vector>

// A name and value comment that the XML export attaches to the database, to
// persons and to families. Only the XML reader fills them.
struct QMComment
{
    QString Nazwa;
    QString Wartosc;

    bool operator==(const QMComment &) const = default;
};

using QMCommentList = std::vector<QMComment>;
