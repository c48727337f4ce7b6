#pragma once

// A data file read front to back by libxml2's SAX2 parser, fed in pieces, so
// that only the nodes of the piece at hand are in memory and no tree is built.
// Data files are outside input: nothing is fetched from the network, no DTD is
// loaded, and a document that declares or uses its own entities is refused
// rather than expanded, and so is one with more namespace declarations in
// scope at once than the few that XML tools add. Text of blanks only is passed
// over, so the nodes met are elements, their ends, comments, processing
// instructions and real text.
// When a file turns out broken, the reason is the one a parse of the whole
// document gives for it.

#include "import/xml/ElementXml.h"

#include <QByteArrayView>
#include <QString>

#include <memory>
#include <vector>

class CzytnikXml
{
public:
    // What the reader stands on.
    enum class Wezel {
        Koniec,          // the end of the document, or a fault (see Blad)
        Element,         // an element's start
        KoniecElementu,  // the end of an element that had content
        Inny,            // a comment, a processing instruction or text
    };

    CzytnikXml();
    ~CzytnikXml();
    CzytnikXml(const CzytnikXml &) = delete;
    CzytnikXml &operator=(const CzytnikXml &) = delete;

    /// Opens the file; false, with the reason in Blad(), when it cannot be read.
    bool Otworz(const QString &plik);
    /// Reads a document held in memory, which must outlive the reader.
    bool OtworzDane(QByteArrayView dane);

    /// Moves to the next node in document order.
    Wezel Nastepny();
    /// Moves past the current node and everything inside it.
    Wezel Pomin();
    /// Moves to the root element; false when the document ends or breaks first.
    bool DoKorzenia();
    /// Calls `f` with each child node of the current element; `f` moves past
    /// the child and returns where the reader then stands. Returns the node
    /// after the element.
    template<class F>
    Wezel KazdeDziecko(F &&f)
    {
        if (Pusty())
            return Nastepny();
        const int glebokosc = Glebokosc();
        Wezel w = Nastepny();
        while (w != Wezel::Koniec && !(w == Wezel::KoniecElementu && Glebokosc() == glebokosc))
            w = f(w);
        return w == Wezel::Koniec ? w : Nastepny();
    }
    /// Reads to the end of the document; false when it is broken (see Blad).
    bool Dokoncz();

    /// Whether the file turned out broken or unsafe; Blad() says why.
    bool Zepsuty() const { return !m_blad.isEmpty(); }
    /// Why the file cannot be read ("" while it reads well).
    const QString &Blad() const { return m_blad; }

    /// The current node's depth, 0 for the root element.
    int Glebokosc() const;
    /// The current element's name as UTF-8; equal names are one pointer.
    const char *Nazwa() const;
    /// Whether the current element is known to have nothing inside; its end
    /// then comes as no node of its own.
    bool Pusty() const;
    /// Whether the current node is an element named exactly `nazwa`.
    bool JestElementem(const char *nazwa) const;

    /// The current element with its attributes and, with `zDziecmi`, all
    /// elements inside it; valid until the next call of Zapisz. The elements
    /// kept inside others over the whole read are held to the file's size:
    /// past that the file is refused and the element comes without them.
    ElementXml Zapisz(bool zDziecmi = false);

private:
    struct Stan;

    bool Rozpocznij();
    void Odrzuc();

    std::unique_ptr<Stan> m_stan;
    std::vector<std::uint64_t> m_bufor;
    QString m_blad;
};
