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

    QSpinBox *numer;
    QSpinBox *x;
    QSpinBox *y;
    QSpinBox *w;
    QSpinBox *h;
    QComboBox *typ;               ///< "Sposób wyświetlania"
    QCheckBox *CheckBoxPionowo;   ///< "Pionowo"
    QPushButton *Wstaw;
    QPushButton *Anuluj;
};

/// The one frame-properties dialog, created at start-up.
extern TFormZnacznik *FormZnacznik;
