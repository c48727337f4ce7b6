#pragma once

// The "O programie" box: name and version, the picture, one sentence about
// the program and a link to the maker's web site.

#include <QDialog>

class QLabel;
class QPushButton;

class TFormOProgramie : public QDialog
{
    Q_OBJECT

public:
    /// Builds the box; its caption is "APP_NAME - v." and `wersjaProgramu`.
    explicit TFormOProgramie(const QString &wersjaProgramu, QWidget *rodzic = nullptr);

    QLabel *HTMLabel1 = nullptr;  ///< About text with the web site link
    QPushButton *AdvGlowButton1 = nullptr;  ///< "Zamknij"
};
