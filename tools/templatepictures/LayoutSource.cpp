/*
 * Reads the built-in template catalogue and copies one template's id, name, size and family flag,
 * plus each frame's id and two rectangles, into a Layout.
 */
#include "tools/templatepictures/LayoutSource.h"

#include "charts/DefinicjeSzablonow.h"
#include "charts/Q_Szablony.h"

std::optional<Layout> templateLayout(int templateId)
{
    WczytajDefinicjeSzablonow();
    Q_Szablony katalog;
    katalog.Wczytaj(QString());
    // An unknown id yields nullopt before any Layout is built.
    if (!katalog.JestSzablon(templateId))
        return std::nullopt;
    const Q_Szablon szablon = katalog.PobierzSzablon(templateId);
    Layout layout;
    layout.id = szablon.ID;
    layout.name = szablon.Name;
    layout.width = szablon.Width;
    layout.height = szablon.Height;
    layout.family = szablon.Family;
    for (const Q_Ramka &ramka : szablon.Items) {
        Node node;
        node.id = ramka.Id;
        node.text = ramka.ProstokatTekstu();
        node.photo = ramka.ProstokatDrugi();
        layout.nodes.push_back(node);
    }
    return layout;
}
