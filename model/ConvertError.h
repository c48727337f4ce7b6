#pragma once

#include <QString>

#include <stdexcept>

// The one error type for a text that should have been a number (or another
// value form) and was not. Readers let it pass to their callers, who report it.
class EConvertError : public std::runtime_error
{
public:
    explicit EConvertError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}

    /// The message as UTF-16 text, for message boxes.
    const QString &message() const { return m_message; }

private:
    QString m_message;
};
