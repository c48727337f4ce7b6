#pragma once

// The frame-properties dialog "Edycja znacznika" of the template editor:
// number, position, size, display type and direction of a frame.

#include "app/ZnacznikSzablonu.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;

class TFormZnacznik : public QDialog
{
    Q_OBJECT

public:
    explicit TFormZnacznik(QWidget *rodzic = nullptr);

    /// Puts the data into the edits; the display type and the box stay as last chosen.
    void Wypelnij(const DaneZnacznika &dane);
    /// The data as the edits hold them.
    DaneZnacznika Dane() const;
    /// Shows the dialog filled with the data; the edited data on "Wstaw", nothing on "Anuluj".
    std::optional<DaneZnacznika> Pokaz(const DaneZnacznika &dane);

    QSpinBox *numer = nullptr;
    QSpinBox *x = nullptr;
    QSpinBox *y = nullptr;
    QSpinBox *w = nullptr;
    QSpinBox *h = nullptr;
    QComboBox *typ = nullptr;               ///< "Sposób wyświetlania"
    QCheckBox *CheckBoxPionowo = nullptr;   ///< "Pionowo"
    QPushButton *Wstaw = nullptr;
    QPushButton *Anuluj = nullptr;
};

/// The one frame-properties dialog, created at start-up.
extern TFormZnacznik *FormZnacznik;
