#pragma once

// A thread pool held for a test: its one thread waits until the test lets it
// go, so that the work queued behind it (decoding photos) is still to come.
// It lets go by itself after half a minute, so that code that wrongly waits
// for the pool makes a test fail instead of hang.

#include <QSemaphore>
#include <QThreadPool>

#include <memory>

class WstrzymanaPula
{
public:
    explicit WstrzymanaPula(QThreadPool &pula)
    {
        pula.setMaxThreadCount(1);
        pula.start([semafor = semafor_] { semafor->tryAcquire(1, 30'000); });
    }
    ~WstrzymanaPula() { pusc(); }
    WstrzymanaPula(const WstrzymanaPula &) = delete;
    WstrzymanaPula &operator=(const WstrzymanaPula &) = delete;

    /// Lets the pool's thread go on to the work queued.
    void pusc()
    {
        if (!puszczona_)
            semafor_->release();
        puszczona_ = true;
    }

private:
    std::shared_ptr<QSemaphore> semafor_ = std::make_shared<QSemaphore>();
    bool puszczona_ = false;
};
