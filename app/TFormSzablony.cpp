#include "app/TFormSzablony.h"

#include "charts/DefinicjeSzablonow.h"
#include "platform/KnownFolders.h"
#include "charts/ObrazySzablonow.h"
#include "app/PrzyciskiOkna.h"
#include "app/WygladOkien.h"

#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>
#include <optional>

TFormSzablony *FormSzablony = nullptr;

namespace {

constexpr QSize RozmiarPanelu(189, 135);
constexpr int MarginesObrazu = 5;
const QColor KolorZaznaczenia(0x80, 0x00, 0x00);

// Where the panels stand on the page: three rows of template ids, left to right.
constexpr int Lewe[] = {9, 204, 399, 594, 788};
constexpr int Gorne[] = {9, 151, 293};
constexpr int Rzedy[3][5] = {{1, 2, 4, 10, 13}, {3, 7, 8, 11, 14}, {5, 6, 9, 12, 0}};

/// The thumbnail file scaled into the picture area with its aspect kept, or
/// a plain card naming the template when the file is missing or unreadable.
QPixmap obrazSzablonu(const QString &folder, int id, QSize obszar)
{
    QImageReader czytnik(KnownFolders::localPath(PlikMiniatury(folder, id)));
    const QSize rozmiar = czytnik.size();
    if (rozmiar.isValid() && !rozmiar.isEmpty())
        czytnik.setScaledSize(rozmiar.scaled(obszar, Qt::KeepAspectRatio));
    QImage obraz = czytnik.read();
    if (!obraz.isNull())
        return QPixmap::fromImage(std::move(obraz));

    QPixmap karta(obszar);
    karta.fill(QColor(0xF4, 0xF1, 0xEA));
    QPainter p(&karta);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(karta.rect().adjusted(0, 0, -1, -1));
    QFont czcionka(QStringLiteral("Tahoma"));
    czcionka.setPixelSize(16);
    p.setFont(czcionka);
    p.drawText(karta.rect(), Qt::AlignCenter, QStringLiteral("Szablon %1").arg(id));
    return karta;
}

} // namespace

/// A white panel holding one template's picture; maroon while selected.
class PanelSzablonu : public QWidget
{
public:
    /// The picture is read from `folderSzablonow` when first shown or asked for.
    PanelSzablonu(int id, const QString &folderSzablonow, QWidget *rodzic)
        : QWidget(rodzic)
        , Id(id)
        , m_folderObrazu(folderSzablonow)
    {
        setFixedSize(RozmiarPanelu);
        setAutoFillBackground(true);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        m_obraz = new QLabel(this);
        m_obraz->setAlignment(Qt::AlignCenter);
        m_obraz->setGeometry(rect().adjusted(MarginesObrazu, MarginesObrazu, -MarginesObrazu, -MarginesObrazu));
        m_obraz->setAttribute(Qt::WA_TransparentForMouseEvents);
        Zaznacz(false);
    }

    void Zaznacz(bool zaznaczony)
    {
        m_zaznaczony = zaznaczony;
        QPalette paleta = palette();
        paleta.setColor(QPalette::Window, zaznaczony ? KolorZaznaczenia : QColor(Qt::white));
        setPalette(paleta);
    }

    bool Zaznaczony() const { return m_zaznaczony; }
    QPixmap Obraz()
    {
        wczytajObraz();
        return m_obraz->pixmap();
    }

    const int Id;
    std::function<void(int)> poKliknieciu;
    std::function<void(int)> poDwukliku;

protected:
    void mousePressEvent(QMouseEvent *zdarzenie) override
    {
        if (zdarzenie->button() == Qt::LeftButton)
            poKliknieciu(Id);
    }

    void mouseDoubleClickEvent(QMouseEvent *zdarzenie) override
    {
        if (zdarzenie->button() == Qt::LeftButton)
            poDwukliku(Id);
    }

    // Space picks the focused template, Enter picks it and closes, as the mouse does.
    void keyPressEvent(QKeyEvent *zdarzenie) override
    {
        switch (zdarzenie->key()) {
        case Qt::Key_Space:
            poKliknieciu(Id);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            poDwukliku(Id);
            break;
        default:
            QWidget::keyPressEvent(zdarzenie);
        }
    }

