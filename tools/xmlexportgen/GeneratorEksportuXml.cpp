/*
 * Writes a synthetic XML export of a family-tree database, varied at random from a seed, and can
 * also record what a reader of that file should end up holding. GenerujEksport sets up a Koder for
 * the declared encoding and a Pisarz that buffers the text, then runs a Generator. The Generator
 * plans id ranges, writes the root, then writes each section, possibly in shuffled order. For each
 * record it fills m_element with the attributes to write and m_zapis with the expected fields,
 * lists and comments. Rekord then files m_zapis into OczekiwanyEksport in writing order.
 * PorownajZBaza later walks a database that was read back against that OczekiwanyEksport, record
 * by record at the same index, and returns every difference as a line of text.
 */
#include "tools/xmlexportgen/GeneratorEksportuXml.h"

#include "import/xml/FormatEksportuXml.h"
#include "model/Pomocnicze.h"
#include "model/QMBaza.h"

#include <QIODevice>

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <variant>

namespace {

using namespace FormatEksportuXml;

// ---------------------------------------------------------------- output

// Turns text into the bytes of the declared encoding.
class Koder
{
public:
    // UTF-8 is matched without regard to case and handled by QString::toUtf8. Any other name is
    // opened as an iconv conversion from UTF-16LE. If iconv_open fails it returns (iconv_t)-1,
    // m_iconv keeps that value, and Dziala reports false.
    explicit Koder(const QByteArray &kodowanie)
        : m_utf8(kodowanie.compare("UTF-8", Qt::CaseInsensitive) == 0)
    {
        if (!m_utf8)
            m_iconv = iconv_open(kodowanie.constData(), "UTF-16LE");
    }
    // Only a descriptor that actually opened is closed, so a Koder that failed to open can still
    // be destroyed.
    ~Koder()
    {
        if (m_iconv != reinterpret_cast<iconv_t>(-1))
            iconv_close(m_iconv);
    }
    // Copying is deleted so that two objects never close the same iconv descriptor.
    Koder(const Koder &) = delete;
    Koder &operator=(const Koder &) = delete;

    // GenerujEksport checks this before anything is written, so an encoding iconv cannot open
    // yields no output at all.
    bool Dziala() const { return m_utf8 || m_iconv != reinterpret_cast<iconv_t>(-1); }

    // The input is the QString's own UTF-16 buffer, read two bytes per code unit. The output
    // buffer holds twice the unit count plus 16 bytes, and the loop keeps calling iconv until the
    // input is used up or an error other than EILSEQ occurs.
    QByteArray Koduj(const QString &tekst)
    {
        if (m_utf8)
            return tekst.toUtf8();
        QByteArray wynik(tekst.size() * 2 + 16, Qt::Uninitialized);
        char *wejscie = const_cast<char *>(reinterpret_cast<const char *>(tekst.utf16()));
        std::size_t zostalo = std::size_t(tekst.size()) * 2;
        char *cel = wynik.data();
        std::size_t miejsce = std::size_t(wynik.size());
        // On EILSEQ, iconv stops at the character it cannot convert. The loop skips that one
        // UTF-16 unit, writes '?' in its place and resumes. For example, "gęś" in a code page
        // without "ę" comes out as "g?" followed by the rest.
        while (zostalo > 0 && iconv(m_iconv, &wejscie, &zostalo, &cel, &miejsce) == std::size_t(-1)) {
            if (errno != EILSEQ)
                break;
            // A character the code page lacks: written as "?".
            wejscie += 2;
            zostalo -= 2;
            *cel++ = '?';
            --miejsce;
        }
        // Only the bytes actually produced are kept: the buffer size minus the space iconv left
        // unused. A 40-byte buffer with 12 bytes left gives 28 bytes.
        wynik.truncate(wynik.size() - qsizetype(miejsce));
        return wynik;
    }

private:
    // When true, no iconv descriptor is ever opened and Koduj takes the toUtf8 path.
    bool m_utf8;
    // (iconv_t)-1 marks "not open", the same value iconv_open returns on failure.
    iconv_t m_iconv = reinterpret_cast<iconv_t>(-1);
};

// One element to be written: its name and attributes in writing order.
struct Element
{
    // The tag name. Pisarz writes it unescaped, so it must already be a valid XML name.
    QString nazwa;
    // Attributes are kept in insertion order and never deduplicated. ListaLiczona and Komentarze
    // add several related names, and Zapisz may shuffle the whole vector.
    std::vector<std::pair<QString, QString>> atrybuty;

    void Dodaj(const QString &n, const QString &w) { atrybuty.emplace_back(n, w); }
};

// Makes a value safe inside double quotes. The apostrophe is left alone because values are never
// single-quoted. Newline, carriage return and tab become character references because an XML
// parser normalises literal ones in attribute values to spaces. For example, "wiersz 1\nwiersz 2"
// is written as "wiersz 1&#10;wiersz 2".
QString escape(const QString &w)
{
    QString wynik;
    wynik.reserve(w.size() + 8);
    for (const QChar c : w) {
        switch (c.unicode()) {
        case '&': wynik += QLatin1String("&amp;"); break;
        case '<': wynik += QLatin1String("&lt;"); break;
        case '>': wynik += QLatin1String("&gt;"); break;
        case '"': wynik += QLatin1String("&quot;"); break;
        case '\n': wynik += QLatin1String("&#10;"); break;
        case '\r': wynik += QLatin1String("&#13;"); break;
        case '\t': wynik += QLatin1String("&#9;"); break;
        default: wynik += c;
        }
    }
    return wynik;
}

// Writes the document in encoded chunks.
class Pisarz
{
public:
    // Holds references only, so the device and the Koder must outlive the Pisarz. GenerujEksport
    // creates all three in one scope.
    Pisarz(QIODevice &wyjscie, Koder &koder) : m_wyjscie(wyjscie), m_koder(koder) {}

