/*
 * Checks the indirection through which the program reaches dialogs and messages. With nothing
 * installed, uiServices() returns a default that refuses or returns nothing for every request.
 * UiServicesScope installs a ScriptedUiServices and puts the previous one back when it ends, so
 * scopes nest like a stack. The scripted double records each call and answers from queues the test
 * fills in advance. The file also checks the free helpers desktopUrl, nameFilters and
 * suffixForFilter, and BusyCursor's depth and count.
 */
#include "platform/testing/ScriptedUiServices.h"
#include "platform/UiServices.h"

#include <gtest/gtest.h>

namespace {

// No scope is installed here, so even an ask whose default is Yes must come back Cancel, and every
// dialog gives an empty result.
TEST(UiServicesTest, WithoutServicesNothingGoesAhead)
{
    UiServices &ui = uiServices();
    EXPECT_EQ(ui.ask(QStringLiteral("TXT_UWAGA"), QStringLiteral("?"), QStringLiteral("Uwaga"), Answer::Yes),
              Answer::Cancel);
    EXPECT_TRUE(ui.openFileName({}).isEmpty());
    EXPECT_TRUE(ui.saveFileName({}).isEmpty());
    EXPECT_TRUE(ui.chooseFolder(QStringLiteral("t"), QStringLiteral("/tmp")).isEmpty());
    EXPECT_EQ(ui.chooseColour(0xFF), std::nullopt);
    EXPECT_EQ(ui.chooseFont({}), std::nullopt);
    EXPECT_FALSE(ui.openInDesktop(QStringLiteral("https://example.org/")));
}

TEST(UiServicesTest, ScopesInstallAndRestoreInOrder)
{
    // The default is taken before any scope exists, so the last check proves the outer scope
    // restores it rather than only clearing the slot.
    UiServices &standIn = uiServices();
    ScriptedUiServices outer;
    ScriptedUiServices inner;
    {
        UiServicesScope outerScope(outer);
        EXPECT_EQ(&uiServices(), &outer);
        {
            UiServicesScope innerScope(inner);
            EXPECT_EQ(&uiServices(), &inner);
        }
        EXPECT_EQ(&uiServices(), &outer);
    }
    EXPECT_EQ(&uiServices(), &standIn);
}

TEST(UiServicesTest, ScriptedServicesRecordAndAnswerFromQueues)
{
    ScriptedUiServices ui;
    UiServicesScope scope(ui);
    // Each queue is used from the front: the first ask gets Yes, the second No, and the third
    // finds the queue empty.
    ui.answers = {Answer::Yes, Answer::No};
    ui.saveFileAnswers = {QStringLiteral("/tmp/a.pdf")};
    ui.colourAnswers = {0x0000FF};
    ui.fontAnswers = {FontChoice{QStringLiteral("Verdana"), 12, true, false, std::nullopt}};

    uiServices().showMessage(MessageKind::Error, QStringLiteral("BLAD_WCZYTANIA_PROJEKTU"), QStringLiteral("Błąd"));
    uiServices().showMessage(MessageKind::Information, QString(), QStringLiteral("Error download file: x"));
    const Answer answers[] = {
        uiServices().ask(QStringLiteral("TXT_DOWNLOAD_FILE"), QStringLiteral("a"), QStringLiteral("Uwaga"), Answer::Yes),
        uiServices().ask(QStringLiteral("TXT_ZAMKNIJ_PROJEKT"), QStringLiteral("b"), QStringLiteral("Uwaga"), Answer::Yes),
        uiServices().ask(QStringLiteral("TXT_ZMIANA_DANYCH"), QStringLiteral("c"), QStringLiteral("Uwaga"), Answer::No),
    };
    EXPECT_EQ(answers[0], Answer::Yes);
    EXPECT_EQ(answers[1], Answer::No);
    EXPECT_EQ(answers[2], Answer::Cancel) << "an empty queue answers Cancel";

    const FileDialogRequest pdf{QStringLiteral("Zapisz jako"), QStringLiteral("/tmp"),
                                QStringLiteral("Pliki PDF|*.pdf"), 0, QStringLiteral("pdf")};
    EXPECT_EQ(uiServices().saveFileName(pdf), QStringLiteral("/tmp/a.pdf"));
    // The one queued save answer was used by the call above, so this call gets an empty string;
    // the open-file and folder queues were never filled.
    EXPECT_EQ(uiServices().saveFileName(pdf), QString());
    EXPECT_EQ(uiServices().openFileName({}), QString());
    EXPECT_EQ(uiServices().chooseFolder(QStringLiteral("Folder"), QStringLiteral("/home")), QString());
    EXPECT_EQ(uiServices().chooseColour(0x808080), 0x0000FF);
    // The colour queue held a single value, so this second request gets nullopt, yet its starting
    // colour is still recorded in colourRequests.
    EXPECT_EQ(uiServices().chooseColour(0x808080), std::nullopt);
    EXPECT_EQ(uiServices().chooseFont({}), (FontChoice{QStringLiteral("Verdana"), 12, true, false, std::nullopt}));
    EXPECT_TRUE(uiServices().openInDesktop(QStringLiteral("/opt/arvelin/arvelin.chm")));

    EXPECT_EQ(ui.messageKeys(), (QStringList{QStringLiteral("BLAD_WCZYTANIA_PROJEKTU"), QString()}));
    EXPECT_EQ(ui.messages.at(0).kind, MessageKind::Error);
    EXPECT_EQ(ui.messages.at(1).text, QStringLiteral("Error download file: x"));
    EXPECT_EQ(ui.questionKeys(), (QStringList{QStringLiteral("TXT_DOWNLOAD_FILE"), QStringLiteral("TXT_ZAMKNIJ_PROJEKT"),
                                              QStringLiteral("TXT_ZMIANA_DANYCH")}));
    EXPECT_EQ(ui.questions.at(0).title, QStringLiteral("Uwaga"));
    EXPECT_EQ(ui.questions.at(2).defaultAnswer, Answer::No);
    // dialogs records each file and folder dialog in call order (two saves, one open, one folder),
    // so entry 3 is the folder request, and the folder argument lands in its startFolder.
    ASSERT_EQ(ui.dialogs.size(), 4);
    EXPECT_EQ(ui.dialogs.at(0).dialog, ScriptedUiServices::Dialog::SaveFile);
    EXPECT_EQ(ui.dialogs.at(0).request.defaultSuffix, QStringLiteral("pdf"));
    EXPECT_EQ(ui.dialogs.at(3).dialog, ScriptedUiServices::Dialog::Folder);
    EXPECT_EQ(ui.dialogs.at(3).request.startFolder, QStringLiteral("/home"));
    EXPECT_EQ(ui.colourRequests, (QList<int>{0x808080, 0x808080}));
    EXPECT_EQ(ui.opened, QStringList{QStringLiteral("/opt/arvelin/arvelin.chm")});
    // This holds because every queue the test filled has been drained by the calls above.
    EXPECT_TRUE(ui.allAnswersUsed());
}

TEST(UiServicesTest, BusyCursorNestsAndEndsWithItsScope)
{
    ScriptedUiServices ui;
    UiServicesScope scope(ui);
    {
        // busyDepth counts the BusyCursors alive now and busyCount those ever started, so after
        // both scopes close they read 0 and 2.
        BusyCursor outer;
        {
            BusyCursor inner;
            EXPECT_EQ(ui.busyDepth, 2);
        }
        EXPECT_EQ(ui.busyDepth, 1);
    }
    EXPECT_EQ(ui.busyDepth, 0);
    EXPECT_EQ(ui.busyCount, 2);
}

TEST(UiServicesTest, DesktopUrlOpensOnlyWebAddressesAsAddresses)
{
    const struct { const char *target, *expected; } cases[] = {
        {"https://example.org/update.php?id=ARV&ver=1.3.5.0", "https://example.org/update.php?id=ARV&ver=1.3.5.0"},
        {"HTTP://Example.org/a b", "http://example.org/a b"},
        {"/opt/arvelin/arvelin.pdf", "file:///opt/arvelin/arvelin.pdf"},
        {"/opt/arvelin\\pomoc\\arvelin.chm", "file:///opt/arvelin/pomoc/arvelin.chm"},
        {"/tmp/wykres #1.jpeg", "file:///tmp/wykres %231.jpeg"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(desktopUrl(QString::fromUtf8(c.target)).toString(),
                  QString::fromUtf8(c.expected)) << c.target;

    // Every other scheme, javascript: and mailto: included, comes back as a local file URL rather
    // than being passed on as an address.
    for (const char *other : {"javascript:alert(1)", "mailto:a@b.pl", "smb://host/share", "file:///etc/passwd"})
        EXPECT_TRUE(desktopUrl(QString::fromUtf8(other)).isLocalFile()) << other;
}

TEST(UiServicesTest, FiltersBecomeQtNameFilters)
{
    // Each "description|pattern" pair becomes "description (pattern)", with the semicolons between
    // patterns turned into spaces; an empty string, or a description with no pattern, gives no
    // filters.
    const struct { const char *filter; QStringList expected; } cases[] = {
        {"Pliki projektów|*.pdr", {QStringLiteral("Pliki projektów (*.pdr)")}},
        {"Pliki JPEG|*.jpeg|Pliki BMP|*.bmp|Wszystkie pliki (JPEG, BMP)|*jpeg; *.bmp",
         {QStringLiteral("Pliki JPEG (*.jpeg)"), QStringLiteral("Pliki BMP (*.bmp)"),
          QStringLiteral("Wszystkie pliki (JPEG, BMP) (*jpeg *.bmp)")}},
        {"", {}},
        {"Bez wzorca", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(nameFilters(QString::fromUtf8(c.filter)), c.expected) << c.filter;
}

TEST(UiServicesTest, TheChosenFilterDecidesTheSuffixOfANameWithoutOne)
{
    const char *const obrazy = "Pliki JPEG|*.jpg;*.jpeg|Pliki BMP|*.bmp|Wszystkie pliki (JPEG, BMP)|*.jpg;*.jpeg;*.bmp";
    // The third argument is the fallback. Out-of-range indexes (3 and -1), a bare '*', wildcard
    // patterns, an empty extension and an empty filter all give it. A pair listing the fallback
    // among its patterns also gives it: index 0 yields jpeg, not jpg.
    const struct { const char *filter; int index; const char *expected; } cases[] = {
        {obrazy, 0, "jpeg"},
        {obrazy, 1, "bmp"},
        {obrazy, 2, "jpeg"},
        {obrazy, 3, "jpeg"},
        {obrazy, -1, "jpeg"},
        {"Pliki PNG|*.png|Wszystkie pliki|*", 0, "png"},
        {"Pliki PNG|*.png|Wszystkie pliki|*", 1, "jpeg"},
        {"Dziwne|*.j?g; *.[bp]mp;*.|Bez wzorca", 0, "jpeg"},
        {"", 0, "jpeg"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(suffixForFilter(QString::fromUtf8(c.filter), c.index, QStringLiteral("jpeg")),
                  QString::fromUtf8(c.expected)) << c.filter << " " << c.index;
}

} // namespace
