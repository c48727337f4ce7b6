#include "app/Aplikacja.h"

#include "model/ConvertError.h"
#include "platform/HttpGet.h"
#include "platform/UiServices.h"

#include <QImageReader>

Aplikacja::Aplikacja(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Arvelin"));
    QImageReader::setAllocationLimit(LimitObrazowMB);
}

bool Aplikacja::notify(QObject *odbiorca, QEvent *zdarzenie)
{
    try {
        return QApplication::notify(odbiorca, zdarzenie);
    } catch (...) {
        PokazBlad(std::current_exception());
        return false;
    }
}

void Aplikacja::PokazBlad(const std::exception_ptr &blad)
{
    uiServices().showMessage(MessageKind::Error, QString(), OpisBledu(blad));
}

QString Aplikacja::OpisBledu(const std::exception_ptr &blad)
{
    QString tekst;
    try {
        std::rethrow_exception(blad);
    } catch (const EConvertError &e) {
        tekst = e.message();
    } catch (const HttpError &e) {
        tekst = e.reason();
    } catch (const std::exception &e) {
        tekst = QString::fromUtf8(e.what());
    } catch (...) {
        // Not an exception object: an empty text, as the desktop's default handler shows it.
    }
    return tekst;
}