    // Text collects in a QString and is encoded only when more than 1,048,576 UTF-16 units have
    // built up. Each flush therefore covers whole Tekst calls and never splits an element's text.
    void Tekst(const QString &t)
    {
        m_bufor += t;
        if (m_bufor.size() > (1 << 20))
            Oproznij();
    }
    // Indents two spaces per level and escapes attribute values but not names. For example,
    // Element{"Osoba",{{"Tytul","A&B"}}} with pusty true and wciecie 4 becomes eight spaces
    // followed by <Osoba Tytul="A&amp;B"/>.
    void Otworz(const Element &e, bool pusty, int wciecie)
    {
        QString t(wciecie * 2, u' ');
        t += u'<' + e.nazwa;
        for (const auto &[n, w] : e.atrybuty)
            t += u' ' + n + QLatin1String("=\"") + escape(w) + u'"';
        t += pusty ? QLatin1String("/>\n") : QLatin1String(">\n");
        Tekst(t);
    }
    // Callers pass the same indent they opened the element with, so the closing tag lines up with
    // its opening tag.
    void Zamknij(const QString &nazwa, int wciecie)
    {
        Tekst(QString(wciecie * 2, u' ') + QLatin1String("</") + nazwa + QLatin1String(">\n"));
    }
    // Encodes and clears the whole buffer. After one short write, m_ok stays false and later
    // writes are skipped, so the final call made by GenerujEksport reports a failure from any
    // earlier flush.
    bool Oproznij()
    {
        const QByteArray bajty = m_koder.Koduj(m_bufor);
        m_bufor.clear();
        m_ok = m_ok && m_wyjscie.write(bajty) == bajty.size();
        return m_ok;
    }

private:
    QIODevice &m_wyjscie;
    Koder &m_koder;
    QString m_bufor;
    bool m_ok = true;
};

// ---------------------------------------------------------------- values

class Los
{
public:
    // The engine is std::mt19937_64 seeded from the options. Every draw, including shuffles, comes
    // from this one sequence, so adding, removing or reordering a single draw changes everything
    // generated after it for a given seed.
    explicit Los(std::uint64_t ziarno) : m_g(ziarno) {}
    // Inclusive range from od to doIlu, taken by modulo. For example, los(0, 12) uses m_g() % 13.
    // The caller must ensure doIlu ≥ od, or the modulus is zero.
    int operator()(int od, int doIlu) { return od + int(m_g() % std::uint64_t(doIlu - od + 1)); }
    // Draws 1..100 and tests it against procent, so Szansa(30) is true for 30 of the 100 values.
    bool Szansa(int procent) { return (*this)(1, 100) <= procent; }
    template<class T, std::size_t N>
    const T &Z(const std::array<T, N> &a) { return a[std::size_t((*this)(0, int(N) - 1))]; }
    template<class T>
    void Mieszaj(std::vector<T> &v) { std::shuffle(v.begin(), v.end(), m_g); }

private:
    std::mt19937_64 m_g;
};

// The names contain Polish letters so that a non-UTF-8 encoding has to convert them or replace
// them with "?".
const std::array<const char16_t *, 12> Nazwiska = {u"Nowak", u"Kowalski", u"Wiśniewski", u"Wójcik", u"Kamiński",
                                                   u"Lewandowski", u"Zieliński", u"Szymański", u"Woźniak",
                                                   u"Dąbrowski", u"Kozłowski", u"Jankowski"};
const std::array<const char16_t *, 10> ImionaM = {u"Jan", u"Stanisław", u"Józef", u"Andrzej", u"Piotr",
                                                  u"Krzysztof", u"Tadeusz", u"Władysław", u"Zbigniew", u"Łukasz"};
const std::array<const char16_t *, 10> ImionaK = {u"Anna", u"Maria", u"Katarzyna", u"Małgorzata", u"Agnieszka",
                                                  u"Barbara", u"Ewa", u"Zofia", u"Jadwiga", u"Żaneta"};
// Besides being birthplaces and event places, these are the names of the first places Miejsce
// writes, and Zaplanuj adds their count to the place total.
const std::array<const char16_t *, 10> Miejscowosci = {u"Kraków", u"Łódź", u"Wrocław", u"Poznań", u"Gdańsk",
                                                       u"Szczecin", u"Lublin", u"Białystok", u"Zakopane",
                                                       u"Nowy Sącz"};
// Texts that need escaping or keep their blanks.
const std::array<const char16_t *, 9> Teksty = {
    u"zwykły tekst", u"Kowalski & syn", u"<ważne>", u"\"cytat\" i 'apostrof'", u"  z odstępami  ",
    u"wiersz 1\nwiersz 2", u"tab\tulator", u"gęślą jaźń", u"",
};
// Causes of death, drawn only for persons marked as dead.
const std::array<const char16_t *, 4> Przyczyny = {u"gruźlica", u"wypadek", u"starość", u"tyfus"};

// Turns a UTF-16 literal from the tables above into a QString.
QString t(const char16_t *s) { return QString::fromUtf16(s); }

// A date of one of the forms the export holds, with what it stands for.
struct Data
{
    // The exact text written in the attribute.
    QString tekst;
    // The date the reader is expected to decode from tekst.
    QMData znaczenie;
};

// Year 1700–2020. Month 0–12, where 0 means none. The day is drawn (0–28) only when the month is
// non-zero. Because declarators run in order, skipping the day draw shifts all later draws. forma
// 1–10 picks the shape: 1–3 single date with qualifier 1, 4–6 qualifier 2–9, 7–8 a #4 range, 9
// free text, 10 unknown.
Data losujDate(Los &los)
{
    Data d;
    const int rok = los(1700, 2020), miesiac = los(0, 12), dzien = miesiac ? los(0, 28) : 0;
    const int forma = los(1, 10);
    auto czesc = [](int dz, int mi, int ro) {
        return QStringLiteral("%1%2%3").arg(dz, 2, 10, QLatin1Char('0')).arg(mi, 2, 10, QLatin1Char('0'))
            .arg(ro, 4, 10, QLatin1Char('0'));
    };
    // Example: forma 2, day 5, month 3, year 1888 gives "#1" + "05" + "03" + "1888" =
    // "#105031888", with Kwalifikator 1 and Data1 set to 5.3.1888.
    if (forma <= 6) {
        const int kwalifikator = forma <= 3 ? 1 : los(2, 9);
        d.tekst = u'#' + QString::number(kwalifikator) + czesc(dzien, miesiac, rok);
        d.znaczenie.Kwalifikator = kwalifikator;
        d.znaczenie.Data1.Ustaw(dzien, miesiac, rok);
    } else if (forma <= 8) {
        // The second year lies 1–30 years later and carries no day or month. For example, 1850 and
        // 1862 give "#400001850-00001862".
        const int rok2 = rok + los(1, 30);
        d.tekst = QStringLiteral("#4") + czesc(dzien, miesiac, rok) + u'-' + czesc(0, 0, rok2);
        d.znaczenie.Kwalifikator = 4;
        d.znaczenie.Data1.Ustaw(dzien, miesiac, rok);
        d.znaczenie.Data2.Ustaw(0, 0, rok2);
    } else if (forma == 9) {
        // Text the reader cannot parse as a coded date. It is expected to keep the text and take
        // qualifier 7 with the year alone.
        d.tekst = QStringLiteral("około ") + QString::number(rok); // free text
        d.znaczenie.Kwalifikator = 7;
        d.znaczenie.Data1.Ustaw(0, 0, rok);
    } else {
        // The form marked as unknown. Only the Nieznana flag is expected to be set.
        d.tekst = QMData::ZapisNieznanej;
        d.znaczenie.Nieznana = true;
    }
    return d;
}

// ---------------------------------------------------------------- records

// Explicit attribute values of one record, by name; how each is written
// comes from the format's tables.
using Wartosc = std::variant<QString, std::vector<int>, QStringList, QMCommentList>;
using Jawne = std::map<std::string, Wartosc>;

// Writes the whole document. The Kat family of methods adds attributes whose names may get a
// changed letter case, Jawne maps carry attributes written under the exact table names, and Zapisz
// emits each record. The per-kind methods must call things in a fixed order, because list
// positions and random draws both depend on it.
class Generator
{
public:
    // oczekiwany may be null. Then nothing expected is stored: Oczekiwane, Lista and Rekord all
    // check it. The document itself does not change, because the same draws happen either way.
    Generator(Pisarz &pisarz, const OpcjeEksportu &opcje, OczekiwanyEksport *oczekiwany)
        : m_pisarz(pisarz), m_opcje(opcje), m_oczekiwany(oczekiwany), m_los(opcje.ziarno)
    {
    }

    void Generuj();

private:
    // How many records of each kind there are, and the first id of each kind. Together the ids
    // form one run with no gaps: persons 1..osoby, then families, events, photos, views, places,
    // sources, grave cards, group photos and citations.
    struct Plan
    {
        int osoby = 0, rodziny = 0, zdarzenia = 0, zdjecia = 0, widoki = 0, miejsca = 0, zrodla = 0, karty = 0,
            grupowe = 0, odwolania = 0;
        int pierwszeZdarzenie = 0, pierwszeZdjecie = 0, pierwszyWidok = 0, pierwszeMiejsce = 0,
            pierwszeZrodlo = 0, pierwszaKarta = 0, pierwszeGrupowe = 0, pierwszeOdwolanie = 0,
            pierwszaRodzina = 0;
    };

    // Must run before anything else, since every method reads m_plan.
    void Zaplanuj();
    void Korzen();
    // Writes one section's wrapper and all of its records, or the single history element.
    void Sekcja(FormatEksportuXml::Sekcja sekcja);
    // Resets m_zapis, writes record i of the given kind and files what is expected.
    void Rekord(FormatEksportuXml::Sekcja sekcja, int i);

    // Each per-kind method sets m_zapis.id, adds attributes and expectations, and ends with
    // Zapisz.
    void Osoba(int i);
    void Rodzina(int i);
    void Zdarzenie(int i);
    void Zdjecie(int i);
    void Widok(int i);
    void Miejsce(int i);
    void Zrodlo(int i);
    void KartaG(int i);
    void ZdjecieGrupowe(int i);
    void Odwolanie(int i);

    // A catalogue attribute, its name perhaps in other letter case; `oczekiwany` when reading changes it.
    void Kat(const char *nazwa, const QString &wartosc, std::optional<QString> oczekiwany = std::nullopt);
    void KatData(const char *nazwa, const Data &d);
    void KatWiernie(const char *nazwa, const QString &wartosc); // name exactly as the tables have it
    // A value the reader sets without the attribute itself (defaults, derived values).
    void Oczekiwane(const char *nazwa, const QString &tekst, const QMData &data = {});
    // Expected lists are stored by position. The k-th Lista call in a record must match index k in
    // PorownajZBaza.
    void Lista(std::vector<int> lista);
    // An id list read back in this order; written under its name unless empty (or when asked).
    void ListaJawna(Jawne &jawne, const char *nazwa, const std::vector<int> &lista, bool takZPusta = false);
    // Random comments, written when there are any.
    void Komentarze(Jawne &jawne);
    // Takes the Jawne map by value, so callers move theirs in.
    void Zapisz(FormatEksportuXml::Sekcja sekcja, Jawne jawne, const std::vector<Element> &dzieci = {});
    void ZapiszJawne(std::span<const Atrybut> tabela, const Jawne &jawne);
    QString NazwaKatalogowa(const char *nazwa);
    QString ListaPrzecinkowa(const std::vector<int> &lista);
    // Returns ile ids drawn from a range, with repeats allowed and in no particular order.
    std::vector<int> Losowe(int ile, int pierwsze, int liczba);

    // Only the current output is buffered here. Nothing is written to the device except through
    // Pisarz flushes.
    Pisarz &m_pisarz;
    const OpcjeEksportu &m_opcje;
    OczekiwanyEksport *m_oczekiwany;
    Los m_los;
    Plan m_plan;
    // Written as the root ID. It is set to the last planned id plus 100.
    int m_licznikId = 0;
    // Starts equal to m_licznikId and goes up once for each place written without an id. Its final
    // value is what the reader's counter should reach.
    int m_noweId = 0;

