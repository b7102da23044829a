#pragma once

#include "affichage/EtatVue.h"
#include "affichage/TableVues.h"
#include "canvas/ImageRetenue.h"
#include "geometry/ConceptionFront.h"
#include "session/Dialogs.h"
#include "session/DocumentTir.h"
#include "views/ChampAffiche.h"
#include "views/DessinSequenceDessus.h"

#include <QObject>
#include <QPoint>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace talvex
{

// Holes placed by the front design, by (front, hole) number.
using PlacementsProposes = std::map<std::pair<int, int>, PlacementTrou>;

// What the main window shows of the blast document: the picture of the view shown, the front
// and profile chosen, and the texts of its fields as typed values.
//
// Signals:
// - champsChange: texts of some fields; only the fields listed change.
// - listeChange: the entries of a selector (ChampAffiche::Front or ChampAffiche::Profil).
// - imageChange: a new picture of the view shown, for the window to paint.
// - vueChange, frontChange: navigation to another view or front; frontChange carries the
//   front selector's text, whoever set it.
class PresentationReleve : public QObject
{
    Q_OBJECT
public:
    // `mesure` lays the picture's texts out as the window will show them.
    PresentationReleve(const DocumentTir &document, MesureTexte mesure = {},
                       QObject *parent = nullptr);

    // The picture of the view shown, on the drawing's 772 x 718 pixels.
    const RecordingCanvas &image() const { return image_; }

    // The row of the view table the paint box shows, or none.
    std::optional<Vue> vue() const { return vue_; }
    bool VueProfilActive() const { return vue_ == Vue::Profil; }
    bool VueDessusActive() const { return vue_ == Vue::Dessus; }
    int IndexProfilCourant() const { return IndexProfilCourant_; }
    // The profile shown, or none before a survey is loaded or while the front chosen has none.
    const TProfil *profilCourant() const;
    // The front the selector names; a text that is no whole number throws the conversion
    // message, as every front number read does.
    int frontChoisi() const;
    // The same for windows that follow the selector: while the user types, a partial text names
    // no front (0) rather than an error; without a survey, none either.
    int frontSuivi() const;
    // The text the field was last given, or committed.
    QString texteMontre(ChampAffiche champ) const;
    // Whether what is typed in `champ` can act in the view shown: a hole's placement only
    // beside its profile, the planned burden beside the burdens it colours; the target height
    // also while no survey is held, for the next instrument text. Fields that take
    // no typing at all (the measures) are not asked.
    bool champModifiable(ChampAffiche champ) const
    {
        return pourquoiNonModifiable(champ).isEmpty();
    }
    // Where the field can act, told beside a field that cannot; empty when it can.
    QString pourquoiNonModifiable(ChampAffiche champ) const;

    void setVue(std::optional<Vue> vue);
    void setIndexProfilCourant(int index);
    // Shows the texts; the selectors' texts are also kept as the front and profile chosen.
    void montre(const TextesChamps &champs);
    // The front selector's text as the user left it.
    void montreFront(const QString &texte);
    void setTexteProfil(const QString &texte) { texteProfil_ = texte; }

    // A text typed in `champ` and committed: `changement` takes it (throwing to refuse it) when
    // the field can act in the view shown and `garde` allows. A text left as shown, or as last
    // committed, changes nothing; one refused, or not taken, gives way to the text held, so the
    // field never shows what the survey does not hold. Before a survey is loaded the text stays.
    void saisit(ChampAffiche champ, const QString &texte, bool garde, Dialogs &d,
                const std::function<void()> &changement);

    // Selectors and header (SelecteursPresentation.cpp).
    void MiseajourdesCbox();
    void MiseajourCboxnumProfil(int Numfront);
    // The front chosen: its holes listed, the first named and shown in whatever view; a front
    // without holes shows none.
    void choisitFront(int front);
    void montreEnTete();
    void montrePlanDeTir();
    void InitialiseCbox();
    // The index of the profile (front, hole), or 0 when the survey holds none.
    int indexProfil(int front, int trou) const;
    // The profile the selectors name, else the one shown last, else the first.
    int profilChoisi() const;

    // Views (VuesPresentation.cpp).
    // What the views draw besides the context: the front and profile chosen, the proposal and
    // the sequence shown.
    EtatVue etatVue() const;
    // The object of the view table's row `vue`, as the window shows it.
    const VueTir &objetVue(Vue vue) const;
    // The view chosen in the menu: its details' caption, and the front drawn for a view of a
    // whole front (a profile's is drawn once the profile is chosen).
    void montreVue(Vue vue);
    void afficheProfilCourant();
    // The profile's picture alone, without its red hole and fields: what the planned burden,
    // the tracks and the proposals change.
    void dessineImageProfil();
    // After a new drilled length: the profile with the hole in red, the measures, and the one
    // of the two linked fields the user did not type.
    void montreLongueur(ChampAffiche champ, const QString &texte);
    void montreSectionVolume(const TProfil &p);
    // The view shown, drawn again from the document.
    void redessine();
    // Shown again after the survey was put back: the profile changed becomes the one shown,
    // the header follows a change of the header.
    void rafraichit(int profil);
    void montreBanquettePrevue();
    void efface();
    // The holes the front design proposes, drawn dashed over the profile shown until withdrawn.
    void montrePropositions(PlacementsProposes propositions);
    // The firing times and order drawn over the top view while the sequence window is shown.
    void montreSequence(bool montree);
    // The hole under `point` in the view shown (the map's charged parts): its profile's
    // index, or 0.
    int trouSous(QPoint point) const;

signals:
    void champsChange(const talvex::TextesChamps &champs);
    void imageChange();
    void listeChange(talvex::ChampAffiche selecteur, const QStringList &entrees);
    void vueChange(std::optional<talvex::Vue> vue);
    void frontChange(const QString &texteFront);

private:
    QString modifiableDans(bool (VueTir::*modifie)() const) const;
    const TReleve &releve() const { return *document_.Releve(); }
    bool releveEnCours() const { return profilCourant() != nullptr; }
    bool NumFrontExiste(int numprofil) const;
    // The picture of `vue`, the profile's hole in red or not.
    void dessine(Vue vue, bool trouDetaille);
    // A view of the whole front chosen, and the front's details beside it.
    void dessineFront();
    // The fields of the hole named, beside a view of the whole front; emptied when none is.
    void montreChampsTrou();
    // The profile view of a front without holes: nothing drawn, no hole's fields.
    void montreSansTrou();
    std::optional<PlacementTrou> propositionCourante() const;
    // Only the drawings read the parameters: the planned burden's colours, the map's bands,
    // the rows behind the front.
    void redessineParametres();

    // Nothing drawn: the view of a front without holes, or after the survey is closed.
    void videImage();

    const DocumentTir &document_;
    ImageRetenue image_;
    std::optional<Vue> vue_;
    int IndexProfilCourant_ = 0;
    QString texteFront_;
    // The profile selector's text as last picked, typed or shown.
    QString texteProfil_;
    // The texts the fields were last given: a field committed unchanged is no edit.
    std::map<ChampAffiche, QString> textesMontres_;
    PlacementsProposes propositions_;
    bool sequenceMontree_ = false;
    // One object for each row of the view table, in its order.
    std::vector<std::unique_ptr<VueTir>> vues_;
};

} // namespace talvex
