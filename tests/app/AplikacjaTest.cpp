// The application object itself, so this test has its own entry point
// instead of the shared one (which makes a plain QApplication).
#include "app/Aplikacja.h"
#include "model/ConvertError.h"
#include "platform/HttpGet.h"
#include "platform/testing/ScriptedUiServices.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QImageReader>

#include <functional>
#include <iterator>
#include <stdexcept>

namespace {

/// An object whose event handler throws what the test gives it.
class Rzucajacy : public QObject
{
public:
    std::function<void()> rzuc;
    int obsluzone = 0;

    bool event(QEvent *zdarzenie) override
    {
        if (zdarzenie->type() != QEvent::User)
            return QObject::event(zdarzenie);
        ++obsluzone;
        rzuc();
        return true;
    }
};

TEST(AplikacjaTest, NameAndImageLimit)
{
    EXPECT_EQ(QApplication::applicationName(), QStringLiteral("Arvelin"));
    EXPECT_EQ(QImageReader::allocationLimit(), Aplikacja::LimitObrazowMB);
}

TEST(AplikacjaTest, AnExceptionEscapingAHandlerIsShownAndTheLoopGoesOn)
{
    ScriptedUiServices ui;
    UiServicesScope zasieg(ui);
    const struct { std::function<void()> rzuc; QString tekst; } przypadki[] = {
        {[] { throw EConvertError(QStringLiteral("'x1' nie jest liczbą")); }, QStringLiteral("'x1' nie jest liczbą")},
        {[] { throw HttpError(QStringLiteral("brak połączenia")); }, QStringLiteral("brak połączenia")},
        {[] { throw std::runtime_error("disk full"); }, QStringLiteral("disk full")},
        {[] { throw 42; }, QString()},
    };
    Rzucajacy obiekty[std::size(przypadki)];
    for (size_t i = 0; i < std::size(przypadki); ++i) {
        obiekty[i].rzuc = przypadki[i].rzuc;
        QCoreApplication::postEvent(&obiekty[i], new QEvent(QEvent::User));
    }
    QCoreApplication::processEvents();
    ASSERT_EQ(ui.messages.size(), qsizetype(std::size(przypadki)));
    for (size_t i = 0; i < std::size(przypadki); ++i) {
        EXPECT_EQ(obiekty[i].obsluzone, 1);
        EXPECT_EQ(ui.messages.at(i).kind, MessageKind::Error);
        EXPECT_EQ(ui.messages.at(i).text, przypadki[i].tekst);
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Aplikacja aplikacja(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
