/*
 * Runs the template editor. A picture file is drawn once into an off-screen image, fitted to the
 * fixed 2000 by 2000 surface. The ratio between picture pixels and surface pixels is kept in
 * Skala. Mouse press, move and release build a band in picture pixels; on release the band goes,
 * with the frame dialog as a callback, to ZakonczZaznaczenie. Painting turns each frame and the
 * band back into surface pixels. Nothing is painted until narysujObraz has filled Obraz, which
 * stays null until then.
 */
#include "app/TFormSzablon.h"

#include "app/ObslugaBledow.h"
#include "model/ConvertError.h"
#include "model/DelphiStrings.h"
#include "charts/ObrazySzablonow.h"
#include "app/PoleRysunku.h"
#include "charts/PomocnikiZdjec.h"
#include "app/ProjektWywodu.h"
#include "app/TFormZnacznik.h"
#include "app/WygladOkien.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

TFormSzablon *FormSzablon = nullptr;

TFormSzablon::TFormSzablon(QWidget *rodzic)
    : QDialog(rodzic)
{
    UstawWygladOkna(this, QSize(696, 434));
    // A developer tool: the picture is large, so the window may grow.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowTitle(QStringLiteral("Edytor szablonów"));

    OpenPictureDialog1.filter = QStringLiteral("Obrazy|*.jpg;*.jpeg;*.png;*.bmp|Wszystkie pliki|*");

    PaintBox1 = new PoleRysunku;
    // The surface keeps this size whatever the picture is; narysujObraz fits each picture into it,
    // and the scroll area shows the part that fits the window.
    PaintBox1->setFixedSize(RozmiarPola, RozmiarPola);
    PaintBox1->Rysuj = [this](QPainter &p) { PaintBox1Paint(p); };
    connect(PaintBox1, &PoleRysunku::Nacisniecie, this, &TFormSzablon::PaintBox1MouseDown);
    connect(PaintBox1, &PoleRysunku::Ruch, this, &TFormSzablon::PaintBox1MouseMove);
    connect(PaintBox1, &PoleRysunku::Zwolnienie, this, &TFormSzablon::PaintBox1MouseUp);
    ScrollBox1 = new QScrollArea;
    ScrollBox1->setWidget(PaintBox1);

    Button1 = new QPushButton(QStringLiteral("Nowy"));
    AdvEditIdSzablon = new QLineEdit;
    Button2 = new QPushButton(QStringLiteral("Load ID"));
    Button4 = new QPushButton(QStringLiteral("Wyrównaj"));
    Button3 = new QPushButton(QStringLiteral("Zapisz"));
    MemoSzablon = new QPlainTextEdit;
    MemoSzablon->setLineWrapMode(QPlainTextEdit::NoWrap);
    connect(Button1, &QPushButton::clicked, this, &TFormSzablon::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormSzablon::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFormSzablon::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TFormSzablon::Button4Click);

    auto *panel = new QWidget;
    panel->setFixedWidth(180);
    auto *ukladPanelu = new QVBoxLayout(panel);
    ukladPanelu->setContentsMargins(4, 0, 0, 0);
    ukladPanelu->addWidget(Button1);
    ukladPanelu->addWidget(AdvEditIdSzablon);
    ukladPanelu->addWidget(Button2);
    ukladPanelu->addWidget(Button4);
    ukladPanelu->addWidget(Button3);
    ukladPanelu->addWidget(MemoSzablon, 1);

    auto *uklad = new QHBoxLayout(this);
    uklad->setContentsMargins(4, 4, 4, 4);
    uklad->addWidget(ScrollBox1, 1);
    uklad->addWidget(panel);
}

QSize TFormSzablon::narysujObraz(const QString &plik)
{
    // A new picture changes Skala, so a band kept from the old one would point at other picture
    // pixels; any drag under way is ended too.
    Zaznaczenie = ZaznaczenieSzablonu();
    Przeciaganie = false;
    Obraz = QImage(PaintBox1->size(), QImage::Format_RGB32);
    Obraz.fill(Qt::white);
    QRect zdjecie;
    QRect narysowany;
    {
        // The painter lives in its own block, so it has let go of Obraz before Skala is worked out
        // and the image is used.
        QPainter p(&Obraz);
        RysujZdjecieDopasowane(p, Obraz.rect(), plik, true, true, &zdjecie, &narysowany);
    }
    // Skala is picture pixels per drawn pixel: a picture 4000 pixels wide drawn 2000 wide gives
    // 2.0. When nothing was drawn the width is 0 and Skala falls back to 1.
    Skala = narysowany.width() >= 1 ? double(zdjecie.width()) / narysowany.width() : 1.0;
    return zdjecie.size();
}

void TFormSzablon::Button1Click()
{
    FileDialogRequest zadanie = OpenPictureDialog1;
    zadanie.startFolder = FolderSzablonow;
    const QString plik = uiServices().openFileName(zadanie);
    // An empty name means the dialog was cancelled; the template and the picture stay as they
    // were.
    if (plik.isEmpty())
        return;
    const BusyCursor zajety;
    Szablon.UsunRamki();
    // completeBaseName drops only the last suffix, so "drzewo.v2.jpg" names the template
    // "drzewo.v2".
    Szablon.Name = QFileInfo(plik).completeBaseName();
    const QSize rozmiar = narysujObraz(plik);
    Szablon.Width = rozmiar.width();
    Szablon.Height = rozmiar.height();
    PaintBox1->update();
}