    // Emptied after each Zapisz or Korzen, so Kat calls always start a fresh record. m_zapis is
    // reset in Rekord.
    Element m_element;     // the record being written
    ZapisRekordu m_zapis;  // and what it is expected to read back as
};

// Only when mixing is on, 30 percent of names change case: all lower, all upper, or every
// even-indexed character toggled. For example, "Nazwisko" toggled becomes "naZwIsKo". The expected
// field keeps the original name, so the reader has to match names regardless of case. Turning the
// option off also removes these draws from the random sequence.
QString Generator::NazwaKatalogowa(const char *nazwa)
{
    const QString n = QString::fromLatin1(nazwa);
    if (!m_opcje.mieszajWielkoscLiter || !m_los.Szansa(30))
        return n;
    // Values 0 and 1 return directly. Value 2 falls through to the alternating form.
    switch (m_los(0, 2)) {
    case 0: return n.toLower();
    case 1: return n.toUpper();
    }
    QString naprzemian = n;
    for (qsizetype i = 0; i < naprzemian.size(); i += 2)
        naprzemian[i] = naprzemian[i].isUpper() ? naprzemian[i].toLower() : naprzemian[i].toUpper();
    return naprzemian;
}

// The attribute goes out under a possibly re-cased name. The expectation is stored under the table
// name, with oczekiwany replacing the value when reading should change it. For example, 999999 is
// expected to read as -1.
void Generator::Kat(const char *nazwa, const QString &wartosc, std::optional<QString> oczekiwany)
{
    m_element.Dodaj(NazwaKatalogowa(nazwa), wartosc);
    Oczekiwane(nazwa, oczekiwany.value_or(wartosc));
}

// The name is written exactly and no random draw is spent on its case.
void Generator::KatWiernie(const char *nazwa, const QString &wartosc)
{
    m_element.Dodaj(QString::fromLatin1(nazwa), wartosc);
    Oczekiwane(nazwa, wartosc);
}

// Writes the date text and expects both that text and its decoded QMData.
void Generator::KatData(const char *nazwa, const Data &d)
{
    m_element.Dodaj(NazwaKatalogowa(nazwa), d.tekst);
    Oczekiwane(nazwa, d.tekst, d.znaczenie);
}

// Only the name pointer is kept, and Porownanie later compares it with strcmp. Callers therefore
// pass string literals.
void Generator::Oczekiwane(const char *nazwa, const QString &tekst, const QMData &data)
{
    if (m_oczekiwany)
        m_zapis.pola.push_back({nazwa, tekst, data});
}

void Generator::Lista(std::vector<int> lista)
{
    if (m_oczekiwany)
        m_zapis.listy.push_back(std::move(lista));
}

// An empty list writes no attribute unless takZPusta is set, but the expected list is stored
// either way. A missing attribute must therefore read back as an empty list.
void Generator::ListaJawna(Jawne &jawne, const char *nazwa, const std::vector<int> &lista, bool takZPusta)
{
    if (!lista.empty() || takZPusta)
        jawne[nazwa] = lista;
    Lista(lista);
}

// A range with no ids returns an empty list without drawing. For example, Losowe(2, 51, 10) gives
// two values from 51..60, possibly the same value twice.
std::vector<int> Generator::Losowe(int ile, int pierwsze, int liczba)
{
    std::vector<int> wynik;
    if (liczba <= 0)
        return wynik;
    for (int k = 0; k < ile; ++k)
        wynik.push_back(pierwsze + m_los(0, liczba - 1));
    return wynik;
}

// Items separated by a comma, a blank, or both.
QString Generator::ListaPrzecinkowa(const std::vector<int> &lista)
{
    // One random separator is drawn per gap: comma, comma with a blank, or blank alone. For
    // example, {3,7,9} with draws 1 then 2 gives "3, 7 9". An empty list gives an empty string and
    // draws nothing.
    QString t;
    for (std::size_t k = 0; k < lista.size(); ++k) {
        if (k > 0) {
            const int sep = m_los(0, 2);
            t += sep == 0 ? QStringLiteral(",") : sep == 1 ? QStringLiteral(", ") : QStringLiteral(" ");
        }
        t += QString::number(lista[k]);
    }
    return t;
}

// Walks the format table rather than the map, so explicit attributes come out in table order and
// under the table's exact names. A map key the table lacks is never written. The variant held for
// each key must match the table's form, or std::get throws std::bad_variant_access.
void Generator::ZapiszJawne(std::span<const Atrybut> tabela, const Jawne &jawne)
{
    for (const Atrybut &a : tabela) {
        const auto it = jawne.find(a.nazwa);
        if (it == jawne.end())
            continue;
        const QString nazwa = QString::fromLatin1(a.nazwa);
        switch (a.forma) {
        case Forma::Liczba:
        case Forma::Tekst:
        case Forma::Data:
            // These forms are written as the stored text, unchanged.
            m_element.Dodaj(nazwa, std::get<QString>(it->second));
            break;
        case Forma::ListaPrzecinkowa:
        case Forma::ListaPosortowana:
            // Both list forms are written the same way. Whatever sorting ListaPosortowana implies
            // is left to the reader.
            m_element.Dodaj(nazwa, ListaPrzecinkowa(std::get<std::vector<int>>(it->second)));
            break;
        // An item is quoted when it is empty or contains a blank, comma or quote, and inner quotes
        // are doubled. The root family names become Nowak,Kowalski,nowak,"de la Croix",Żak.
        case Forma::TekstyPrzecinkowe: {
            QStringList czesci;
            for (const QString &s : std::get<QStringList>(it->second)) {
                const bool cytat = s.isEmpty() || s.contains(u' ') || s.contains(u',') || s.contains(u'"');
                czesci << (cytat ? u'"' + QString(s).replace(QLatin1String("\""), QLatin1String("\"\"")) + u'"' : s);
            }
            m_element.Dodaj(nazwa, czesci.join(u','));
            break;
        }
        // The count goes under the name itself, then one attribute per item with a 1-based suffix.
        // For example, ZDA {5,9} gives ZDA="2" ZDA_1="5" ZDA_2="9".
        case Forma::ListaLiczona: {
            const auto &lista = std::get<std::vector<int>>(it->second);
            m_element.Dodaj(nazwa, QString::number(lista.size()));
            for (std::size_t k = 0; k < lista.size(); ++k)
                m_element.Dodaj(nazwa + u'_' + QString::number(k + 1), QString::number(lista[k]));
            break;
        }
        // The count goes under the table name, but each pair uses the fixed CM_N_k and CM_V_k
        // names, starting at 1.
        case Forma::Komentarze: {
            const auto &lista = std::get<QMCommentList>(it->second);
            m_element.Dodaj(nazwa, QString::number(lista.size()));
            for (std::size_t k = 0; k < lista.size(); ++k) {
                m_element.Dodaj(QStringLiteral("CM_N_%1").arg(k + 1), lista[k].Nazwa);
                m_element.Dodaj(QStringLiteral("CM_V_%1").arg(k + 1), lista[k].Wartosc);
            }
            break;
        }
        // Only the attribute's presence matters, so its value is left empty.
        case Forma::Flaga:
            m_element.Dodaj(nazwa, QString());
            break;
        }
    }
}

// By this point m_element already holds the Kat attributes. The explicit ones are appended, and
// with mixing on the whole list is shuffled together. A record without children becomes a single
// empty element. Children are wrapped in a Znaczniki element one level deeper, and each child is
// written as an empty element.
void Generator::Zapisz(FormatEksportuXml::Sekcja sekcja, Jawne jawne, const std::vector<Element> &dzieci)
{
    const OpisSekcji &opis = Opis(sekcja);
    m_element.nazwa = QString::fromLatin1(opis.rekord);
    ZapiszJawne(opis.atrybuty, jawne);
    if (m_opcje.mieszajAtrybuty)
        m_los.Mieszaj(m_element.atrybuty);
    m_pisarz.Otworz(m_element, dzieci.empty(), 2);
    if (!dzieci.empty()) {
        const QString znaczniki = QString::fromLatin1(Znaczniki);
        m_pisarz.Otworz(Element{znaczniki, {}}, false, 3);
        for (const Element &d : dzieci)
            m_pisarz.Otworz(d, true, 4);
        m_pisarz.Zamknij(znaczniki, 3);
        m_pisarz.Zamknij(m_element.nazwa, 2);
    }
    // Clears the record so the next record's Kat calls do not inherit these attributes.
    m_element = Element();
}

// 70 percent of records have no comments. The rest have 1–3, keyed klucz0, klucz1 and so on, with
// values from Teksty, so empty and escaped values both occur.
QMCommentList losoweKomentarze(Los &los)
{
    QMCommentList k;
    const int ile = los.Szansa(70) ? 0 : los(1, 3);
    for (int i = 0; i < ile; ++i)
        k.push_back({QStringLiteral("klucz%1").arg(i), t(los.Z(Teksty))});
    return k;
}

// The expected list is set even when it is empty, so a record without CM must read back with no
// comments.
void Generator::Komentarze(Jawne &jawne)
{
    m_zapis.komentarze = losoweKomentarze(m_los);
    if (!m_zapis.komentarze.empty())
        jawne["CM"] = m_zapis.komentarze;
}

// Example with n = 100: families 101–120, events 121–173, photos 174–209, views 210–213, places
// 214–233 (10 villages plus 10 towns), sources 234–237, grave cards 238–241, group photos 242–243
// and citations 244–265. The counter becomes 365, and places without an id take 366 onward.
void Generator::Zaplanuj()
{
    // At least 5 persons, so at least one family exists and the divisions below never yield zero
    // families.
    const int n = std::max(m_opcje.liczbaOsob, 5);
    m_plan.osoby = n;
    // One family per five persons, so every family's husband, wife and three children exist.
    m_plan.rodziny = n / 5;
    m_plan.zdarzenia = n / 2 + 3;
    m_plan.zdjecia = n / 3 + 3;
    m_plan.widoki = 4;
    // Villages are capped at 2000, and every town a person can name gets a place of its own.
    m_plan.miejsca = std::min(n / 10, 2000) + int(Miejscowosci.size());
    m_plan.zrodla = n / 50 + 2;
    m_plan.karty = n / 50 + 2;
    m_plan.grupowe = n / 200 + 2;
    m_plan.odwolania = n / 5 + 2;
    int id = n;
    m_plan.pierwszaRodzina = id + 1; id += m_plan.rodziny;
    m_plan.pierwszeZdarzenie = id + 1; id += m_plan.zdarzenia;
    m_plan.pierwszeZdjecie = id + 1; id += m_plan.zdjecia;
    m_plan.pierwszyWidok = id + 1; id += m_plan.widoki;
    m_plan.pierwszeMiejsce = id + 1; id += m_plan.miejsca;
    m_plan.pierwszeZrodlo = id + 1; id += m_plan.zrodla;
    m_plan.pierwszaKarta = id + 1; id += m_plan.karty;
    m_plan.pierwszeGrupowe = id + 1; id += m_plan.grupowe;
    m_plan.pierwszeOdwolanie = id + 1; id += m_plan.odwolania;
    // The gap of 100 keeps the counter above every planned id.
    m_licznikId = id + 100;
    m_noweId = m_licznikId;
}

// The XML declaration names the same encoding the Koder converts to. The sections follow the table
// order unless mixing is on, and the root is closed last. The expected counter is set only after
// all places have been written.
void Generator::Generuj()
{
    Zaplanuj();
    m_pisarz.Tekst(QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\n")
                       .arg(QString::fromLatin1(m_opcje.kodowanie)));
    m_pisarz.Tekst(QStringLiteral("<!-- synthetic export -->\n"));
    Korzen();
    std::vector<FormatEksportuXml::Sekcja> kolejnosc;
    for (const OpisSekcji &s : Sekcje)
        kolejnosc.push_back(s.sekcja);
    if (m_opcje.mieszajSekcje)
        m_los.Mieszaj(kolejnosc);
    for (const FormatEksportuXml::Sekcja s : kolejnosc)
        Sekcja(s);
    m_pisarz.Zamknij(QString::fromLatin1(m_opcje.korzen), 0);
    if (m_oczekiwany)
        m_oczekiwany->licznikId = m_noweId; // places without an id drew on the counter
}

// The root's values are fixed and chosen to exercise escaping, blanks, line breaks, quoted list
// items and repeats. They are written under exact names, though their order may still be shuffled.
void Generator::Korzen()
{
    Element e;
    e.nazwa = QString::fromLatin1(m_opcje.korzen);
    Jawne jawne;
    // The root ID is the planned counter. The reader should finish at m_noweId, which is higher
    // whenever some place lacked an id.
    jawne["ID"] = QString::number(m_licznikId);
    jawne["Wersja"] = QString::number(Wersja);
    jawne["Nazwa"] = QStringLiteral("Baza rodziny & przyjaciół");
    jawne["Autor"] = QStringLiteral("Jan \"Kronikarz\" Nowak");
    jawne["Kontakt"] = QStringLiteral("jan@example.invalid");
    jawne["Uwagi"] = QStringLiteral("  uwagi\nw dwóch wierszach ");
    jawne["Data"] = QStringLiteral("2024-05-01 12:00");
    jawne["GUID"] = QStringLiteral("{0F8FAD5B-D9CB-469F-A165-70867728950E}");
    // "Nowak" and "nowak" differ only in case, and "de la Croix" forces a quoted item.
    const QStringList rodziny = {QStringLiteral("Nowak"), QStringLiteral("Kowalski"), QStringLiteral("nowak"),
                                 QStringLiteral("de la Croix"), QStringLiteral("Żak")};
    jawne["Rodziny"] = rodziny;
    // The repeated 9 and the mixed number lengths test both deduplication and text ordering.
    const std::vector<int> monografie = {9, 10, 9, 105};
    jawne["MonografiePrywatne"] = monografie;
    const QMCommentList komentarze = {{QStringLiteral("Program"), QStringLiteral("synthetic")},
                                      {QStringLiteral("pusty"), QString()}};
    jawne["CM"] = komentarze;
    m_element = std::move(e);
    ZapiszJawne(AtrybutyKorzenia, jawne);
    if (m_opcje.mieszajAtrybuty)
        m_los.Mieszaj(m_element.atrybuty);
    m_pisarz.Otworz(m_element, false, 0);
    m_element = Element();

    // These expectations are written by hand and must be changed whenever the inputs above change.
    if (m_oczekiwany) {
        OczekiwanyEksport &o = *m_oczekiwany;
        o.nazwa = std::get<QString>(jawne["Nazwa"]);
        o.autor = std::get<QString>(jawne["Autor"]);
        o.kontakt = std::get<QString>(jawne["Kontakt"]);
        o.uwagi = std::get<QString>(jawne["Uwagi"]);
        o.data = std::get<QString>(jawne["Data"]);
        o.guid = std::get<QString>(jawne["GUID"]);
        // Sorted without regard to case, the first spelling of a name kept.
        o.nazwyRodzin = {QStringLiteral("de la Croix"), QStringLiteral("Kowalski"), QStringLiteral("Nowak"),
                         QStringLiteral("Żak")};
        // As text, "10" < "105" < "9", so {9,10,9,105} becomes {10,105,9}.
        o.monografie = {10, 105, 9}; // ordered as texts, repeats dropped
        o.komentarze = komentarze;
    }
}

// Each section except the history gets a wrapper at indent 1, with its records at indent 2.
void Generator::Sekcja(FormatEksportuXml::Sekcja sekcja)
{
    const OpisSekcji &opis = Opis(sekcja);
    const QString nazwa = QString::fromLatin1(opis.nazwa);
    // The history is a single empty element whose ZDA lists events counting back from the last in
    // steps of 3. With 53 events starting at 121, that gives 173, 170, …, 122. These are exactly
    // the events Zdarzenie marks as about nobody, and the two rules must change together.
    if (sekcja == Sekcja::Historia) {
        // Events about nobody, listed out of order.
        std::vector<int> historia;
        for (int i = m_plan.zdarzenia - 1; i >= 0; i -= 3)
            historia.push_back(m_plan.pierwszeZdarzenie + i);
        Jawne jawne;
        jawne["ZDA"] = historia;
        m_element.nazwa = nazwa;
        ZapiszJawne(opis.atrybuty, jawne);
        m_pisarz.Otworz(m_element, true, 1);
        m_element = Element();
        if (m_oczekiwany)
            m_oczekiwany->historia = historia;
        return;
    }
    // The array is indexed by the enum value minus one, which relies on Osoby through Odwolania
    // being numbered 1–10 in this order.
    const int liczba = std::array{m_plan.osoby, m_plan.rodziny, m_plan.zdarzenia, m_plan.zdjecia, m_plan.widoki,
                                  m_plan.miejsca, m_plan.zrodla, m_plan.karty, m_plan.grupowe,
                                  m_plan.odwolania}[std::size_t(sekcja) - 1];
    Element e{nazwa, {}};
    // The record count is written only for sections whose description asks for it.
    if (opis.suma == Suma::AtrybutLiczba)
        e.Dodaj(QString::fromLatin1(LiczbaZdarzen), QString::number(liczba));
    m_pisarz.Otworz(e, false, 1);
    for (int i = 0; i < liczba; ++i)
        Rekord(sekcja, i);
    m_pisarz.Zamknij(nazwa, 1);
}

// Records are appended to the expected lists in writing order, and PorownajZBaza pairs them with
// the read records by index.
void Generator::Rekord(FormatEksportuXml::Sekcja sekcja, int i)
{
    m_zapis = ZapisRekordu();
    std::vector<ZapisRekordu> *cel = nullptr;
    switch (sekcja) {
    case Sekcja::Osoby: Osoba(i); cel = m_oczekiwany ? &m_oczekiwany->osoby : nullptr; break;
    case Sekcja::Rodziny: Rodzina(i); cel = m_oczekiwany ? &m_oczekiwany->rodziny : nullptr; break;
    case Sekcja::Zdarzenia: Zdarzenie(i); cel = m_oczekiwany ? &m_oczekiwany->zdarzenia : nullptr; break;
    case Sekcja::Zdjecia: Zdjecie(i); cel = m_oczekiwany ? &m_oczekiwany->zdjecia : nullptr; break;
    case Sekcja::Widoki: Widok(i); cel = m_oczekiwany ? &m_oczekiwany->widoki : nullptr; break;
    case Sekcja::Miejsca: Miejsce(i); cel = m_oczekiwany ? &m_oczekiwany->miejsca : nullptr; break;
    case Sekcja::Zrodla: Zrodlo(i); cel = m_oczekiwany ? &m_oczekiwany->zrodla : nullptr; break;
    case Sekcja::KartyG: KartaG(i); cel = m_oczekiwany ? &m_oczekiwany->karty : nullptr; break;
    case Sekcja::ZdjeciaGrupowe: ZdjecieGrupowe(i); cel = m_oczekiwany ? &m_oczekiwany->grupowe : nullptr; break;
    case Sekcja::Odwolania: Odwolanie(i); cel = m_oczekiwany ? &m_oczekiwany->odwolania : nullptr; break;
    case Sekcja::Historia: break;
    }
    if (cel)
        cel->push_back(std::move(m_zapis));
}

// Persons come in groups of five: father, mother and three children of one family.
void Generator::Osoba(int i)
{
    // A person's id is always i + 1, matching the 1..osoby range of the plan.
    const int id = i + 1;
    // For example, with 12 persons there are 2 families. Persons i = 10 and 11 fall in group 2, so
    // they have no family (-1).
    const int rodzina = i / 5 < m_plan.rodziny ? m_plan.pierwszaRodzina + i / 5 : -1;
    // Position 0 in a group of five is always male (the father) and position 1 always female (the
    // mother). Positions 2–4 each take a 50 percent draw, and only they spend a draw.
    const bool mezczyzna = i % 5 == 0 || (i % 5 >= 2 && m_los.Szansa(50));
    m_zapis.id = id;
    Kat("Identyfikator", QString::number(id));
    Kat("Nazwisko", t(m_los.Z(Nazwiska)));
    if (!mezczyzna)
        Kat("Rodowe", t(m_los.Z(Nazwiska)));
    Kat("ImiePierwsze", t(mezczyzna ? m_los.Z(ImionaM) : m_los.Z(ImionaK)));
    if (m_los.Szansa(40))
        Kat("ImieDrugie", t(mezczyzna ? m_los.Z(ImionaM) : m_los.Z(ImionaK)));
    Kat("Plec", mezczyzna ? QStringLiteral("1") : QStringLiteral("0"));
    KatData("Dataur", losujDate(m_los));
    Kat("Miejsceur", t(m_los.Z(Miejscowosci)));
    if (m_los.Szansa(50)) {
        Kat("Zmarla", QStringLiteral("1"));
        KatData("Datazg", losujDate(m_los));
        Kat("Miejscezg", t(m_los.Z(Miejscowosci)));
        Kat("Przyczynazgonu", t(m_los.Z(Przyczyny)));
    }
    if (m_los.Szansa(30))
        Kat("Notatki", t(m_los.Z(Teksty)));
    if (m_los.Szansa(30))
        Kat("Zawodwykonywany", QStringLiteral("rolnik"));
    Kat("Dataaktualizacji", QStringLiteral("12:30"));

    // With photos, 80 percent name the last one as default. Otherwise 20 percent write an id
    // outside the photo range, which must read as -1. The rest write nothing and also expect -1.
    // The 80 percent draw happens only when there are photos.
    const std::vector<int> zdjecia = Losowe(m_los(0, 2), m_plan.pierwszeZdjecie, m_plan.zdjecia);
    if (!zdjecia.empty() && m_los.Szansa(80))
        Kat("IdZdjecieDomyslne", QString::number(zdjecia.back()));
    else if (m_los.Szansa(20))
        Kat("IdZdjecieDomyslne", QStringLiteral("999999"), QStringLiteral("-1")); // among none of its photos
    else
        Oczekiwane("IdZdjecieDomyslne", QStringLiteral("-1"));

    Jawne jawne;
    jawne["ID"] = QString::number(id);
    const std::vector<int> odwolania = Losowe(m_los.Szansa(70) ? 0 : m_los(1, 3), m_plan.pierwszeOdwolanie, m_plan.odwolania);
    const std::vector<int> zdarzenia = Losowe(m_los(0, 2), m_plan.pierwszeZdarzenie, m_plan.zdarzenia);
    std::vector<int> rod;
    // Only the father and mother list their family. The -1 of a person without a family is
    // excluded by the rodzina > 0 test.
    if (rodzina > 0 && i % 5 < 2)
        rod.push_back(rodzina);
    // The four lists are stored as positions 0–3 (Odwolania, ZDA, ZDJ, ROD), the order
    // PorownajZBaza checks them in.
    ListaJawna(jawne, "Odwolania", odwolania);
    ListaJawna(jawne, "ZDA", zdarzenia, m_los.Szansa(20)); // "ZDA" of 0 items now and then
    ListaJawna(jawne, "ZDJ", zdjecia);
    ListaJawna(jawne, "ROD", rod);
    Komentarze(jawne);
    Zapisz(Sekcja::Osoby, std::move(jawne));
}

// Family i has husband i*5+1 and wife i*5+2. For example, family 0 has husband 1, wife 2 and
// children 3, 4 and 5 with Kolejnosc 1, 2 and 3.
void Generator::Rodzina(int i)
{
    const int id = m_plan.pierwszaRodzina + i;
    const int maz = i * 5 + 1;
    m_zapis.id = id;
    Kat("Maz", QString::number(maz));
    Kat("Zona", QString::number(maz + 1));
    Kat("USERID", QStringLiteral("R%1").arg(i + 1));
    Jawne jawne;
    jawne["ID"] = QString::number(id);
    // 75 percent use the current form, with TYPE_F under its exact name, SK set to 1, a date and a
    // place, and sometimes an engagement.
    if (m_los.Szansa(75)) {
        KatWiernie("TYPE_F", QString::number(m_los(1, 3)));
        Kat("SK", QStringLiteral("1"));
        KatData("SK_D", losujDate(m_los));
        Kat("SK_P", t(m_los.Z(Miejscowosci)));
        if (m_los.Szansa(30)) {
            Kat("ENGA", QStringLiteral("1"));
            KatData("ENGA_D", losujDate(m_los));
        }
    } else {
        // An older export: the church wedding as MARRY, read only without TYPE_F.
        const QString typ = QString::number(m_los(1, 3));
        jawne["MARRY"] = typ;
        Oczekiwane("TYPE_F", typ);
        const bool miejsce = m_los.Szansa(50);
        if (miejsce) {
            const QString m = t(m_los.Z(Miejscowosci));
            jawne["MARRY_P"] = m;
            Oczekiwane("SK_P", m);
        }
        Oczekiwane("SK", miejsce ? QStringLiteral("1") : QStringLiteral("0"));
    }
    if (m_los.Szansa(30))
        Kat("Notatki", t(m_los.Z(Teksty)));

    const std::vector<int> zdjecia = Losowe(m_los(0, 1), m_plan.pierwszeZdjecie, m_plan.zdjecia);
    if (!zdjecia.empty())
        Kat("IdZdjecieDom", QString::number(zdjecia.front()));
    else
        Oczekiwane("IdZdjecieDom", QStringLiteral("-1"));
    const std::vector<int> odwolania = Losowe(m_los.Szansa(80) ? 0 : 1, m_plan.pierwszeOdwolanie, m_plan.odwolania);
    const std::vector<int> zdarzenia = Losowe(m_los(0, 1), m_plan.pierwszeZdarzenie, m_plan.zdarzenia);
    std::vector<int> dzieci;
    // Children are persons maz+2 to maz+4, and the loop also stops at the last person.
    for (int k = 2; k < 5 && maz + k <= m_plan.osoby; ++k) {
        dzieci.push_back(maz + k);
        TDziecko d;
        d.IdDziecka = maz + k;
        d.Kolejnosc = k - 1;
        d.Adoptowane = m_los.Szansa(10) ? 1 : 0;
        d.Watpliwe = m_los.Szansa(10) ? 1 : 0;
        // Presence flags: the value says nothing.
        if (d.Adoptowane)
            m_element.Dodaj(QStringLiteral("DZI_%1%2").arg(k - 1).arg(QLatin1String(PrzyrostekAdopcji)),
                            m_los.Szansa(50) ? QStringLiteral("0") : QString());
        if (d.Watpliwe)
            m_element.Dodaj(QStringLiteral("DZI_%1%2").arg(k - 1).arg(QLatin1String(PrzyrostekWatpliwosci)),
                            QStringLiteral("1"));
        m_zapis.dzieci.push_back(d);
    }
    // Three lists, at positions 0–2. DZI is checked through m_zapis.dzieci rather than as an
    // expected list.
    ListaJawna(jawne, "Odwolania", odwolania);
    ListaJawna(jawne, "ZDA", zdarzenia);
    ListaJawna(jawne, "ZDJ", zdjecia);
    if (!dzieci.empty())
        jawne["DZI"] = dzieci;
    Komentarze(jawne);
    Zapisz(Sekcja::Rodziny, std::move(jawne));
}

void Generator::Zdarzenie(int i)
{
    const int id = m_plan.pierwszeZdarzenie + i;
    m_zapis.id = id;
    // Even-indexed events get a name containing "&", so escaping is tested on the name too.
    Kat("Nazwa", i % 2 ? QStringLiteral("Chrzest") : QStringLiteral("Bierzmowanie & komunia"));
    Kat("Miejsce", t(m_los.Z(Miejscowosci)));
    KatData("Data", losujDate(m_los));
    Kat("Opis", t(m_los.Z(Teksty)));
    Kat("Prywatne", QString::number(m_los(0, 2)));
    // Every third event, counted from the last, is about nobody (the history lists those).
    if ((m_plan.zdarzenia - 1 - i) % 3 == 0) {
        Kat("Dotyczy", QStringLiteral("-1"));
    } else {
        Kat("Dotyczy", QStringLiteral("1"));
        // Other events point at a random person, in the range 1..osoby.
        Kat("IDDotyczy", QString::number(m_los(1, m_plan.osoby)));
    }
    const std::vector<int> zdjecia = Losowe(m_los(0, 1), m_plan.pierwszeZdjecie, m_plan.zdjecia);
    Jawne jawne;
    jawne["ID"] = QString::number(id);
    ListaJawna(jawne, "ZDJ", zdjecia);
    Zapisz(Sekcja::Zdarzenia, std::move(jawne));
}

void Generator::Zdjecie(int i)
{
    const int id = m_plan.pierwszeZdjecie + i;
    m_zapis.id = id;
    Kat("Nazwa", QStringLiteral("Zdjęcie %1").arg(i + 1));
    // The file name uses the "[#]" prefix and backslashes. It is compared with what Plik(true)
    // returns on the read photo.
    Kat("Plik", QStringLiteral("[#]zdjecia\\%1.jpg").arg(i + 1));
    KatData("Data", losujDate(m_los));
    Kat("Opis", t(m_los.Z(Teksty)));
    Kat("Prywatne", QString::number(m_los(0, 10)));
    Kat("Kategoria", QStringLiteral("portret"));
    Kat("Typ", QString::number(m_los(1, 4)));
    Jawne jawne;
    jawne["ID"] = QString::number(id);
    Zapisz(Sekcja::Zdjecia, std::move(jawne));
}

// Odd-indexed views write a line count of 3. Even-indexed ones write none and expect 2.
void Generator::Widok(int i)
{
    const int id = m_plan.pierwszyWidok + i;
    m_zapis.id = id;
    Kat("Nazwa", QStringLiteral("Widok %1").arg(i + 1));
    Kat("Skala", QString::number(m_los(25, 200)));
    Kat("Tryb", QString::number(m_los(1, 4)));
    Kat("TypZob", QStringLiteral("1"));
    Kat("cIdOsoby", QString::number(m_los(1, m_plan.osoby)));
    Kat("LiczbaOsob", QString::number(m_los(1, 500)));
    Kat("NaglowekT", t(m_los.Z(Teksty)));
    Kat("StopkaDa", QStringLiteral("0"));
    if (i % 2)
        Kat("OpisZwLiczbaLinii", QStringLiteral("3"));
    else
        Oczekiwane("OpisZwLiczbaLinii", QStringLiteral("2")); // settled after the view is read
    Jawne jawne;
    jawne["ID"] = QString::number(id);
    Zapisz(Sekcja::Widoki, std::move(jawne));
}

void Generator::Miejsce(int i)
{
    // The first places are the towns persons name; a few come without an id.
    const bool bezId = i % 7 == 3;
    // Places with i % 7 == 3 are written without an ID and expect ids taken from the counter in
    // writing order. With 20 places these are i = 3, 10 and 17, which receive 366, 367 and 368 in
    // the n = 100 plan.
    const int id = bezId ? ++m_noweId : m_plan.pierwszeMiejsce + i;
    m_zapis.id = id;
    // The first ten places are the towns from Miejscowosci. Later ones are named "Wieś" followed
    // by the index.
    const QString nazwa = i < int(Miejscowosci.size()) ? t(Miejscowosci[std::size_t(i)])
                                                         : QStringLiteral("Wieś %1").arg(i);
    Kat("NAZ", nazwa);
    Kat("MSC", nazwa);
    Kat("WOJ", QStringLiteral("małopolskie"));
    Kat("KAT", QStringLiteral("miasto"));
    const std::vector<int> zdjecia = Losowe(m_los(0, 2), m_plan.pierwszeZdjecie, m_plan.zdjecia);
    // Half the places that have photos write their last photo as the default. Otherwise the first
    // photo is expected, or -1 when there are none. The 50 percent draw happens only when photos
    // exist.
    if (!zdjecia.empty() && m_los.Szansa(50))
        KatWiernie("ZDJ_DOM", QString::number(zdjecia.back()));
    else
        Oczekiwane("ZDJ_DOM", QString::number(zdjecia.empty() ? -1 : zdjecia.front()));
    Jawne jawne;
    if (!bezId)
        jawne["ID"] = QString::number(id);
    ListaJawna(jawne, "Zdjecia", zdjecia);
    Zapisz(Sekcja::Miejsca, std::move(jawne));
}

// Its only list, Odwolania, is position 0.
void Generator::Zrodlo(int i)
{
    const int id = m_plan.pierwszeZrodlo + i;
    m_zapis.id = id;
    Kat("Nazwa", QStringLiteral("Księga metrykalna %1").arg(i + 1));
    Kat("Tytul", t(m_los.Z(Teksty)));
    Kat("Autor", QStringLiteral("parafia"));
    Kat("Uwagi", t(m_los.Z(Teksty)));
    const std::vector<int> odwolania = Losowe(m_los(0, 3), m_plan.pierwszeOdwolanie, m_plan.odwolania);
    Jawne jawne;
    jawne["ID"] = QString::number(id);
    ListaJawna(jawne, "Odwolania", odwolania);
    Zapisz(Sekcja::Zrodla, std::move(jawne));
}

void Generator::KartaG(int i)
{
    const int id = m_plan.pierwszaKarta + i;
    m_zapis.id = id;
    Kat("Nazwa", QStringLiteral("Grób %1").arg(i + 1));
    Kat("CmNazwa", QStringLiteral("Cmentarz Rakowicki"));
    Kat("Inskrypcja", t(m_los.Z(Teksty)));
    // The default id is drawn from -1 to 5 and is expected back unchanged.
    Kat("IdDomyslne", QString::number(m_los(-1, 5)));
    const std::vector<int> zdjecia = Losowe(m_los(0, 2), m_plan.pierwszeZdjecie, m_plan.zdjecia);
    // Persons are drawn from 1..osoby with repeats allowed. Zdjecia and Dotyczy are positions 0
    // and 1.
    const std::vector<int> osoby = Losowe(m_los(1, 3), 1, m_plan.osoby);
    Jawne jawne;
    jawne["ID"] = QString::number(id);
    ListaJawna(jawne, "Zdjecia", zdjecia);
    ListaJawna(jawne, "Dotyczy", osoby);
    Zapisz(Sekcja::KartyG, std::move(jawne));
}

// Markers of the second form, left to right along the edges in order, so
// that their labels after renumbering follow the order written; the last
// group photo holds markers stored by their centre.
void Generator::ZdjecieGrupowe(int i)
{
    const int id = m_plan.pierwszeGrupowe + i;
    m_zapis.id = id;
    // Only the last group photo stores its markers by their centres.
    const bool srodki = i == m_plan.grupowe - 1;
    // Every attribute here is explicit, so its name keeps its case. Each is also recorded as
    // expected, through the loop below.
    Jawne jawne;
    jawne["ID"] = QString::number(id);
    jawne["Nazwa"] = QStringLiteral("Wesele %1").arg(i + 1);
    jawne["Rodzina"] = t(m_los.Z(Nazwiska));
    jawne["Kategoria"] = QStringLiteral("uroczystości");
    jawne["Plik"] = QStringLiteral("[#]grupowe\\brak%1.jpg").arg(i + 1);
    jawne["Prywatne"] = QString::number(m_los(0, 3));
    jawne["Opis"] = t(m_los.Z(Teksty));
    jawne["Szerokosc"] = QStringLiteral("1200");
    jawne["Wysokosc"] = QStringLiteral("800");
    const Data data = losujDate(m_los);
    jawne["Data"] = data.tekst;
    jawne["SzerokoscEksport"] = QString::number(m_los(400, 1600));
    jawne["KolorLinii"] = QString::number(m_los(0, 0xFFFFFF));
    for (const char *n : {"Nazwa", "Rodzina", "Kategoria", "Plik", "Prywatne", "Opis", "Szerokosc", "Wysokosc",
                          "SzerokoscEksport", "KolorLinii"})
        Oczekiwane(n, std::get<QString>(jawne[n]));
    Oczekiwane("Data", data.tekst, data.znaczenie);

    std::vector<Element> znaczniki;
    const int ile = m_los(1, 6);
    // Each marker expects Kod k+1 and Indeks k+1, whatever Kod is written.
    for (int k = 0; k < ile; ++k) {
        ZG_Element m;
        m.Kod = QString::number(k + 1);
        m.Tytul = QStringLiteral("Osoba %1").arg(k + 1);
        m.IdOsoby = m_los(1, m_plan.osoby);
        m.Opis = t(m_los.Z(Teksty));
        m.Indeks = k + 1;
        Element e{QStringLiteral("Osoba"), {}};
        e.Dodaj(QStringLiteral("Tytul"), m.Tytul);
        e.Dodaj(QStringLiteral("IdOsoby"), QString::number(m.IdOsoby));
        e.Dodaj(QStringLiteral("Opis"), m.Opis);
        if (srodki) {
            // Centres along the upper half; no probe, so every box is 40 by 50.
            const int x = 100 + 150 * k, y = 100;
            e.Dodaj(QStringLiteral("X"), QString::number(x));
            e.Dodaj(QStringLiteral("Y"), QString::number(y));
            m.W = 40;
            m.H = 50;
            m.X = x - 20;
            m.Y = y - 25;
            m.AttachTo = 1;
            m.AttachAlign = 2;
        } else {
            e.Dodaj(QStringLiteral("Kod"), QString::number(90 - k)); // renumbering replaces it
            e.Dodaj(QStringLiteral("VER"), QString::fromLatin1(WersjaZnacznika2));
            // The first three markers sit along the top edge (AttachTo 1) at X 50, 250 and 450
            // with Y 5. Later ones sit along the left edge (AttachTo 3) at X 5 with Y 50+200k, so
            // k = 3 gives Y 650.
            m.AttachTo = k < 3 ? 1 : 3;
            m.X = m.AttachTo == 1 ? 50 + 200 * k : 5;
            m.Y = m.AttachTo == 1 ? 5 : 50 + 200 * k;
            m.W = m_los(20, 60);
            m.H = m_los(20, 60);
            m.AttachAlign = m_los(0, 3);
            e.Dodaj(QStringLiteral("X"), QStringLiteral("-7")); // replaced by X2
            e.Dodaj(QStringLiteral("X2"), QString::number(m.X));
            e.Dodaj(QStringLiteral("Y2"), QString::number(m.Y));
            e.Dodaj(QStringLiteral("W"), QString::number(m.W));
            e.Dodaj(QStringLiteral("H"), QString::number(m.H));
            e.Dodaj(QStringLiteral("AttachTo"), QString::number(m.AttachTo));
            e.Dodaj(QStringLiteral("AttachAlign"), QString::number(m.AttachAlign));
        }
        // A marker's attributes are shuffled on their own, which also consumes draws.
        if (m_opcje.mieszajAtrybuty)
            m_los.Mieszaj(e.atrybuty);
        znaczniki.push_back(std::move(e));
        m_zapis.znaczniki.push_back(m);
    }
    Zapisz(Sekcja::ZdjeciaGrupowe, std::move(jawne), znaczniki);
}

// All attributes are explicit with exact names. IdZrodla always falls within the source range
// because there are at least 2 sources.
void Generator::Odwolanie(int i)
{
    const int id = m_plan.pierwszeOdwolanie + i;
    m_zapis.id = id;
    Jawne jawne;
    jawne["ID"] = QString::number(id);
    jawne["IdObiektu"] = QString::number(m_los(1, m_plan.osoby));
    jawne["IdZrodla"] = QString::number(m_plan.pierwszeZrodlo + m_los(0, m_plan.zrodla - 1));
    jawne["Strona"] = QStringLiteral("s. %1").arg(m_los(1, 400));
    jawne["Typ"] = QStringLiteral("akt");
    jawne["TypObiektu"] = QString::number(m_los(1, 2));
    jawne["Wiarygodnosc"] = QString::number(m_los(0, 3));
    const Data data = losujDate(m_los);
    jawne["WpisData"] = data.tekst;
    jawne["WpisTekst"] = t(m_los.Z(Teksty));
    jawne["WpisUwagi"] = t(m_los.Z(Teksty));
    jawne["Plik"] = QStringLiteral("[#]skany\\%1.png").arg(i);
    jawne["Plik2"] = QStringLiteral("C:\\skany\\%1b.png").arg(i);
    jawne["Prywatne"] = QString::number(m_los(0, 10));
    for (const char *n : {"IdObiektu", "IdZrodla", "Strona", "Typ", "TypObiektu", "Wiarygodnosc", "WpisTekst",
                          "WpisUwagi", "Plik", "Plik2", "Prywatne"})
        Oczekiwane(n, std::get<QString>(jawne[n]));
    Oczekiwane("WpisData", data.tekst, data.znaczenie);
    Zapisz(Sekcja::Odwolania, std::move(jawne));
}

// ---------------------------------------------------------------- comparing

// Where a written name lands in a record that was read.
template<class R>
struct Odczyt
{
    // Must equal, byte for byte, the name given to Oczekiwane. A field without a matching entry is
    // reported as unchecked.
    const char *nazwa;
    // Alternatives cover a direct member of several types, a free function or captureless lambda,
    // and a const getter returning a reference. Pola picks the comparison by whichever alternative
    // is held.
    std::variant<QString R::*, int R::*, bool R::*, QMData R::*, double R::*, QString (*)(const R &),
                 QMData (*)(const R &), const QString &(R::*)() const, const QMData &(R::*)() const>
        pole;
};

// Flattens a QMData into text so dates compare as strings. For example, qualifier 1, Data1
// 5.3.1888, Data2 all zero and a known date give "1/5.3.1888-0.0.0".
QString tekstDaty(const QMData &d)
{
    return QStringLiteral("%1/%2.%3.%4-%5.%6.%7%8").arg(d.Kwalifikator).arg(d.Data1.Dzien).arg(d.Data1.Miesiac)
        .arg(d.Data1.Rok).arg(d.Data2.Dzien).arg(d.Data2.Miesiac).arg(d.Data2.Rok)
        .arg(d.Nieznana ? QStringLiteral(" N.N.") : QString());
}

// Collects differences as readable lines. An empty result means everything read matches what was
// written.
class Porownanie
{
public:
    QStringList roznice;

