/*
 * Keeps one budget state for the whole process behind a single mutex. Each reservation takes a
 * numbered ticket and waits on one condition until its ticket is served and its bytes fit, so
 * bytes are granted strictly in asking order. Any change to the held bytes or the total wakes all
 * waiters, and each one re-checks its own ticket.
 */
#include "charts/BudzetDekodowania.h"

#include <QMutex>
#include <QWaitCondition>

#include <algorithm>

#include <unistd.h>

namespace {

struct Stan
{
    QMutex mutex;
    QWaitCondition zmiana;
    qint64 ustawiona = 0; // 0: the machine's
    qint64 zajete = 0;
    qint64 najwiecej = 0;
    quint64 wydane = 0;   // tickets given to reservations asked
    quint64 obslugiwany = 0; // the ticket served next
    int czekajace = 0;
};

Stan &stan()
{
    static Stan s;
    return s;
}

qint64 zMaszyny()
{
    static const qint64 bajty = [] {
        const long strony = sysconf(_SC_PHYS_PAGES), strona = sysconf(_SC_PAGESIZE);
        const qint64 pamiec = strony > 0 && strona > 0 ? qint64(strony) * strona : 0;
        // If sysconf fails, pamiec is 0 and the budget is Najmniej; a 16 GiB machine gives 4 GiB.
        return std::max(pamiec / 4, BudzetDekodowania::Najmniej);
    }();
    return bajty;
}

qint64 calosc(const Stan &s)
{
    return s.ustawiona > 0 ? s.ustawiona : zMaszyny();
}

} // namespace

BudzetDekodowania::Rezerwacja::~Rezerwacja()
{
    if (bajty_ == 0)
        return;
    Stan &s = stan();
    const QMutexLocker blokada(&s.mutex);
    // A moved-from reservation holds 0 and returns early; waking all lets the head ticket re-check
    // whether it now fits.
    s.zajete -= bajty_;
    s.zmiana.wakeAll();
}

qint64 BudzetDekodowania::calosc()
{
    Stan &s = stan();
    const QMutexLocker blokada(&s.mutex);
    return ::calosc(s);
}

void BudzetDekodowania::ustawCalosc(qint64 bajty)
{
    Stan &s = stan();
    const QMutexLocker blokada(&s.mutex);
    // A negative value becomes 0, which means the machine's budget again.
    s.ustawiona = std::max<qint64>(bajty, 0);
    s.zmiana.wakeAll();
}

std::optional<BudzetDekodowania::Rezerwacja> BudzetDekodowania::zarezerwuj(qint64 bajty)
{
    Stan &s = stan();
    QMutexLocker blokada(&s.mutex);
    if (bajty < 0 || bajty > ::calosc(s))
        return std::nullopt;
    const quint64 bilet = s.wydane++;
    ++s.czekajace;
    // A budget made smaller meanwhile (tests) may leave it never fitting.
    while (bilet != s.obslugiwany || (s.zajete + bajty > ::calosc(s) && bajty <= ::calosc(s)))
        s.zmiana.wait(&s.mutex);
    --s.czekajace;
    // The ticket is served whether it is granted or refused; otherwise every later ticket would
    // wait forever.
    ++s.obslugiwany;
    if (bajty > ::calosc(s)) {
        s.zmiana.wakeAll();
        return std::nullopt;
    }
    s.zajete += bajty;
    s.najwiecej = std::max(s.najwiecej, s.zajete);
    s.zmiana.wakeAll(); // the next ticket may fit beside this one
    return Rezerwacja(bajty);
}

int BudzetDekodowania::czekajace()
{
    Stan &s = stan();
    const QMutexLocker blokada(&s.mutex);
    return s.czekajace;
}

qint64 BudzetDekodowania::najwiecejZajete()
{
    Stan &s = stan();
    const QMutexLocker blokada(&s.mutex);
    return s.najwiecej;
}

void BudzetDekodowania::zacznijPomiar()
{
    Stan &s = stan();
    const QMutexLocker blokada(&s.mutex);
    s.najwiecej = s.zajete;
}