void TFormSzablon::Button2Click()
{
    try {
        // The id is read first, so a text that is no number changes nothing.
        const int id = delphi::StrToInt(AdvEditIdSzablon->text());
        Szablon.UsunRamki();
        std::optional<Q_Szablon> szablon = SzablonWbudowany(id, FolderSzablonow);
        // When no template has the id, its frames are already removed, but the picture and the
        // rest of the template stay.
        if (!szablon) {
            uiServices().showMessage(MessageKind::Information, QString(), QStringLiteral("Brak szablonu o taki ID"));
            PaintBox1->update();
            return;
        }
        const BusyCursor zajety;
        Szablon = std::move(*szablon);
        // The loaded template brings its own Width and Height, so the size narysujObraz hands back
        // is not used here.
        narysujObraz(PlikTla(Szablon, 1, true));
        PaintBox1->update();
    } catch (const EConvertError &) {
        PokazBlad(std::current_exception());
    }
}

void TFormSzablon::Button3Click()
{
    MemoSzablon->setPlainText(Szablon.ZapiszDoTekstu());
}

void TFormSzablon::Button4Click()
{
    // Each pair starts at a power of two and ends one below the next, as in (4, 7) and (8, 15).
    // The six pairs cover 1 to 63 and are aligned in this order.
    for (const auto &[s, e] : {std::pair{1, 1}, {2, 3}, {4, 7}, {8, 15}, {16, 31}, {32, 63}})
        Szablon.WyrownajPokolenie(s, e);
    PaintBox1->update();
}

QRect TFormSzablon::naEkranie(int x1, int y1, int x2, int y2) const
{
    // Division truncates toward zero. With Skala 2 the corners (100, 50) and (40, 90) become (50,
    // 25) and (20, 45), and normalized turns them into (20, 25)–(50, 45), so a band dragged up or
    // left still draws.
    const auto ekran = [this](int v) { return int(v / Skala); };
    return QRect(QPoint(ekran(x1), ekran(y1)), QPoint(ekran(x2), ekran(y2))).normalized();
}

void TFormSzablon::PaintBox1Paint(QPainter &painter) const
{
    if (Obraz.isNull())
        return;
    painter.drawImage(0, 0, Obraz);
    const QColor szary(128, 128, 128);
    for (const Q_Ramka &r : Szablon.Items) {
        // A cX of -1 marks a frame without a second rectangle; only the other frames get the
        // black, cream-hatched one beneath the grey frame.
        if (r.cX != -1) {
            painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
            painter.setBrush(QBrush(QColor(255, 251, 240), Qt::CrossPattern));
            painter.drawRect(naEkranie(r.cX, r.cY, r.cX + r.cW, r.cY + r.cH));
        }
        painter.setPen(QPen(szary, 1, Qt::DashLine));
        painter.setBrush(QBrush(szary, Qt::CrossPattern));
        // A vertical frame swaps W and H and rises from Y: it spans X to X + H across and Y - W to
        // Y down.
        painter.drawRect(r.Vertical ? naEkranie(r.X, r.Y - r.W, r.X + r.H, r.Y) : naEkranie(r.X, r.Y, r.X + r.W, r.Y + r.H));
    }
    // The band shows only while the button is held, so it is gone once the release has turned it
    // into a frame.
    if (Przeciaganie && Zaznaczenie.Lewo != -1 && Zaznaczenie.Gora != -1) {
        painter.setPen(QPen(szary, 1, Qt::DashLine));
        painter.setBrush(QBrush(szary, Qt::DiagCrossPattern));
        painter.drawRect(naEkranie(Zaznaczenie.Lewo, Zaznaczenie.Gora, Zaznaczenie.Prawo, Zaznaczenie.Dol));
    }
}

QPoint TFormSzablon::wPikselachObrazu(QPoint punkt) const
{
    // The inverse of naEkranie, which also truncates: with Skala 2 the surface point (15, 7) is
    // picture pixel (30, 14), and naEkranie takes that back to (15, 7).
    return QPoint(int(punkt.x() * Skala), int(punkt.y() * Skala));
}

void TFormSzablon::PaintBox1MouseDown(QPoint punkt)
{
    const QPoint p = wPikselachObrazu(punkt);
    // Both corners start at the press point; MouseMove moves only Prawo and Dol, so Lewo and Gora
    // stay where the drag began.
    Zaznaczenie = {p.x(), p.y(), p.x(), p.y()};
    Przeciaganie = true;
}

void TFormSzablon::PaintBox1MouseMove(QPoint punkt)
{
    if (!Przeciaganie)
        return;
    const QPoint p = wPikselachObrazu(punkt);
    Zaznaczenie.Prawo = p.x();
    Zaznaczenie.Dol = p.y();
    PaintBox1->update();
}

void TFormSzablon::PaintBox1MouseUp()
{
    // The drag ends before the dialog opens, so the repaint afterwards draws the frames without
    // the band.
    Przeciaganie = false;
    // The frame's data comes from the frame dialog through this callback; without a FormZnacznik
    // the callback gives nothing back.
    ZakonczZaznaczenie(Szablon, Zaznaczenie, [](const DaneZnacznika &dane) -> std::optional<DaneZnacznika> {
        if (!FormZnacznik)
            return std::nullopt;
        return FormZnacznik->Pokaz(dane);
    });
    PaintBox1->update();
}
