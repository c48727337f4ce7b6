#pragma once

// The chart window's exports as the user meets them: the file is written
// under the busy cursor, long work shown in a progress box, then the window
// says so and shows it, naming the photos it had to leave out, or says why
// the file could not be made and shows nothing.

#include "charts/EksportPdf.h"

#include <QElapsedTimer>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class Q_Projekt;
class QProgressDialog;

/// A progress box for an export: shown once the work has gone on for
/// `zwloka` with steps still to do, without a cancel button; closed when
/// the work is done or the object goes. While it is shown the program draws
/// but takes no input, so that nothing starts while the export runs.
class PostepEksportu
{
public:
    explicit PostepEksportu(std::chrono::milliseconds zwloka = std::chrono::milliseconds(500));
    ~PostepEksportu();
    PostepEksportu(const PostepEksportu &) = delete;
    PostepEksportu &operator=(const PostepEksportu &) = delete;

    /// Tells that `zrobione` of `wszystkie` steps are done.
    void operator()(int zrobione, int wszystkie);

    /// Returns the box once it has been shown; null before.
    QProgressDialog *okno() const { return okno_.get(); }

private:
    std::chrono::milliseconds zwloka_;
    QElapsedTimer zegar_;
    std::unique_ptr<QProgressDialog> okno_;
};

/// Writes the chart picture, reports "TXT_EXPORT_DANYCH" and hands the file
/// to pokazPlik (the photo viewer); whether the file was written.
bool EksportujObrazWywodu(const Q_Projekt &projekt, const QString &plikTla, const QString &plik,
                          const std::function<void(const QString &)> &pokazPlik);

/// Writes the chart's PDF, with its progress told to `postep` (by default
/// shown in a PostepEksportu box); when photos were left out, reports
/// "TXT_EXPORT_DANYCH" with their list; then opens the file in the desktop,
/// or, when no program opens it, says that it was written and where.
/// Returns whether it was written.
bool EksportujPdfWywodu(const Q_Projekt &projekt, const QString &plikTla, const OpcjeEksportuPdf &opcje,
                        const std::function<void(int zrobione, int wszystkie)> &postep = {});
