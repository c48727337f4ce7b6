#pragma once

// The text tables the program carries inside itself (language table and
// numbered texts): UTF-8 lines "key=value", "\n" in a value standing for a
// line break.

#include <QList>
#include <QPair>
#include <QString>

/// The key=value pairs of the embedded table at the resource path, in file order.
QList<QPair<QString, QString>> CzytajTabeleTekstow(const QString &sciezkaZasobu);
