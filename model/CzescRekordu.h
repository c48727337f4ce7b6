#pragma once

#include <memory>

/// Owns a T on the heap, or nothing; copying the owner copies the T. Lets a
/// record hold a part that it can let go of before the record goes, or that
/// it makes only when there is something to put in it.
template <class T>
class CzescRekordu
{
public:
    /// Holds nothing.
    CzescRekordu() = default;
    CzescRekordu(const CzescRekordu &c) : m_czesc(kopia(c)) {}
    CzescRekordu(CzescRekordu &&) noexcept = default;
    CzescRekordu &operator=(const CzescRekordu &c)
    {
        if (this != &c)
            m_czesc = kopia(c);
        return *this;
    }
    CzescRekordu &operator=(CzescRekordu &&) noexcept = default;

    /// Holds an empty T.
    static CzescRekordu Nowa()
    {
        CzescRekordu c;
        c.Utworz();
        return c;
    }

    T *operator->() const { return m_czesc.get(); }
    T &operator*() const { return *m_czesc; }
    /// Null when it holds nothing.
    T *get() const { return m_czesc.get(); }
    /// The T, made empty first when there is none.
    T &Utworz()
    {
        if (!m_czesc)
            m_czesc = std::make_unique<T>();
        return *m_czesc;
    }
    /// Lets the part go.
    void reset() { m_czesc.reset(); }

private:
    static std::unique_ptr<T> kopia(const CzescRekordu &c) { return c.m_czesc ? std::make_unique<T>(*c) : nullptr; }

    std::unique_ptr<T> m_czesc;
};
