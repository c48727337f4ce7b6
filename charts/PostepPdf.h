#pragma once

// The progress of one PDF export: steps are added as they become known (the
// photos to decode, the picture files to copy into the document) and
// counted as they are done; each step done is told on the exporting thread.

#include <functional>
#include <utility>

class PostepPdf
{
public:
    using Zglos = std::function<void(int zrobione, int wszystkie)>;

    explicit PostepPdf(Zglos zglos = {}) : zglos_(std::move(zglos)) {}

    /// Adds steps still to be done.
    void dodaj(int kroki) { wszystkie_ += kroki; }

    /// Counts one step done and tells it.
    void krok()
    {
        ++zrobione_;
        if (zglos_)
            zglos_(zrobione_, wszystkie_);
    }

private:
    Zglos zglos_;
    int zrobione_ = 0;
    int wszystkie_ = 0;
};