    // Records the place, the value read and the value written whenever the two texts differ.
    void Sprawdz(const QString &gdzie, const QString &jest, const QString &ma)
    {
        if (jest != ma)
            roznice << QStringLiteral("%1: read \"%2\", written \"%3\"").arg(gdzie, jest, ma);
    }

    template<class R>
    void Pola(const QString &gdzie, const R &r, const ZapisRekordu &z, std::initializer_list<Odczyt<R>> odczyty)
    {
        // The id is always compared, even for records with no expected fields.
        Sprawdz(gdzie + QStringLiteral(" id"), QString::number(r.Id), QString::number(z.id));
        // Only fields listed in the expectation are checked. A field that was written but never
        // expected goes unchecked.
        for (const ZapisRekordu::Pole &p : z.pola) {
            const auto it = std::find_if(odczyty.begin(), odczyty.end(),
                                         [&](const Odczyt<R> &o) { return std::strcmp(o.nazwa, p.nazwa) == 0; });
            if (it == odczyty.end()) {
                roznice << gdzie + QStringLiteral(": no check for ") + QLatin1String(p.nazwa);
                continue;
            }
            const QString miejsce = gdzie + u' ' + QLatin1String(p.nazwa);
            // Turns the read value into text the way it was written: int in decimal, bool as 1 or
            // 0, and dates through tekstDaty on both sides. A double field is compared with the
            // written text after CzytajZnacznikCzasu parses it. The remaining function-pointer
            // alternative returns a QString.
            std::visit(
                [&](auto pole) {
                    using P = decltype(pole);
                    if constexpr (std::is_same_v<P, QString R::*>)
                        Sprawdz(miejsce, r.*pole, p.tekst);
                    else if constexpr (std::is_same_v<P, int R::*>)
                        Sprawdz(miejsce, QString::number(r.*pole), p.tekst);
                    else if constexpr (std::is_same_v<P, bool R::*>)
                        Sprawdz(miejsce, (r.*pole) ? QStringLiteral("1") : QStringLiteral("0"), p.tekst);
                    else if constexpr (std::is_same_v<P, QMData R::*>)
                        Sprawdz(miejsce, tekstDaty(r.*pole), tekstDaty(p.data));
                    else if constexpr (std::is_same_v<P, const QString &(R::*)() const>)
                        Sprawdz(miejsce, (r.*pole)(), p.tekst);
                    else if constexpr (std::is_same_v<P, const QMData &(R::*)() const>)
                        Sprawdz(miejsce, tekstDaty((r.*pole)()), tekstDaty(p.data));
                    else if constexpr (std::is_same_v<P, double R::*>)
                        Sprawdz(miejsce, QString::number(r.*pole), QString::number(CzytajZnacznikCzasu(p.tekst)));
                    else if constexpr (std::is_same_v<P, QMData (*)(const R &)>)
                        Sprawdz(miejsce, tekstDaty(pole(r)), tekstDaty(p.data));
                    else
                        Sprawdz(miejsce, pole(r), p.tekst);
                },
                it->pole);
        }
    }

