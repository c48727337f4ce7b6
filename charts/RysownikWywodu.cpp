/*
 * Paints each frame's texts and photo, as laid out by UlozRamke, through per-frame transforms.
 * RamkiDoRysowania builds one ZadanieZdjecia per photo and starts a pool task for each. A task
 * decodes into the shared Dekodowanie under its mutex and wakes waiters through its condition.
 * rysuj waits until every photo is done. rysujGotowe and dorysujNowe draw what is ready, showing a
 * matching earlier drawing's photo meanwhile and tracking which photos were shown. The destructor
 * only flags the shared state, so tasks not yet started return at once.
 */
#include "charts/RysownikWywodu.h"

#include "charts/PomocnikiZdjec.h"
#include "charts/ZdjecieDoRysowania.h"

#include <QFont>
#include <QMutex>
#include <QPainter>
#include <QThreadPool>
#include <QWaitCondition>

#include <algorithm>
#include <atomic>

namespace {

// A text is anchored at a point through a huge box that starts at the point,
// ends at it or is centred on it, the text aligned likewise within.
constexpr double ZasiegKotwicy = 1e6;

// One axis of an anchor box: where it starts, and the Qt alignment flag for the text inside it.
struct KrawedzKotwicy
{
    double poczatek;
    int flaga;
};

// For punkt 100: near starts the box at 100, aligned left or top; far starts it at 100 - 2e6 so it
// ends at 100, aligned right or bottom. Any other value starts it at 100 - 1e6 so its middle is
// 100.
KrawedzKotwicy kotwica(int wyrownanie, int punkt, int bliska, int daleka, int srodek)
{
    if (wyrownanie == WyrownanieBliskie)
        return {static_cast<double>(punkt), bliska};
    if (wyrownanie == WyrownanieDalekie)
        return {punkt - 2 * ZasiegKotwicy, daleka};
    return {punkt - ZasiegKotwicy, srodek};
}

} // namespace

QTransform TransformacjaRamki(const Q_Ramka &ramka, double skala, bool obrot)
{
    QTransform t;
    if (ramka.Vertical && obrot)
        t.rotate(-90);
    // The steps apply left to right: a local point (5,0) in an unturned frame at X=10 with skala 2
    // becomes (15,0), then (30,0).
    return t * QTransform::fromTranslate(ramka.X, ramka.Y) * QTransform::fromScale(skala, skala);
}

QRect UlozZdjecieWRamce(const QRect &obszar, QSize zrodlo, bool centruj)
{
    const int w = obszar.width(), h = obszar.height();
    const int dostepna = static_cast<int>(w - w * 0.1);
    // For a 200x100 area and a 400x400 source, 180 px are usable, so s=0.45 across but 0.25 down.
    // The smaller 0.25 gives 100x100 at x offset 50, y offset 0 whether centred or not.
    double s = static_cast<double>(dostepna) / zrodlo.width();
    const double sPion = static_cast<double>(h) / zrodlo.height();
    if (sPion < s)
        s = sPion;
    const int dw = static_cast<int>(zrodlo.width() * s), dh = static_cast<int>(zrodlo.height() * s);
    return QRect(obszar.x() + (w - dw) / 2, centruj ? obszar.y() + (h - dh) / 2 : obszar.y(), dw, dh);
}

void DrawTextLine(QPainter &painter, int x, int y, int rozmiar, const QString &tekst, const QString &czcionka,
                  int styl, int wyrownanie, int wyrownaniePionowe, int kolorTekstu)
{
    // Empty text or a non-positive size draws nothing.
    if (rozmiar <= 0 || tekst.isEmpty())
        return;
    const QFont font = CzcionkaWywodu(czcionka, styl, rozmiar);

    const KrawedzKotwicy poziomo = kotwica(wyrownanie, x, Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter);
    const KrawedzKotwicy pionowo = kotwica(wyrownaniePionowe, y, Qt::AlignTop, Qt::AlignBottom, Qt::AlignVCenter);
    const QRectF pudelko(poziomo.poczatek, pionowo.poczatek, 2 * ZasiegKotwicy, 2 * ZasiegKotwicy);
    const int flagi = Qt::TextDontClip | poziomo.flaga | pionowo.flaga;
    QString wiersze = tekst;
    // Qt breaks lines only on "\n", so both CRLF and lone CR become "\n"; CRLF is replaced first
    // so it does not give two breaks.
    wiersze.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(KolorARGB(kolorTekstu, 255));
    painter.drawText(pudelko, flagi, wiersze);
    painter.restore();
}

