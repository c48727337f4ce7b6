/*
 * Turns a captured exception into message text by rethrowing it and matching its type, and shows
 * that text in an error box. UruchomChroniony catches anything a handler throws and sends it
 * there.
 */
#include "app/ObslugaBledow.h"

#include "model/ConvertError.h"
#include "platform/HttpGet.h"
#include "app/Komunikaty.h"
#include "platform/UiServices.h"

QString OpisBledu(const std::exception_ptr &blad)
{
    QString tekst;
    try {
        // Rethrowing is how the object inside an exception_ptr is reached; the first matching
        // clause wins.
        std::rethrow_exception(blad);
    } catch (const EConvertError &e) {
        tekst = e.message();
    } catch (const HttpError &e) {
        tekst = TekstWyniku(e.powod());
    } catch (const std::exception &e) {
        tekst = QString::fromUtf8(e.what());
    } catch (...) {
        // Not an exception object: an empty text, as the desktop's default handler shows it.
    }
    return tekst;
}

void PokazBlad(const std::exception_ptr &blad)
{
    uiServices().showMessage(MessageKind::Error, QString(), OpisBledu(blad));
}

void UruchomChroniony(const std::function<void()> &obsluga)
{
    try {
        obsluga();
    } catch (...) {
        PokazBlad(std::current_exception());
    }
}