    void showEvent(QShowEvent *zdarzenie) override
    {
        wczytajObraz();
        QWidget::showEvent(zdarzenie);
    }

    void paintEvent(QPaintEvent *zdarzenie) override
    {
        QWidget::paintEvent(zdarzenie);
        if (!hasFocus())
            return;
        QPainter p(this);
        p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1, Qt::DotLine));
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }

private:
    // The picker is made at start-up but seldom shown: its pictures wait.
    void wczytajObraz()
    {
        if (!m_folderObrazu)
            return;
        m_obraz->setPixmap(obrazSzablonu(*m_folderObrazu, Id, m_obraz->size()));
        m_folderObrazu.reset();
    }

    QLabel *m_obraz;
    std::optional<QString> m_folderObrazu;  ///< until the picture is read
    bool m_zaznaczony = false;
};

TFormSzablony::TFormSzablony(const QString &folderSzablonow, QWidget *rodzic)
    : QDialog(rodzic)
{
    // The catalogue parses these texts; they are built into the program, so a
    // missing one means a broken build rather than anything the user can mend.
    if (!WczytajDefinicjeSzablonow())
        qWarning("A built-in template definition text is missing");

    setWindowTitle(QStringLiteral("Wybierz szablon"));
    UstawWygladOkna(this, QSize(988, 521));

    auto *strony = new QTabWidget(this);
    auto *strona = new QWidget;
    strona->setAutoFillBackground(true);
    strona->setPalette(palette());
    for (int rzad = 0; rzad < 3; ++rzad) {
        for (int kolumna = 0; kolumna < 5; ++kolumna) {
            const int id = Rzedy[rzad][kolumna];
            if (id == 0)
                continue;
            auto *p = new PanelSzablonu(id, folderSzablonow, strona);
            p->setObjectName(QStringLiteral("Panel%1").arg(id));
            p->move(Lewe[kolumna], Gorne[rzad]);
            p->poKliknieciu = [this](int wybrany) { Image1Click(wybrany); };
            p->poDwukliku = [this](int wybrany) {
                Image1Click(wybrany);
                AdvGlowButton4Click();
            };
            m_panele[id - 1] = p;
        }
    }
    strony->addTab(strona, QStringLiteral("  Szablony "));

    // The pages take the whole width: the panels stand where the page's own coordinates say.
    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 4, 0, 8);
    uklad->addWidget(strony, 1);
    const PrzyciskiOkna przyciski = DodajPrzyciskiOkna(this, uklad, QStringLiteral("Wybierz"));
    przyciski.pasek->setContentsMargins(8, 0, 8, 0);
    AdvGlowButton4 = przyciski.glowny;
    AdvGlowButton3 = przyciski.zamknij;
    QFont wieksza = AdvGlowButton4->font();
    wieksza.setPointSize(10);
    AdvGlowButton4->setFont(wieksza);
    AdvGlowButton4->setDefault(true);
    connect(AdvGlowButton4, &QPushButton::clicked, this, &TFormSzablony::AdvGlowButton4Click);
}

TFormSzablony::~TFormSzablony() = default;

PanelSzablonu *TFormSzablony::panel(int id) const
{
    return id >= 1 && id <= LiczbaSzablonow ? m_panele[id - 1] : nullptr;
}

QPixmap TFormSzablony::Miniatura(int id) const
{
    PanelSzablonu *p = panel(id);
    return p ? p->Obraz() : QPixmap();
}

bool TFormSzablony::Zaznaczony(int id) const
{
    const PanelSzablonu *p = panel(id);
    return p && p->Zaznaczony();
}

void TFormSzablony::zaznacz(int id)
{
    for (PanelSzablonu *p : m_panele)
        p->Zaznacz(p->Id == id);
}

void TFormSzablony::Image1Click(int id)
{
    if (!panel(id))
        return;
    zaznacz(id);
    WybranySzablon = id;
}

void TFormSzablony::AdvGlowButton4Click()
{
    accept();
}

void TFormSzablony::showEvent(QShowEvent *zdarzenie)
{
    QDialog::showEvent(zdarzenie);
    zaznacz(WybranySzablon);
    if (PanelSzablonu *p = panel(WybranySzablon))
        p->setFocus();
}
