#pragma once

// Writes synthetic exports of the other program's XML database from the
// format's own tables: every section, every value form (integers, texts with
// characters that need escaping, stored dates, comma lists, counted lists,
// presence flags, comments), attributes in varying order and catalogue names
// in varying letter case, in UTF-8 or windows-1250. The same options give the
// same file. What was written can be kept and compared with a database read
// from the file.

#include "model/QMComment.h"
#include "model/QMData.h"
#include "model/TRodzina.h"
#include "model/ZG_Zdjecie.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class QIODevice;
class QMBaza;

struct OpcjeEksportu
{
    int liczbaOsob = 100;
    std::uint64_t ziarno = 1;
    QByteArray kodowanie = "UTF-8";       // or "windows-1250"
    const char *korzen = "BazaQM8";       // or "BazaQMGeno"
    bool mieszajAtrybuty = true;          // shuffle each element's attributes
    bool mieszajWielkoscLiter = true;     // vary the case of catalogue names
    bool mieszajSekcje = true;            // sections in another order than they are read
};

// What one record was written with.
struct ZapisRekordu
{
    struct Pole
    {
        const char *nazwa;   // the catalogue name, as the tables spell it
        QString tekst;       // the value written
        QMData data;         // for dates: what the value stands for
    };

    int id = 0;
    std::vector<Pole> pola;              // catalogue attributes
    std::vector<std::vector<int>> listy; // id lists, in the order the kind's check reads them
    QMCommentList komentarze;
    std::vector<TDziecko> dzieci;
    std::vector<ZG_Element> znaczniki;   // group photos: markers as they are after reading
};

// Everything a generated export holds, for comparing with what was read.
struct OczekiwanyEksport
{
    int licznikId = 0;
    QString nazwa, autor, kontakt, uwagi, data, guid;
    QStringList nazwyRodzin;
    std::vector<int> monografie;
    std::vector<int> historia;
    QMCommentList komentarze;
    std::vector<ZapisRekordu> osoby, rodziny, zdarzenia, zdjecia, widoki, miejsca, zrodla, karty, grupowe,
        odwolania;
};

/// Writes one export to the device; with `oczekiwany` also keeps what it wrote.
/// False when the device fails or the encoding is unknown.
bool GenerujEksport(QIODevice &wyjscie, const OpcjeEksportu &opcje, OczekiwanyEksport *oczekiwany = nullptr);

/// The differences between a database read from a generated export and what
/// was written, one line each; empty when every written field came back.
QStringList PorownajZBaza(const QMBaza &baza, const OczekiwanyEksport &oczekiwany);
