#include "tests/app/AppTestSupport.h"
#include "app/ProjektWywodu.h"
#include "app/WidgetUiServices.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

/// Saves through the real (Qt's own) file dialog: the filter at `indeksFiltra`
/// is chosen as the user would, `nazwa` typed, and the dialog accepted.
QString zapiszPrzezDialog(const FileDialogRequest &zadanie, int indeksFiltra, const QString &nazwa)
{
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto *filtry = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(filtry, nullptr);
        // With the keyboard, as a user picks a filter.
        QTest::keyClick(filtry, Qt::Key_Home);
        for (int i = 0; i < indeksFiltra; ++i)
            QTest::keyClick(filtry, Qt::Key_Down);
        ASSERT_EQ(filtry->currentIndex(), indeksFiltra);
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(nazwa);
        static_cast<QDialog *>(dialog)->accept();  // public in QDialog, the file dialog's own runs
    });
    WidgetUiServices uslugi;
    return uslugi.saveFileName(zadanie);
}

/// Presses Enter in the message box that comes up next.
void enterWPytaniu()
{
    QTimer::singleShot(0, [] {
        auto *pytanie = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(pytanie, nullptr);
        QTest::keyClick(pytanie, Qt::Key_Return);
    });
}

class WidgetUiServicesTest : public AppTest
{
};

TEST_F(WidgetUiServicesTest, EnterInAQuestionGivesItsDefaultAnswer)
{
    WidgetUiServices uslugi;
    for (const Answer domyslna : {Answer::Yes, Answer::No, Answer::Cancel}) {
        enterWPytaniu();
        EXPECT_EQ(uslugi.ask(QString(), QStringLiteral("Dalej?"), QStringLiteral("Uwaga"), domyslna), domyslna);
    }

    // The question after the project's settings: Enter keeps the frames as they are.
    const UiServicesScope naPulpicie(uslugi);
    enterWPytaniu();
    EXPECT_FALSE(PrzeladowacDane(5, 5));
}

TEST_F(WidgetUiServicesTest, AChosenFilterGivesItsExtensionToANameTypedWithoutOne)
{
    QDir().mkpath(sciezka(QStringLiteral("obrazy")));
    FileDialogRequest zadanie;
    zadanie.startFolder = sciezka(QStringLiteral("obrazy"));
    zadanie.filter = QStringLiteral("Pliki JPEG|*.jpg;*.jpeg|Pliki BMP|*.bmp|Wszystkie pliki (JPEG, BMP)|*.jpg;*.jpeg;*.bmp");
    zadanie.filterIndex = 2;
    zadanie.defaultSuffix = QStringLiteral("jpeg");
    const struct { int filtr; const char *nazwa; const char *plik; } przypadki[] = {
        {1, "wywod", "wywod.bmp"},
        {0, "wywod", "wywod.jpeg"},
        {2, "wywod", "wywod.jpeg"},
        {1, "wywod.jpg", "wywod.jpg"},
    };
    for (const auto &p : przypadki) {
        EXPECT_EQ(zapiszPrzezDialog(zadanie, p.filtr, QString::fromUtf8(p.nazwa)),
                  sciezka(QStringLiteral("obrazy/") + QString::fromUtf8(p.plik)))
            << p.filtr << " " << p.nazwa;
    }
}

TEST_F(WidgetUiServicesTest, ASaveDialogStartsInItsFolderWithTheNameOffered)
{
    const QString folder = sciezka(QStringLiteral("Projekty"));
    QDir().mkpath(folder);
    FileDialogRequest zadanie;
    zadanie.startFolder = folder + QLatin1Char('/');
    zadanie.fileName = QStringLiteral("Wiśniewscy.jpeg");
    QString pokazany;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(QDir(dialog->directory()).absolutePath(), QDir(folder).absolutePath());
        pokazany = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
        // The dialog refuses to accept an empty name and would stay open.
        if (pokazany.isEmpty())
            dialog->reject();
        else
            static_cast<QDialog *>(dialog)->accept();
    });
    WidgetUiServices uslugi;
    EXPECT_EQ(uslugi.saveFileName(zadanie), folder + QStringLiteral("/Wiśniewscy.jpeg"));
    EXPECT_EQ(pokazany, zadanie.fileName);
}

} // namespace