    // An index past the stored lists counts as an empty list. The comparison includes order and
    // repeats.
    void Lista(const QString &gdzie, const std::vector<int> &jest, const ZapisRekordu &z, std::size_t k)
    {
        const std::vector<int> ma = k < z.listy.size() ? z.listy[k] : std::vector<int>();
        if (jest != ma)
            roznice << QStringLiteral("%1: list %2 differs").arg(gdzie).arg(k);
    }

    // Both the count and each name/value pair must match, in the same order.
    void Komentarze(const QString &gdzie, const QMCommentList &jest, const QMCommentList &ma)
    {
        const bool rowne = jest.size() == ma.size()
                           && std::equal(jest.begin(), jest.end(), ma.begin(), [](const QMComment &a, const QMComment &b) {
                                  return a.Nazwa == b.Nazwa && a.Wartosc == b.Wartosc;
                              });
        if (!rowne)
            roznice << gdzie + QStringLiteral(": comments differ");
    }

    // When the counts differ the mismatch is recorded and false is returned. The caller then skips
    // comparing individual records, which could otherwise index past either list.
    template<class R>
    bool Liczba(const QString &rodzaj, int jest, const std::vector<R> &ma)
    {
        if (jest == int(ma.size()))
            return true;
        roznice << QStringLiteral("%1: %2 read, %3 written").arg(rodzaj).arg(jest).arg(ma.size());
        return false;
    }
};

} // namespace