// Lives in a shared_ptr held by every task, so it outlives the object. gotowe counts finished
// tasks, failures included. porzucone is atomic because tasks read it without the mutex.
struct RamkiDoRysowania::Dekodowanie
{
    QMutex mutex;
    QWaitCondition zmiana;
    QList<std::optional<GotoweZdjecie>> zdjecia; // by zadanie, set once decoded or given up
    int gotowe = 0;
    std::atomic<bool> porzucone{false};
};

namespace {

bool takieSame(const std::optional<Q_Wycinek> &a, const std::optional<Q_Wycinek> &b)
{
    // Two absent crops are equal; one absent and one present are not.
    if (!a || !b)
        return !a && !b;
    return a->Left == b->Left && a->Top == b->Top && a->Right == b->Right && a->Bottom == b->Bottom;
}

} // namespace

RamkiDoRysowania::RamkiDoRysowania(const Q_Projekt &projekt, double skala, const QTransform &bazowa,
                                   const QTransform &naUrzadzenie, QThreadPool *pula,
                                   const RamkiDoRysowania *poprzednie)
    : dekodowanie_(std::make_shared<Dekodowanie>())
{
    const Q_Szablon &szablon = projekt.SzablonProjektu;
    ramki_.reserve(szablon.Items.size());
    const int najmniejszeImie = NajmniejszeImieWywodu(projekt);
    for (const Q_Ramka &ramka : szablon.Items) {
        Ramka r;
        r.id = ramka.Id;
        r.u = UlozRamke(szablon, ramka, projekt.DaneRamki(ramka.Id), projekt.Font, projekt.Font_Kolor,
                        SzerokoscTekstu, najmniejszeImie);
        // r.tekst maps frame-local pixels all the way into the painter's base coordinates, because
        // rysujRamki sets it absolutely.
        r.tekst = TransformacjaRamki(ramka, skala) * bazowa;
        // The photo stands upright in a turned frame.
        r.zdjecie = r.u.zdjeciePionowe ? TransformacjaRamki(ramka, skala, false) * bazowa : r.tekst;
        // Only a photo with a non-empty area gets a task; r.zadanie is its index in zadania_ and
        // in every list kept by zadanie.
        if (r.u.zdjecie && !r.u.obszarZdjecia.isEmpty()) {
            r.zadanie = zadania_.size();
            zadania_.append({r.u.plikZdjecia, r.u.wycinek, r.u.obszarZdjecia, r.u.centrujZdjecie,
                             r.zdjecie * naUrzadzenie});
            // A pixel more each way for the edges that antialiasing blends.
            miejsca_.append(r.zdjecie.mapRect(QRectF(r.u.obszarZdjecia)).toAlignedRect().adjusted(-1, -1, 1, 1));
        }
        ramki_.append(r);
    }
    // One slot per task, empty until that task finishes.
    dekodowanie_->zdjecia.resize(zadania_.size());
    poprzednie_.resize(zadania_.size());
    pokazane_.resize(zadania_.size());
    if (poprzednie) {
        // Tasks are matched by index and reused only when every input is equal; a previous photo
        // still decoding gives an empty slot.
        const QList<std::optional<GotoweZdjecie>> pokazane = poprzednie->zdjeciaGotowe();
        for (qsizetype i = 0; i < zadania_.size() && i < poprzednie->zadania_.size(); ++i) {
            const ZadanieZdjecia &a = zadania_[i], &b = poprzednie->zadania_[i];
            if (a.plik == b.plik && takieSame(a.wycinek, b.wycinek) && a.obszar == b.obszar
                && a.centruj == b.centruj && a.naUrzadzenie == b.naUrzadzenie)
                poprzednie_[i] = pokazane[i];
        }
    }
    // Photos are decoded side by side, each at the size it is drawn on the
    // device: decoding is most of the cost of a chart with many photos.
    if (!pula)
        pula = QThreadPool::globalInstance();
    for (qsizetype i = 0; i < zadania_.size(); ++i) {
        // The task captures a copy of its task data and of the shared pointer, never this, so it
        // can run after the object is gone.
        pula->start([stan = dekodowanie_, zadanie = zadania_[i], i] {
            // Checked only before starting: a task already decoding still finishes and stores its
            // result in the shared state.
            if (stan->porzucone)
                return;
            const ZdjecieDoRysowania zdjecie(zadanie.plik, zadanie.wycinek);
            GotoweZdjecie gotowe;
            if (zdjecie.jest()) {
                gotowe.cel = UlozZdjecieWRamce(zadanie.obszar, zdjecie.rozmiar(), zadanie.centruj);
                gotowe.obraz = zdjecie.obrazDoRysowania(zadanie.naUrzadzenie, gotowe.cel);
            }
            gotowe.powod = zdjecie.powod();
            // Only the store is locked; the decoding itself runs outside the mutex.
            const QMutexLocker blokada(&stan->mutex);
            stan->zdjecia[i] = std::move(gotowe);
            ++stan->gotowe;
            stan->zmiana.wakeAll();
        });
    }
}

