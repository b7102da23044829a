/*
 * Keeps one constant table of the four views and finds its rows by enum value, by name or by page.
 * The table is built on the first call and lives until the program ends, so the references,
 * pointers and span handed out stay valid. Each row carries a function that makes its view, so
 * looking up a row creates no view.
 */
#include "affichage/TableVues.h"

#include "affichage/VueCarteBanquettes.h"
#include "affichage/VueDeDessus.h"
#include "affichage/VueEn3D.h"
#include "affichage/VueProfilDesTrous.h"

#include <QStringList>

#include <array>

namespace talvex
{

namespace
{

// Gives a row the plain function pointer it stores; each call makes a new view, owned by the
// caller.
template <class V> std::unique_ptr<VueTir> Fabrique()
{
    return std::make_unique<V>();
}

// After "Vue de dessus", the map, the other picture of a whole front; then the same face in
// space, which has a window of its own.
const std::array<DescriptionVue, 4> &Table()
{
    static const QString DetailReleve = QStringLiteral("Détail relevé");
    // Rows must follow the order of the enum Vue, since DescriptionDe uses the value as an index:
    // Vue::Carte is 2, the third row.
    static const std::array<DescriptionVue, 4> table = {{
        {Vue::Profil, "profil", "Profildestrous1", QStringLiteral("&Profil des trous"), "profil",
         SuiviVue::Profil, QStringLiteral("Détail Profil"), false, &Fabrique<VueProfilDesTrous>},
        {Vue::Dessus, "dessus", "Vuededessus1", QStringLiteral("&Vue de dessus"), "dessus",
         SuiviVue::Front, DetailReleve, false, &Fabrique<VueDeDessus>},
        {Vue::Carte, "carte", "Cartedesbanquettes1", QStringLiteral("Ca&rte des banquettes"),
         "carte", SuiviVue::Front, DetailReleve, false, &Fabrique<VueCarteBanquettes>},
        {Vue::Vue3D, "3d", "Vue3D1", QStringLiteral("Vue &3D"), "vue3d", SuiviVue::Front,
         DetailReleve, true, &Fabrique<VueEn3D>},
    }};
    return table;
}

} // namespace

std::span<const DescriptionVue> TableVues()
{
    return Table();
}

const DescriptionVue &DescriptionDe(Vue vue)
{
    return Table()[static_cast<std::size_t>(vue)];
}

const DescriptionVue *VueNommee(const QString &nom)
{
    for (const DescriptionVue &d : Table())
        if (nom == QLatin1String(d.nom))
            return &d;
    return nullptr;
}

const DescriptionVue *VueDeLaPage(const QString &page)
{
    for (const DescriptionVue &d : Table())
        if (page == QLatin1String(d.page))
            return &d;
    return nullptr;
}

QString NomsVues(const QString &option)
{
    QStringList noms;
    for (const DescriptionVue &d : Table())
        noms << QStringLiteral("%1 %2").arg(option, QLatin1String(d.nom));
    // The last name is taken off so that "ou" can precede it: "--view profil, --view dessus,
    // --view carte ou --view 3d".
    const QString dernier = noms.takeLast();
    return QStringLiteral("%1 ou %2").arg(noms.join(QStringLiteral(", ")), dernier);
}

} // namespace talvex