// oczekiwany is reset before writing, so results from an earlier run never mix in. The closing
// flush both writes the rest of the buffer and reports whether any write fell short.
bool GenerujEksport(QIODevice &wyjscie, const OpcjeEksportu &opcje, OczekiwanyEksport *oczekiwany)
{
    Koder koder(opcje.kodowanie);
    if (!koder.Dziala())
        return false;
    if (oczekiwany)
        *oczekiwany = OczekiwanyEksport();
    Pisarz pisarz(wyjscie, koder);
    Generator(pisarz, opcje, oczekiwany).Generuj();
    return pisarz.Oproznij();
}

// Checks the database-wide values first, then each kind of record in turn. Each kind is compared
// field by field only when its count matches.
QStringList PorownajZBaza(const QMBaza &baza, const OczekiwanyEksport &o)
{
    Porownanie p;
    p.Sprawdz(QStringLiteral("counter"), QString::number(baza.LicznikId()), QString::number(o.licznikId));
    p.Sprawdz(QStringLiteral("name"), baza.Nazwa, o.nazwa);
    p.Sprawdz(QStringLiteral("author"), baza.Autor, o.autor);
    p.Sprawdz(QStringLiteral("contact"), baza.Kontakt, o.kontakt);
    p.Sprawdz(QStringLiteral("remarks"), baza.Uwagi, o.uwagi);
    p.Sprawdz(QStringLiteral("date"), baza.Data, o.data);
    p.Sprawdz(QStringLiteral("GUID"), baza.GUID, o.guid);
    // Both lists are joined with "|", so the names and their order must match exactly.
    p.Sprawdz(QStringLiteral("family names"), baza.NazwyRodzin().join(u'|'), o.nazwyRodzin.join(u'|'));
    if (baza.MonografiePrywatne != o.monografie)
        p.roznice << QStringLiteral("private monographs differ");
    if (baza.Historia != o.historia)
        p.roznice << QStringLiteral("history differs");
    p.Komentarze(QStringLiteral("database"), baza.Komentarze, o.komentarze);

    // Read record i is compared with written record i, so the reader must keep records in file
    // order.
    if (p.Liczba(QStringLiteral("persons"), baza.LiczbaOsob(), o.osoby)) {
        for (int i = 0; i < baza.LiczbaOsob(); ++i) {
            const TDaneOsoby &r = *baza.Osoba(i);
            const ZapisRekordu &z = o.osoby[std::size_t(i)];
            const QString gdzie = QStringLiteral("person %1").arg(z.id);
            using R = TDaneOsoby;
            p.Pola<R>(gdzie, r, z,
                      {{"Identyfikator", &R::Identyfikator},
                       {"Nazwisko", &R::Nazwisko},
                       {"Rodowe", &R::Rodowe},
                       {"ImiePierwsze", &R::ImiePierwsze},
                       {"ImieDrugie", &R::ImieDrugie},
                       {"Plec", &R::Plec},
                       {"Dataur", &R::Dataur},
                       {"Miejsceur", &R::Miejsceur},
                       {"Zmarla", &R::Zmarla},
                       {"Datazg", &R::Datazg},
                       {"Miejscezg", &R::Miejscezg},
                       {"Przyczynazgonu", [](const R &r) { return r.Rzadkie().Przyczynazgonu; }},
                       {"Notatki", [](const R &r) { return r.Tekst(R::Notatki); }},
                       {"Zawodwykonywany", [](const R &r) { return r.Tekst(R::Zawodwykonywany); }},
                       {"Dataaktualizacji", &R::Dataaktualizacji},
                       {"IdZdjecieDomyslne", &R::IdZdjecieDomyslne}});
            // Positions 0–3 follow the order of the ListaJawna calls in Osoba.
            p.Lista(gdzie, r.Odwolania, z, 0);
            p.Lista(gdzie, r.Rzadkie().Zdarzenia, z, 1);
            p.Lista(gdzie, r.Zdjecia, z, 2);
            p.Lista(gdzie, r.Zwiazki, z, 3);
            p.Komentarze(gdzie, r.Rzadkie().Komentarze, z.komentarze);
        }
    }
    if (p.Liczba(QStringLiteral("families"), baza.LiczbaRodzin(), o.rodziny)) {
        for (int i = 0; i < baza.LiczbaRodzin(); ++i) {
            const TRodzina &r = *baza.Rodzina(i);
            const ZapisRekordu &z = o.rodziny[std::size_t(i)];
            const QString gdzie = QStringLiteral("family %1").arg(z.id);
            using R = TRodzina;
            p.Pola<R>(gdzie, r, z,
                      {{"Maz", &R::Maz},
                       {"Zona", &R::Zona},
                       {"USERID", &R::USERID},
                       {"TYPE_F", &R::TYPE_F},
                       {"SK", &R::SK},
                       {"SK_D", &R::SK_D},
                       {"SK_P", &R::SK_P},
                       {"ENGA", [](const R &r) { return QString::number(r.Rzadkie().ENGA); }},
                       {"ENGA_D", [](const R &r) { return r.Rzadkie().ENGA_D; }},
                       {"Notatki", [](const R &r) { return r.Rzadkie().Notatki; }},
                       {"IdZdjecieDom", &R::IdZdjecieDom}});
            // Positions 0–2 follow the order of the ListaJawna calls in Rodzina.
            p.Lista(gdzie, r.Odwolania, z, 0);
            p.Lista(gdzie, r.Rzadkie().Zdarzenia, z, 1);
            p.Lista(gdzie, r.Zdjecia, z, 2);
            // Checks the count first, then each child's id, order, adoption and doubt flags. It
            // stops at the first mismatch.
            bool dzieci = r.LiczbaDzieci() == int(z.dzieci.size());
            for (int k = 0; dzieci && k < r.LiczbaDzieci(); ++k) {
                const TDziecko &a = r.Dziecko(k), &b = z.dzieci[std::size_t(k)];
                dzieci = a.IdDziecka == b.IdDziecka && a.Kolejnosc == b.Kolejnosc && a.Adoptowane == b.Adoptowane
                         && a.Watpliwe == b.Watpliwe;
            }
            if (!dzieci)
                p.roznice << gdzie + QStringLiteral(": children differ");
            p.Komentarze(gdzie, r.Rzadkie().Komentarze, z.komentarze);
        }
    }
    if (p.Liczba(QStringLiteral("events"), baza.LiczbaZdarzen(), o.zdarzenia)) {
        for (int i = 0; i < baza.LiczbaZdarzen(); ++i) {
            const TZdarzenie &r = *baza.Zdarzenie(i);
            const ZapisRekordu &z = o.zdarzenia[std::size_t(i)];
            const QString gdzie = QStringLiteral("event %1").arg(z.id);
            using R = TZdarzenie;
            p.Pola<R>(gdzie, r, z,
                      {{"Nazwa", &R::Nazwa}, {"Miejsce", &R::Miejsce}, {"Data", &R::Data}, {"Opis", &R::Opis},
                       {"Prywatne", &R::Prywatne}, {"Dotyczy", &R::Dotyczy}, {"IDDotyczy", &R::IDDotyczy}});
            p.Lista(gdzie, r.Zdjecia, z, 0);
        }
    }
    if (p.Liczba(QStringLiteral("photos"), baza.LiczbaZdjec(), o.zdjecia)) {
        for (int i = 0; i < baza.LiczbaZdjec(); ++i) {
            using R = TZdjecie;
            const ZapisRekordu &z = o.zdjecia[std::size_t(i)];
            p.Pola<R>(QStringLiteral("photo %1").arg(z.id), *baza.Zdjecie(i), z,
                      {{"Nazwa", &R::Nazwa}, {"Plik", [](const R &r) { return r.Plik(true); }}, {"Data", &R::Data},
                       {"Opis", &R::Opis}, {"Prywatne", &R::Prywatne}, {"Kategoria", &R::Kategoria},
                       {"Typ", &R::Typ}});
        }
    }
    if (p.Liczba(QStringLiteral("views"), baza.LiczbaWidokow(), o.widoki)) {
        for (int i = 0; i < baza.LiczbaWidokow(); ++i) {
            using R = TWidok;
            const ZapisRekordu &z = o.widoki[std::size_t(i)];
            p.Pola<R>(QStringLiteral("view %1").arg(z.id), *baza.Widok(i), z,
                      {{"Nazwa", &R::Nazwa}, {"Skala", &R::Skala}, {"Tryb", &R::Tryb}, {"TypZob", &R::TypZob},
                       {"cIdOsoby", &R::cIdOsoby}, {"LiczbaOsob", &R::LiczbaOsob}, {"NaglowekT", &R::NaglowekT},
                       {"StopkaDa", &R::StopkaDa}, {"OpisZwLiczbaLinii", &R::OpisZwLiczbaLinii}});
        }
    }
    if (p.Liczba(QStringLiteral("places"), baza.LiczbaMiejsc(), o.miejsca)) {
        for (int i = 0; i < baza.LiczbaMiejsc(); ++i) {
            using R = TMiejsce;
            const ZapisRekordu &z = o.miejsca[std::size_t(i)];
            const QString gdzie = QStringLiteral("place %1").arg(z.id);
            p.Pola<R>(gdzie, *baza.Miejsce(i), z,
                      {{"NAZ", &R::NAZ}, {"MSC", &R::MSC}, {"WOJ", &R::WOJ}, {"KAT", &R::KAT},
                       {"ZDJ_DOM", &R::ZDJ_DOM}});
            // The place's photo list is position 0, the only list Miejsce records.
            p.Lista(gdzie, baza.Miejsce(i)->Zdjecia, z, 0);
        }
    }
    if (p.Liczba(QStringLiteral("sources"), baza.LiczbaZrodel(), o.zrodla)) {
        for (int i = 0; i < baza.LiczbaZrodel(); ++i) {
            using R = TZrodlo;
            const ZapisRekordu &z = o.zrodla[std::size_t(i)];
            const QString gdzie = QStringLiteral("source %1").arg(z.id);
            p.Pola<R>(gdzie, *baza.Zrodlo(i), z,
                      {{"Nazwa", &R::Nazwa}, {"Tytul", &R::Tytul}, {"Autor", &R::Autor}, {"Uwagi", &R::Uwagi}});
            p.Lista(gdzie, baza.Zrodlo(i)->Odwolania, z, 0);
        }
    }
    if (p.Liczba(QStringLiteral("grave cards"), baza.LiczbaKartGrobow(), o.karty)) {
        for (int i = 0; i < baza.LiczbaKartGrobow(); ++i) {
            using R = TKartaGrobu;
            const ZapisRekordu &z = o.karty[std::size_t(i)];
            const QString gdzie = QStringLiteral("grave card %1").arg(z.id);
            p.Pola<R>(gdzie, *baza.KartaGrobu(i), z,
                      {{"Nazwa", &R::Nazwa}, {"CmNazwa", &R::CmNazwa}, {"Inskrypcja", &R::Inskrypcja},
                       {"IdDomyslne", &R::IdDomyslne}});
            // Zdjecia and Osoby are positions 0 and 1, matching KartaG.
            p.Lista(gdzie, baza.KartaGrobu(i)->Zdjecia, z, 0);
            p.Lista(gdzie, baza.KartaGrobu(i)->Osoby, z, 1);
        }
    }
    if (p.Liczba(QStringLiteral("group photos"), baza.LiczbaZdjecGrupowych(), o.grupowe)) {
        for (int i = 0; i < baza.LiczbaZdjecGrupowych(); ++i) {
            using R = ZG_Zdjecie;
            const R &r = *baza.ZdjecieGrupowe(i);
            const ZapisRekordu &z = o.grupowe[std::size_t(i)];
            const QString gdzie = QStringLiteral("group photo %1").arg(z.id);
            p.Pola<R>(gdzie, r, z,
                      {{"Nazwa", &R::Nazwa}, {"Rodzina", &R::Rodzina}, {"Kategoria", &R::Kategoria},
                       {"Plik", [](const R &r) { return r.Plik(true); }}, {"Prywatne", &R::Prywatne},
                       {"Opis", &R::Opis}, {"Szerokosc", &R::Szerokosc}, {"Wysokosc", &R::Wysokosc},
                       {"Data", &R::Data}, {"SzerokoscEksport", &R::SzerokoscEksport},
                       {"KolorLinii", &R::KolorLinii}});
            // Every marker field, including the renumbered Kod and the computed box, must match as
            // a whole tuple.
            bool znaczniki = r.LiczbaElementow() == int(z.znaczniki.size());
            for (int k = 0; znaczniki && k < r.LiczbaElementow(); ++k) {
                const ZG_Element &a = r.Element(k), &b = z.znaczniki[std::size_t(k)];
                znaczniki = std::tie(a.Kod, a.Tytul, a.IdOsoby, a.X, a.Y, a.W, a.H, a.AttachTo, a.AttachAlign, a.Opis,
                                     a.Indeks)
                            == std::tie(b.Kod, b.Tytul, b.IdOsoby, b.X, b.Y, b.W, b.H, b.AttachTo, b.AttachAlign,
                                        b.Opis, b.Indeks);
            }
            if (!znaczniki)
                p.roznice << gdzie + QStringLiteral(": markers differ");
        }
    }
    if (p.Liczba(QStringLiteral("citations"), baza.LiczbaOdwolan(), o.odwolania)) {
        for (int i = 0; i < baza.LiczbaOdwolan(); ++i) {
            using R = TZrodloOdwolanie;
            const ZapisRekordu &z = o.odwolania[std::size_t(i)];
            // Both citation files are read through Plik with the same true flag.
            p.Pola<R>(QStringLiteral("citation %1").arg(z.id), *baza.Odwolanie(i), z,
                      {{"IdObiektu", &R::IdObiektu}, {"IdZrodla", &R::IdZrodla}, {"Strona", &R::Strona},
                       {"Typ", &R::Typ}, {"TypObiektu", &R::TypObiektu}, {"Wiarygodnosc", &R::Wiarygodnosc},
                       {"WpisData", &R::WpisData}, {"WpisTekst", &R::WpisTekst}, {"WpisUwagi", &R::WpisUwagi},
                       {"Plik", [](const R &r) { return r.Plik(1, true); }},
                       {"Plik2", [](const R &r) { return r.Plik(2, true); }}, {"Prywatne", &R::Prywatne}});
        }
    }
    return p.roznice;
}
