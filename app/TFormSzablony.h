#pragma once

// The template picker "Wybierz szablon": the fourteen built-in templates as
// small pictures, one of which the user picks. Its constructor also hands
// the definition texts of templates 7 to 14 to the template catalogue, so it
// is created at start-up before any catalogue is built.

#include <QDialog>
#include <QPixmap>

#include <array>

class QPushButton;
class PanelSzablonu;

class TFormSzablony : public QDialog
{
    Q_OBJECT

public:
    /// Number of built-in templates, ids 1 to LiczbaSzablonow.
    static constexpr int LiczbaSzablonow = 14;

    /// Fills gDefinicjeSzablonow and shows the thumbnails found in `folderSzablonow`.
    explicit TFormSzablony(const QString &folderSzablonow, QWidget *rodzic = nullptr);
    ~TFormSzablony() override;

    /// The picture the picker shows for a template; null for an id outside 1 to 14.
    QPixmap Miniatura(int id) const;

    /// Whether the panel of the template is highlighted as the selected one.
    bool Zaznaczony(int id) const;

    /// A click on a template's picture: highlights its panel and selects it.
    void Image1Click(int id);
    /// "Wybierz" (and a double click on a picture): closes with OK.
    void AdvGlowButton4Click();

    /// Id of the selected template (1 to 14); -1 after construction. The
    /// caller sets it before showing and reads it after OK.
    int WybranySzablon = -1;

    QPushButton *AdvGlowButton4 = nullptr;  ///< "Wybierz"
    QPushButton *AdvGlowButton3 = nullptr;  ///< "Zamknij"

protected:
    /// Highlights the panel of WybranySzablon.
    void showEvent(QShowEvent *zdarzenie) override;

private:
    /// Highlights exactly the panel of `id` (none for an unknown id).
    void zaznacz(int id);
    /// The panel of a template, or null.
    PanelSzablonu *panel(int id) const;

    std::array<PanelSzablonu *, LiczbaSzablonow> m_panele{};
};

/// The one template picker, created at start-up.
extern TFormSzablony *FormSzablony;
