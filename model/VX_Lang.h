#pragma once

#include <QHash>
#include <QString>

#include <optional>

// The texts of messages, questions, hints and titles by key, in Polish or
// English. The table is built on the first lookup from the language code
// that holds then; changing the code later does not rebuild it.
class VX_Lang
{
public:
    /// The language code: exactly "EN" selects English, anything else Polish.
    QString KodJezyka;

    /// The text of the key (letter case of the key ignored); "" for an unknown key.
    QString Pobierz(const QString &klucz);
    /// The same with its first "%s" (written "[%s]" in the tables) replaced by
    /// `wstawka` as plain text, never read as a format.
    QString Pobierz(const QString &klucz, const QString &wstawka);

private:
    void ZbudujTabele();

    // Keyed by the upper-cased key; empty until the first lookup.
    std::optional<QHash<QString, QString>> Tabela;
};