RamkiDoRysowania::~RamkiDoRysowania()
{
    // Does not wait for running tasks; they write into state they co-own.
    dekodowanie_->porzucone = true;
}

void RamkiDoRysowania::rysuj(QPainter &painter, const std::function<void(int zrobione, int wszystkie)> &postep)
{
    const int wszystkie = int(zadania_.size());
    QList<std::optional<GotoweZdjecie>> zdjecia;
    // zrobione starts at -1, so a listener hears 0 of N first. With no tasks, a listener hears
    // (0,0) and the loop ends; without one it ends at once.
    for (int zrobione = -1;;) {
        QMutexLocker blokada(&dekodowanie_->mutex);
        if (dekodowanie_->gotowe != zrobione && postep) {
            zrobione = dekodowanie_->gotowe;
            // Unlocked before the callback so decoding threads can store results meanwhile;
            // continue then rechecks under the lock.
            blokada.unlock(); // the listener may run the event loop
            postep(zrobione, wszystkie);
            continue;
        }
        if (dekodowanie_->gotowe >= wszystkie) {
            zdjecia = dekodowanie_->zdjecia;
            break;
        }
        // Woken by each photo done; a listener hears of it on the next round.
        dekodowanie_->zmiana.wait(&dekodowanie_->mutex);
    }
    // A final drawing: placeholders are never drawn here.
    rysujRamki(painter, zdjecia, false);
}

QList<std::optional<RamkiDoRysowania::GotoweZdjecie>> RamkiDoRysowania::zdjeciaGotowe() const
{
    const QMutexLocker blokada(&dekodowanie_->mutex);
    return dekodowanie_->zdjecia;
}

QList<std::optional<RamkiDoRysowania::GotoweZdjecie>> RamkiDoRysowania::doPokazania(QRegion *nowe)
{
    QList<std::optional<GotoweZdjecie>> zdjecia = zdjeciaGotowe();
    for (qsizetype i = 0; i < zdjecia.size(); ++i) {
        if (!zdjecia[i]) {
            // A photo still decoding shows what the earlier drawing showed there, and is not
            // marked as shown.
            zdjecia[i] = poprzednie_[i];
            continue;
        }
        // Each photo's area is added to nowe only the first time it is shown.
        if (nowe && !pokazane_[i])
            *nowe += miejsca_[i];
        pokazane_[i] = true;
    }
    return zdjecia;
}

void RamkiDoRysowania::rysujGotowe(QPainter &painter)
{
    rysujRamki(painter, doPokazania(), true);
}

