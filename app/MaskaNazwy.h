#pragma once

// Name masks as file dialogs know them: "*" stands for any run of
// characters, "?" for one character, and "[...]" for one character of a set
// ("[a-c]" a range, "[!...]" any character outside the set). A "[" without
// its "]" stands for itself, so whatever the user types is a valid mask.

#include <QString>

#include <vector>

/// A mask read once, for matching many texts.
class MaskaNazwy
{
public:
    explicit MaskaNazwy(const QString &maska);

    /// Whether the whole text matches; characters compare exactly.
    bool Pasuje(const QString &tekst) const;

    struct Element
    {
        enum Rodzaj { Znak, Dowolny, Ciag, Zbior } rodzaj = Znak;
        QChar znak;
        QString zbior;        ///< pairs of first and last character of each range
        bool negacja = false;

        bool pasuje(QChar c) const;
    };

private:
    std::vector<Element> m_elementy;
};

/// Whether the whole text matches the mask; characters compare exactly.
bool PasujeDoMaski(const QString &tekst, const QString &maska);
