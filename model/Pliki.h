#pragma once

// File helpers over stored paths. Stored paths may use "\" (data written on
// Windows, "[#]" media paths); they keep it, and only the moment a file is
// touched turns it into "/" (KnownFolders::localPath).

#include <QString>
#include <QtGlobal>

/// Copies the file; false when it fails, when the target exists and that is
/// not allowed, or when source and target are the same file.
bool KopiujPlik(const QString &zrodlo, const QString &cel, bool bladGdyIstnieje);

/// Whether a regular file (not a folder, pipe or device) is at the path.
bool PlikIstnieje(const QString &sciezka);

/// The path a stored media path stands for: "[#]" resolves against the media
/// folder (or the data folder, or the web folder for kind "WWW").
QString RozwinSciezke(const QString &sciezka, const QString &rodzaj);

/// The file's size in KiB with the high and low 32-bit words of its byte
/// size; 0 and both words 0 when there is no file.
double FileSizeKB(const QString &sciezka, quint32 &starsze, quint32 &mlodsze);

/// Whether the two files have the same size (two missing files do).
bool SameFileSize(const QString &a, const QString &b);

/// Copies a media file into the data folder under the subfolder of its kind
/// and returns its stored path "[#] ..."; "" on failure.
QString KopiujDoFolderuDanych(const QString &zrodlo, bool plasko, const QString &nazwa, int rodzaj);
