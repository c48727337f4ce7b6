#pragma once

// Errors that end a window's handler. Qt does not let an exception leave an
// event handler, so a handler that can throw (a conversion error in a
// template or data text, a failed download, memory) runs through Chroniony:
// the error is shown in a message box and the program goes on.

#include <QString>

#include <exception>
#include <functional>
#include <utility>

/// The message of the error held by `blad`; empty for an object that is no exception.
QString OpisBledu(const std::exception_ptr &blad);

/// Shows the error held by `blad` in a message box.
void PokazBlad(const std::exception_ptr &blad);

/// Runs the handler; an exception escaping it is shown by PokazBlad.
void UruchomChroniony(const std::function<void()> &obsluga);

/// The handler as a slot for connect() that lets no exception out.
template<class F>
auto Chroniony(F obsluga)
{
    return [obsluga = std::move(obsluga)] { UruchomChroniony(obsluga); };
}