QRegion RamkiDoRysowania::dorysujNowe(QPainter &painter, const QImage &podklad)
{
    QRegion nowe;
    const QList<std::optional<GotoweZdjecie>> zdjecia = doPokazania(&nowe);
    if (nowe.isEmpty())
        return nowe;
    // The frames are drawn whole, clipped: exactly the pixels a whole drawing would give there.
    painter.save();
    // IntersectClip keeps any clip the caller set. podklad is drawn first to wipe what was drawn
    // there before.
    painter.setClipRegion(nowe, Qt::IntersectClip);
    painter.drawImage(QPoint(0, 0), podklad);
    rysujRamki(painter, zdjecia, true);
    painter.restore();
    return nowe;
}

bool RamkiDoRysowania::wszystkiePokazane() const
{
    // True when there are no tasks.
    return !pokazane_.contains(false);
}

PominieteZdjecia RamkiDoRysowania::pominiete() const
{
    const QList<std::optional<GotoweZdjecie>> zdjecia = zdjeciaGotowe();
    PominieteZdjecia wynik;
    for (const Ramka &r : ramki_) {
        // A frame is listed only when its decoding has finished and its powod tests false,
        // carrying that powod.
        if (r.zadanie >= 0 && zdjecia[r.zadanie] && !zdjecia[r.zadanie]->powod)
            wynik.append({r.id, r.u.plikZdjecia, zdjecia[r.zadanie]->powod});
    }
    return wynik;
}

void RamkiDoRysowania::rysujRamki(QPainter &painter, const QList<std::optional<GotoweZdjecie>> &zdjecia,
                                  bool zastepniki) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const Ramka &r : ramki_) {
        const UkladRamki &u = r.u;
        // The transform is set, not combined, so each frame starts from its own full map.
        painter.setTransform(r.tekst);
        // Object frames always centre their lines.
        const int wyrownanie = u.obiekt ? WyrownanieSrodek : u.wyrownanie;
        for (const LiniaRamki &linia : u.linie)
            DrawTextLine(painter, linia.x, linia.y, linia.rozmiar, linia.tekst, u.czcionka, u.styl, wyrownanie,
                         WyrownanieSrodek, u.kolorTekstu);
        if (!u.zdjecie)
            continue;
        painter.setTransform(r.zdjecie);
        if (u.bialeTlo)
            painter.fillRect(u.obszarZdjecia, Qt::white);
        // No task, or a result not arrived yet, draws no photo.
        if (r.zadanie < 0 || !zdjecia[r.zadanie])
            continue;
        const GotoweZdjecie &z = *zdjecia[r.zadanie];
        if (!z.obraz.isNull()) {
            ZdjecieDoRysowania::rysujObraz(painter, z.cel, z.obraz, u.elipsa);
        } else if (zastepniki && !z.powod) {
            // Where a photo of the area's own shape would go, its mat kept
            // inside the area, in device pixels so that its lines stay sharp.
            const QRect miejsce = UlozZdjecieWRamce(u.obszarZdjecia, u.obszarZdjecia.size(), u.centrujZdjecie);
            // The box is in device pixels, shrunk 4 px each way to keep the mat inside the area.
            // The transform is reset for drawing it; the next frame sets its own.
            const QRect pudelko
                = painter.transform().mapRect(QRectF(miejsce)).toAlignedRect().adjusted(4, 4, -4, -4);
            painter.resetTransform();
            if (!pudelko.isEmpty())
                RysujZastepnikZdjecia(painter, pudelko, u.elipsa);
        }
    }
    painter.restore();
}

void DrawFrames(QPainter &painter, const Q_Projekt &projekt, double skala)
{
    // Since the device transform is the world transform followed by the device's own addition,
    // bazowa inverted times it leaves only that addition, e.g. a window's 2x scaling.
    const QTransform bazowa = painter.transform();
    // What the device adds to the painter's transform (a window's scaling).
    RamkiDoRysowania ramki(projekt, skala, bazowa, bazowa.inverted() * painter.deviceTransform());
    ramki.rysuj(painter);
}
