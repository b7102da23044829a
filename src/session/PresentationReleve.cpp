/*
 * Holds what the window shows (view, profile index, field texts, proposals) and turns changes of
 * the document into redraws and signals. Texts shown go through montre, which remembers them;
 * texts typed go through saisit, which compares them with that memory, runs the change as a
 * command and puts the held text back if it fails. The view objects decide which fields can act
 * and which overlays are drawn, so most methods ask objetVue before acting.
 */
#include "session/PresentationReleve.h"

#include "format/ErreurConversion.h"
#include "format/NombreTexte.h"
#include "session/ExecuteCommande.h"

namespace talvex
{

// The document is held by reference and must outlive this object.
PresentationReleve::PresentationReleve(const DocumentTir &document, MesureTexte mesure,
                                       QObject *parent)
    : QObject(parent), document_(document), image_(LargeurDessin, HauteurDessin, std::move(mesure))
{
    for (const DescriptionVue &d : TableVues())
        vues_.push_back(d.fabrique());
    connect(&document, &DocumentTir::releveRemplace, this, &PresentationReleve::rafraichit);
    connect(&document, &DocumentTir::foragesChange, this, &PresentationReleve::redessine);
    connect(&document, &DocumentTir::scanChange, this, &PresentationReleve::redessine);
    connect(&document, &DocumentTir::parametresChange, this,
            &PresentationReleve::redessineParametres);
    connect(&document, &DocumentTir::banquettePrevueChange, this,
            &PresentationReleve::montreBanquettePrevue);
    // Saved under another name, the survey's field names the file that now holds it.
    connect(&document, &DocumentTir::etatChange, this, [this] {
        if (document_.ReleveCharge())
            montrePlanDeTir();
    });
}

const TProfil *PresentationReleve::profilCourant() const
{
    // Profiles are numbered from 1 to CapaciteListe, both included; 0 means none chosen. An index
    // outside that range gives null rather than a read outside the list.
    if (!document_.ReleveCharge() || IndexProfilCourant_ < 1 || IndexProfilCourant_ > CapaciteListe)
        return nullptr;
    return &releve().ProfilTrous[IndexProfilCourant_];
}

int PresentationReleve::frontChoisi() const
{
    return StrToInt(texteFront_);
}

int PresentationReleve::frontSuivi() const
{
    if (!document_.ReleveCharge())
        return 0;
    try {
        return frontChoisi();
    } catch (const ErreurConversion &) {
        return 0;
    }
}

QString PresentationReleve::texteMontre(ChampAffiche champ) const
{
    const auto montre = textesMontres_.find(champ);
    return montre == textesMontres_.end() ? QString() : montre->second;
}

QString PresentationReleve::pourquoiNonModifiable(ChampAffiche champ) const
{
    switch (champ) {
    case ChampAffiche::HauteurMire:
        // Without a survey it is the height the next instrument text is read with.
        if (!document_.ReleveCharge())
            return {};
        // With a survey held, the target height belongs to a hole and follows the same rule as the
        // fields below.
        [[fallthrough]];
    case ChampAffiche::Recul:
    case ChampAffiche::Inclinaison:
    case ChampAffiche::Surforation:
    case ChampAffiche::LongueurForation:
        return modifiableDans(&VueTir::modifieTrou);
    case ChampAffiche::BanquettePrevue:
        return modifiableDans(&VueTir::modifieBanquettePrevue);
    // The other fields do not depend on the view shown.
    default:
        return {};
    }
}

// Empty when the view shown takes the field, else the views that do, named as in the menu:
// "Modifiable dans la vue « Profil des trous » ou la « Carte des banquettes » seulement".
QString PresentationReleve::modifiableDans(bool (VueTir::*modifie)() const) const
{
    // With no view shown, no field is taken and the list of views is built.
    if (vue_ && (objetVue(*vue_).*modifie)())
        return {};
    QStringList vues;
    for (const DescriptionVue &d : TableVues())
        if ((objetVue(d.vue).*modifie)())
            vues << QStringLiteral("« %1 »").arg(QString(d.texteMenu).remove(QLatin1Char('&')));
    return QStringLiteral("Modifiable dans la vue %1 seulement")
        .arg(vues.join(QStringLiteral(" ou la ")));
}

void PresentationReleve::setVue(std::optional<Vue> vue)
{
    if (vue_ == vue)
        return;
    vue_ = vue;
    emit vueChange(vue);
}

void PresentationReleve::setIndexProfilCourant(int index)
{
    // Stored unchecked and without a signal or redraw: profilCourant tests the range at each use,
    // and the caller redraws.
    IndexProfilCourant_ = index;
}

void PresentationReleve::montre(const TextesChamps &champs)
{
    for (const auto &[champ, texte] : champs) {
        // Remembered before champsChange is emitted, so a field that commits the text it has just
        // been given is seen as unchanged by saisit.
        textesMontres_[champ] = texte;
        if (champ == ChampAffiche::Front)
            montreFront(texte);
        else if (champ == ChampAffiche::Profil)
            texteProfil_ = texte;
    }
    emit champsChange(champs);
}

void PresentationReleve::montreFront(const QString &texte)
{
    // An unchanged text emits nothing, which ends the exchange when a listener sets the same front
    // back.
    if (texteFront_ == texte)
        return;
    texteFront_ = texte;
    emit frontChange(texte);
}

void PresentationReleve::saisit(ChampAffiche champ, const QString &texte, bool garde, Dialogs &d,
                                const std::function<void()> &changement)
{
    const QString tenu = texteMontre(champ);
    if (tenu == texte || !releveEnCours())
        return;
    const bool pris = garde && champModifiable(champ) && ExecuteCommande(d, [&] {
                          // The entry is erased so that, after the change, its presence tells
                          // whether the change showed a text of its own. If so, try_emplace keeps
                          // that one: a drilled length typed as 0 stays shown as the default
                          // length. Otherwise the typed text is recorded as held.
                          textesMontres_.erase(champ);
                          changement();
                          textesMontres_.try_emplace(champ, texte);
                      });
    // Reached when the guard, the view or the command refused. It also restores the entry erased
    // above when the change threw.
    if (!pris)
        montre({{champ, tenu}});
}

void PresentationReleve::montrePropositions(PlacementsProposes propositions)
{
    // Taken before the move, to compare the shown hole's proposal with its new one: a change for
    // another hole repaints nothing.
    const std::optional<PlacementTrou> avant = propositionCourante();
    propositions_ = std::move(propositions);
    // Only the picture changes: the fields and selectors stay as the user left them.
    if (vue_ && objetVue(*vue_).montreProposition() && propositionCourante() != avant)
        dessineImageProfil();
}

void PresentationReleve::montreSequence(bool montree)
{
    if (montree == sequenceMontree_)
        return;
    // Kept even when the view shown does not draw the sequence, so that a later view can.
    sequenceMontree_ = montree;
    if (vue_ && objetVue(*vue_).montreSequence() && document_.ReleveCharge())
        dessineFront();
}

std::optional<PlacementTrou> PresentationReleve::propositionCourante() const
{
    const TProfil *profil = profilCourant();
    if (!profil)
        return std::nullopt;
    const auto p = propositions_.find({profil->NumeroFront, profil->NumeroTrou});
    return p == propositions_.end() ? std::nullopt : std::optional(p->second);
}

int PresentationReleve::trouSous(QPoint point) const
{
    if (!vue_ || !document_.ReleveCharge())
        return 0;
    return objetVue(*vue_).trouSous(point);
}

} // namespace talvex
