/*
 * Converts 8-bit text in a process-wide code page, named by an iconv encoding name, to QString.
 * UstawKodowanieAnsi changes that name only after iconv accepts it. DekodujAnsi opens a fresh
 * conversion to host-order UTF-16 on each call and writes straight into the QString's buffer. It
 * puts U+FFFD for bytes it cannot convert, and falls back to Latin-1 when the conversion cannot be
 * opened.
 */
#include "platform/codepage/KodowanieAnsi.h"

#include <QtGlobal>

#include <cerrno>
#include <iconv.h>

namespace {

QByteArray &biezaceKodowanie()
{
    static QByteArray nazwa(DomyslneKodowanieAnsi);
    return nazwa;
}

// QString holds UTF-16 in host byte order.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr const char *kodowanieQString = "UTF-16LE";
#else
constexpr const char *kodowanieQString = "UTF-16BE";
#endif

// One open conversion, closed on every path out.
class Konwersja
{
public:
    explicit Konwersja(const QByteArray &z) : m_cd(iconv_open(kodowanieQString, z.constData())) {}
    ~Konwersja()
    {
        if (otwarta())
            iconv_close(m_cd);
    }
    Konwersja(const Konwersja &) = delete;
    Konwersja &operator=(const Konwersja &) = delete;

    // iconv_open signals failure with (iconv_t)-1, not with null.
    bool otwarta() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
    iconv_t cd() const { return m_cd; }

private:
    iconv_t m_cd;
};

} // namespace

QByteArray KodowanieAnsi()
{
    return biezaceKodowanie();
}

bool UstawKodowanieAnsi(const QByteArray &nazwa)
{
    // A temporary conversion is opened and closed only to test that iconv knows the name.
    if (nazwa.isEmpty() || !Konwersja(nazwa).otwarta())
        return false;
    biezaceKodowanie() = nazwa;
    return true;
}

QString DekodujAnsi(QByteArrayView bajty)
{
    Konwersja konwersja(biezaceKodowanie());
    if (!konwersja.otwarta())
        return QString::fromLatin1(bajty);

    // One UTF-16 unit per byte fits every single-byte page; the buffer grows
    // for the rare page that yields more.
    QString wynik(bajty.size() + 16, Qt::Uninitialized);
    // iconv takes a non-const input pointer but only reads through it.
    char *we = const_cast<char *>(bajty.data());
    size_t weZostalo = size_t(bajty.size());
    qsizetype zapisano = 0;

    const auto dopisz = [&](char16_t znak) {
        if (zapisano == wynik.size())
            wynik.resize(wynik.size() * 2);
        wynik[zapisano++] = QChar(znak);
    };

    while (weZostalo > 0) {
        // Taken afresh on each pass, because resizing may move the buffer; the write position is
        // kept as a count instead.
        char16_t *poczatek = reinterpret_cast<char16_t *>(wynik.data());
        char *wy = reinterpret_cast<char *>(poczatek + zapisano);
        size_t wyZostalo = size_t(wynik.size() - zapisano) * sizeof(char16_t);
        const size_t r = iconv(konwersja.cd(), &we, &weZostalo, &wy, &wyZostalo);
        zapisano = reinterpret_cast<char16_t *>(wy) - poczatek;
        if (r != size_t(-1))
            continue;
        if (errno == E2BIG) {
            wynik.resize(wynik.size() * 2);
        } else if (errno == EILSEQ) {
            dopisz(u'\uFFFD');
            // Skips the one offending byte and carries on after it.
            ++we;
            --weZostalo;
        } else { // EINVAL: a sequence cut off by the end of the bytes
            dopisz(u'\uFFFD');
            weZostalo = 0;
        }
    }
    wynik.truncate(zapisano);
    return wynik;
}
