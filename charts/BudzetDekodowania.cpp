#include "charts/BudzetDekodowania.h"

#include <QMutex>
#include <QWaitCondition>

#include <algorithm>

namespace {

struct Stan
{
    QMutex mutex;
    QWaitCondition zwolniono;
    qint64 zajete = 0;
    qint64 najwiecej = 0;
};

Stan &stan()
{
    static Stan s;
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
