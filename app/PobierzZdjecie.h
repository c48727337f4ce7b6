#pragma once

// Photos given by web address: one downloaded copy of each address is kept
// in "download/" under the projects folder, fetched only after the user agreed.

#include "platform/HttpGet.h"

#include <QString>

/// Whether the reference is a web address: its first four characters are "HTTP" in any case.
bool JestOdnosnikiemWWW(const QString &odnosnik);

/// The cache folder: the projects folder + "download/".
QString FolderPobranychZdjec();

/// The cache file's name (no folder): the MD5 of the reference's UTF-8 text
/// in 32 upper-case hex digits, then the reference's extension when it is a
/// dot and 1 to 5 ASCII letters or digits (anything else could leave the folder).
QString NazwaPlikuPobranego(const QString &odnosnik);

/// The path to open for a photo reference: a plain path unchanged; a web
/// address as its cached copy, downloaded after asking "TXT_DOWNLOAD_FILE"
/// when missing. A declined or failed download gives the address itself.
QString PobierzZdjecie(const QString &odnosnik, const HttpGetOptions &opcje = {});
