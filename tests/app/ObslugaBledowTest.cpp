// A handler that throws shows its error and leaves the window working.
#include "tests/app/AppTestSupport.h"

#include "model/ConvertError.h"
#include "platform/HttpGet.h"
#include "app/ObslugaBledow.h"

#include <QPushButton>

#include <functional>
#include <stdexcept>

namespace {

using ObslugaBledowTest = AppTest;

TEST_F(ObslugaBledowTest, AnExceptionEndingAHandlerIsShownAndTheWindowGoesOn)
{
    // Each case pairs an exception with the message text it must produce; the thrown int, which
    // carries no text, still gives one Error message, with an empty text.
    const struct
    {
        std::function<void()> rzuc;
        QString tekst;
    } przypadki[] = {
        {[] { throw EConvertError(QStringLiteral("'x1' nie jest liczbą")); }, QStringLiteral("'x1' nie jest liczbą")},
        {[] { throw HttpError(Wynik::BladSystemu(QStringLiteral("brak połączenia"))); }, QStringLiteral("brak połączenia")},
        {[] { throw HttpError(Wynik::Blad(QStringLiteral("TXT_HTTP_ODPOWIEDZ"), QStringLiteral("404"))); },
         QString::fromUtf8("Serwer odpowiedział kodem 404.")},
        {[] { throw std::runtime_error("disk full"); }, QStringLiteral("disk full")},
        {[] { throw 42; }, QString()},
    };
    for (const auto &p : przypadki) {
        // Cleared per case so that the size checks count only this case's messages.
        ui.messages.clear();
        int wywolania = 0;
        // A fresh button per case, so connections from earlier cases cannot fire.
        QPushButton przycisk;
        QObject::connect(&przycisk, &QPushButton::clicked, &przycisk, Chroniony([&] {
                             // Only the first click throws; the second click proves the wrapped
                             // connection survived the exception.
                             if (++wywolania == 1)
                                 p.rzuc();
                         }));
        przycisk.click();
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_EQ(ui.messages[0].kind, MessageKind::Error);
        EXPECT_EQ(ui.messages[0].text, p.tekst);
        przycisk.click();
        EXPECT_EQ(wywolania, 2) << "the button still works";
        EXPECT_EQ(ui.messages.size(), 1) << "a handler that ends normally says nothing";
    }
}

} // namespace
