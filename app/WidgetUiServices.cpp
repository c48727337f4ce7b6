#include "WidgetUiServices.h"

#include "PomocnikiZdjec.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>

namespace {

/// The window a dialog belongs to: the one the user works in.
QWidget *rodzic()
{
    return QApplication::activeWindow();
}

QString wybierzPlik(const FileDialogRequest &zadanie, QFileDialog::AcceptMode tryb)
{
    QFileDialog dialog(rodzic(), zadanie.title, zadanie.startFolder);
    dialog.setAcceptMode(tryb);
    dialog.setFileMode(tryb == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(zadanie.defaultSuffix);
    const QStringList filtry = nameFilters(zadanie.filter);
    if (!filtry.isEmpty()) {
        dialog.setNameFilters(filtry);
        dialog.selectNameFilter(filtry.value(zadanie.filterIndex, filtry.first()));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

} // namespace

void WidgetUiServices::showMessage(MessageKind kind, const QString &, const QString &text)
{
    QMessageBox box(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::Information,
                    QApplication::applicationName(), text, QMessageBox::Ok, rodzic());
    box.exec();
}

Answer WidgetUiServices::ask(const QString &, const QString &text, const QString &title)
{
    QMessageBox box(QMessageBox::Question, title, text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, rodzic());
    box.setEscapeButton(QMessageBox::Cancel);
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
    bool wybrano = false;
    const QFont wybrana = QFontDialog::getFont(&wybrano, poczatkowa, rodzic());
    if (!wybrano)
        return std::nullopt;
    return FontChoice{wybrana.family(), wybrana.pointSize(), wybrana.bold(), wybrana.italic()};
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
