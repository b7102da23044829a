#pragma once

#include "affichage/VueTir.h"

#include <QString>

#include <memory>
#include <span>

namespace talvex
{

// The designed size of the drawing: the window's paint box and `render` both draw on it.
constexpr int LargeurDessin = 772;
constexpr int HauteurDessin = 718;

// Each picture of the blast the window can show.
enum class Vue { Profil, Dessus, Carte, Vue3D };

// What a view shows when the selectors move: one hole, or a whole front.
enum class SuiviVue { Profil, Front };

// One row of the view table: the name `render --view` takes, the menu command that shows
// it (object name and text with its accelerator), the page "Imprimer" prints of it (the name
// `print --page` takes), what it follows, the caption of the details beside it, whether it
// shows in a window of its own rather than in the main window's drawing, and the view itself.
struct DescriptionVue {
    Vue vue;
    const char *nom;
    const char *action;
    QString texteMenu;
    const char *page;
    SuiviVue suit;
    QString titreDetails;
    bool fenetrePropre;
    std::unique_ptr<VueTir> (*fabrique)();
};

// Every view, in menu order.
std::span<const DescriptionVue> TableVues();
const DescriptionVue &DescriptionDe(Vue vue);
// The row named `nom`, or none.
const DescriptionVue *VueNommee(const QString &nom);
// The row whose page is `page`, or none.
const DescriptionVue *VueDeLaPage(const QString &page);
// Every name, as a message asking for one: "--view profil, ... ou --view 3d".
QString NomsVues(const QString &option);

} // namespace talvex
