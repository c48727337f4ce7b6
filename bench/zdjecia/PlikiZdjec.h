#pragma once

// The picture files the picture benchmark draws, made by name on first use:
// camera photos and scans with a photograph's detail (so that they encode to
// the sizes real ones have), pictures at the pixel cap, real pictures in the
// shapes image editors save (progressive, interlaced, version-5 BMP headers),
// files too short for the pixels they declare, and complete pictures that are
// costly to decode. They are large: kept in a folder between runs when
// ARVELIN_BENCH_ZDJECIA names one, else in a temporary folder of this run.

#include <QString>
#include <QStringList>

class PlikiZdjec
{
public:
    // The folder of ARVELIN_BENCH_ZDJECIA (a subfolder per version of the
    // generators), else `tymczasowy`.
    explicit PlikiZdjec(const QString &tymczasowy);

    // Returns the path of the file of that name (made or not).
    QString sciezka(const QString &nazwa) const;

    // Makes the files of those names that are not there yet, several at a
    // time; stops the program at a name no generator knows.
    void przygotuj(const QStringList &nazwy) const;

    // Returns the folder of the sample project's own photos (made first).
    QString folderPrzykladu() const;

private:
    QString folder_;
};

// The size that the k-th of 63 distinct incomplete files declares each way:
// from 4600 to 12000.
int BokNiepelnego(int k);
