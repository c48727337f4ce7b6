#include "charts/BudzetDekodowania.h"

#include <QMutex>
#include <QWaitCondition>

#include <algorithm>

#include <malloc.h>

namespace {

struct Stan
{
    QMutex mutex;
    QWaitCondition zwolniono;
    qint64 zajete = 0;
    qint64 najwiecej = 0;
};

// Blocks of tens of megabytes that decoding takes (a progressive JPEG's
// coefficients) are mapped from the system and given back when freed. The
// allocator would otherwise keep them for the thread that freed them once it
// had raised its own threshold, and a chart's drawing threads would each
// keep one, far past the budget.
constexpr int BlokZSystemu = 4 * 1024 * 1024;

Stan &stan()
{
    static Stan s = [] {
        mallopt(M_MMAP_THRESHOLD, BlokZSystemu);
        return Stan{};
    }();
    return s;
}

} // namespace

BudzetDekodowania::Rezerwacja::~Rezerwacja()
{
    if (bajty_ == 0)
        return;
    Stan &s = stan();
    const QMutexLocker blokada(&s.mutex);
    s.zajete -= bajty_;
    s.zwolniono.wakeAll();
}

std::optional<BudzetDekodowania::Rezerwacja> BudzetDekodowania::zarezerwuj(qint64 bajty)
{
    if (bajty > Calosc || bajty < 0)
        return std::nullopt;
    Stan &s = stan();
    QMutexLocker blokada(&s.mutex);
    while (s.zajete + bajty > Calosc)
        s.zwolniono.wait(&s.mutex);
    s.zajete += bajty;
    s.najwiecej = std::max(s.najwiecej, s.zajete);
    return Rezerwacja(bajty);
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
