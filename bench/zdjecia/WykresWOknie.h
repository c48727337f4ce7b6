#pragma once

// Template 9 as a user meets it, in this process: the chart window opened on
// the project and shown (offscreen), then made 10 % smaller, then the
// exports: PDFs on A4, on A3 and on A4 with a password, and the chart as a
// JPEG and a BMP picture. While the window is watched a 5 ms timer on its
// thread measures the longest it did not answer, and grabs of the window
// every 50 ms tell when each frame shows its photo (a photo is told from the
// chart around it by its saturated colours).

#include <QString>
#include <QStringList>

struct PrzebiegWykresu
{
    QStringList zdjecia;     ///< the photo of each person frame in turn; past its end, none
    QString folderPrzykladu; ///< the sample project's own photos (its objects show some)
    bool eksporty = true;    ///< the PDFs and pictures after the window
};

/// Prints one line: the name, then "field=value" figures in seconds (s_),
/// megabytes (_MB) and counts: photos, shown (frames showing a saturated
/// photo), s_first_photo and s_all_photos (from the show; -1 when none),
/// block_max_s (the longest the window's thread did not answer from the show
/// until its photos are shown or nothing changed for a while),
/// resize_block_s, each export's time and each PDF's size, s_total (the
/// window and the exports, without the quiet waited for) and peak_MB (the
/// process's resident peak).
void ZmierzWykres(const QString &nazwa, const PrzebiegWykresu &przebieg);
