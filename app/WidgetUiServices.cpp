/*
 * Implements the UI services with modal Qt dialogs, each parented to the active window. Opening
 * and saving files share one helper that differs only in accept and file mode; font choice is
 * either Qt's font dialog alone or, when a colour is given, that dialog embedded beside a colour
 * button in one window. beginBusy and endBusy push and pop Qt's override cursor, so every
 * beginBusy needs its own endBusy.
 */
#include "app/WidgetUiServices.h"

#include "charts/PomocnikiZdjec.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

/// The window a dialog belongs to: the one the user works in.
QWidget *rodzic()
{
    // When no window of the application is active this is null and the dialog has no parent.
    return QApplication::activeWindow();
}

QString wybierzPlik(const FileDialogRequest &zadanie, QFileDialog::AcceptMode tryb)
{
    QFileDialog dialog(rodzic(), zadanie.title, zadanie.startFolder);
    dialog.setAcceptMode(tryb);
    // Opening accepts only an existing file; saving also accepts a new name.
    dialog.setFileMode(tryb == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(zadanie.defaultSuffix);
    const QStringList filtry = nameFilters(zadanie.filter);
    if (!filtry.isEmpty()) {
        dialog.setNameFilters(filtry);
        // An index outside the list, such as -1, selects the first filter.
        dialog.selectNameFilter(filtry.value(zadanie.filterIndex, filtry.first()));
        // A name typed without extension takes the one of the filter chosen.
        const auto ustawRozszerzenie = [&](const QString &filtr) {
            dialog.setDefaultSuffix(suffixForFilter(zadanie.filter, int(filtry.indexOf(filtr)), zadanie.defaultSuffix));
        };
        ustawRozszerzenie(dialog.selectedNameFilter());
        // The dialog is the context, so the connection ends with it.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, ustawRozszerzenie);
    }
    if (!zadanie.fileName.isEmpty())
        dialog.selectFile(zadanie.fileName);
    // Cancelling gives an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

} // namespace

void WidgetUiServices::showMessage(MessageKind kind, const QString &, const QString &text, const QString &title)
{
    const QMessageBox::Icon ikona = kind == MessageKind::Error     ? QMessageBox::Critical
                                    : kind == MessageKind::Warning ? QMessageBox::Warning
                                                                   : QMessageBox::Information;
    // An empty title shows the application's name.
    QMessageBox box(ikona, title.isEmpty() ? QApplication::applicationName() : title, text, QMessageBox::Ok, rodzic());
    box.exec();
}

Answer WidgetUiServices::ask(const QString &, const QString &text, const QString &title, Answer defaultAnswer)
{
    QMessageBox box(QMessageBox::Question, title, text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, rodzic());
    // Esc and closing the box answer Cancel.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (defaultAnswer) {
    case Answer::Yes: box.setDefaultButton(QMessageBox::Yes); break;
    case Answer::No: box.setDefaultButton(QMessageBox::No); break;
    case Answer::Cancel: box.setDefaultButton(QMessageBox::Cancel); break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
    }
}

QString WidgetUiServices::openFileName(const FileDialogRequest &request)
{
    return wybierzPlik(request, QFileDialog::AcceptOpen);
}

QString WidgetUiServices::saveFileName(const FileDialogRequest &request)
{
    return wybierzPlik(request, QFileDialog::AcceptSave);
}

QString WidgetUiServices::chooseFolder(const QString &title, const QString &startFolder)
{
    return QFileDialog::getExistingDirectory(rodzic(), title, startFolder);
}

std::optional<int> WidgetUiServices::chooseColour(int colour)
{
    // A cancelled colour dialog returns an invalid colour, hence no choice.
    const QColor wybrany = QColorDialog::getColor(KolorRGB(colour), rodzic());
    if (!wybrany.isValid())
        return std::nullopt;
    return WartoscKoloru(wybrany);
}

std::optional<FontChoice> WidgetUiServices::chooseFont(const FontChoice &font)
{
    QFont poczatkowa(font.family, font.pointSize);
    poczatkowa.setBold(font.bold);
    poczatkowa.setItalic(font.italic);
    if (!font.colour) {
        bool wybrano = false;
        const QFont wybrana = QFontDialog::getFont(&wybrano, poczatkowa, rodzic());
        if (!wybrano)
            return std::nullopt;
        return FontChoice{wybrana.family(), wybrana.pointSize(), wybrana.bold(), wybrana.italic(), std::nullopt};
    }
    // The font dialog with the text colour beside it, as one dialog.
    QDialog okno(rodzic());
    okno.setWindowTitle(QStringLiteral("Czcionka"));
    auto *czcionki = new QFontDialog(poczatkowa, &okno);
    // As a plain widget the font dialog sits inside the outer window instead of opening its own.
    czcionki->setWindowFlags(Qt::Widget);
    // The outer window's OK and Cancel replace the font dialog's buttons, and only the non-native
    // dialog can be embedded.
    czcionki->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    // The colour button edits this copy; it is returned only on OK.
    int kolor = *font.colour;
    auto *probka = new QPushButton(QStringLiteral("Kolor ..."));
    const auto pokazKolor = [probka, &kolor] {
        probka->setStyleSheet(QStringLiteral("QPushButton { color: %1; }").arg(KolorRGB(kolor).name()));
    };
    pokazKolor();
    // The lambda holds kolor by reference, which stays valid because okno runs modally within this
    // call; the colour dialog it opens is parented to the then active window.
    QObject::connect(probka, &QPushButton::clicked, &okno, [&] {
        if (const std::optional<int> wybrany = chooseColour(kolor)) {
            kolor = *wybrany;
            pokazKolor();
        }
    });
    auto *przyciski = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(przyciski, &QDialogButtonBox::accepted, &okno, &QDialog::accept);
    QObject::connect(przyciski, &QDialogButtonBox::rejected, &okno, &QDialog::reject);
    // The button row and the font dialog go into the window's layout, which makes okno the parent
    // of every widget created here without one.
    auto *dol = new QHBoxLayout;
    dol->addWidget(probka);
    dol->addStretch(1);
    dol->addWidget(przyciski);
    auto *uklad = new QVBoxLayout(&okno);
    uklad->addWidget(czcionki);
    uklad->addLayout(dol);
    if (okno.exec() != QDialog::Accepted)
        return std::nullopt;
    // The font is read after exec, while czcionki, owned by okno, still exists.
    const QFont wybrana = czcionki->currentFont();
    return FontChoice{wybrana.family(), wybrana.pointSize(), wybrana.bold(), wybrana.italic(), kolor};
}

bool WidgetUiServices::openInDesktop(const QString &fileOrAddress)
{
    return QDesktopServices::openUrl(desktopUrl(fileOrAddress));
}

void WidgetUiServices::beginBusy()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void WidgetUiServices::endBusy()
{
    QApplication::restoreOverrideCursor();
}
