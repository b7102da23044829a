#include "session/SessionReleve.h"
#include "ui/LegendeCouleurs.h"
#include "ui/PaintBoxRetenue.h"
#include "ui/PanneauPrincipal.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>

namespace talvex
{

namespace
{

// Shows `texte` in a selector, selecting the matching entry if there is one, without
// running its change handler (the handlers answer the user only).
void montreTexte(QComboBox *combo, const QString &texte)
{
    const int index = combo->findText(texte);
    combo->setCurrentIndex(index);
    if (index < 0)
        combo->setEditText(texte);
}

} // namespace

// Hidden as it goes, a field would be left: nothing is committed into a session being
// destroyed.
PanneauPrincipal::~PanneauPrincipal()
{
    for (QLineEdit *edit : validations_.keys())
        disconnect(edit, nullptr, this, nullptr);
}

void PanneauPrincipal::relie(SessionReleve &session, Dialogs &dialogs)
{
    session_ = &session;
    dialogs_ = &dialogs;
    relieChampsAffiches();
    relieCommandes();
    relieChamps();
    const PresentationReleve &presentation = session.presentation();
    connect(&presentation, &PresentationReleve::champsChange, this, &PanneauPrincipal::montre);
    connect(&presentation, &PresentationReleve::listeChange, this, &PanneauPrincipal::remplitListe);
    connect(&presentation, &PresentationReleve::vueChange, this,
            &PanneauPrincipal::montreModifiables);
    connect(&session.document(), &DocumentTir::etatChange, this,
            &PanneauPrincipal::montreModifiables);
    connect(&presentation, &PresentationReleve::vueChange, this, [this](std::optional<Vue> vue) {
        LabelLegende->setText(
            vue ? LegendeCouleurs(session_->presentation().objetVue(*vue).legende()) : QString());
    });
    montreModifiables();
}

// A field that cannot act in the view shown takes no typing and looks it, rather than
// throwing away what is typed there.
void PanneauPrincipal::montreModifiables()
{
    const PresentationReleve &presentation = session_->presentation();
    for (const auto &[champ, controle] : champsAffiches_) {
        auto *edit = qobject_cast<QLineEdit *>(controle);
        if (!edit || !validations_.contains(edit))
            continue;
        const QString pourquoi = presentation.pourquoiNonModifiable(champ);
        edit->setReadOnly(!pourquoi.isEmpty());
        edit->setToolTip(pourquoi);
        QPalette grise = palette();
        grise.setColor(QPalette::Base, grise.color(QPalette::Window));
        edit->setPalette(pourquoi.isEmpty() ? QPalette() : grise);
    }
}

// Where each value the session shows goes: the one place the window's controls are named for it.
void PanneauPrincipal::relieChampsAffiches()
{
    using C = ChampAffiche;
    champsAffiches_ = {
        {C::PlanDeTir, EdtPlandeTir},
        {C::Date, EdtDate},
        {C::Chantier, EdtChantier},
        {C::Emplacement, EdtEmplacement},
        {C::Orientation, EdtOrientation},
        {C::Palier, EdtPalier},
        {C::BanquettePrevue, EdtBanquettePrevue},
        {C::HauteurMire, EdtHauteurMire},
        {C::TitreDetails, Label11},
        {C::Details, MemoProfil},
        {C::Front, CBoxFront},
        {C::Profil, CBoxProfil},
        {C::Recul, EdtRecul},
        {C::Inclinaison, EdtInclinaison},
        {C::Surforation, Edtsurforation},
        {C::LongueurForation, EdtLongueurForation},
        {C::Hfront, EdtHfront},
        {C::Espacement, EdtEspacement},
        {C::Section, EdtSection},
        {C::Banquette, EdtBanquette},
        {C::Volume, EdtVolume},
    };
}

void PanneauPrincipal::relieCommandes()
{
    SessionReleve &s = *session_;
    Dialogs &d = *dialogs_;
    // Without a survey the buttons have nothing to print or align.
    const auto montreBoutons = [this, &s] {
        for (QPushButton *bouton :
             {BtnAlignementPied, BtnImprimeTouslesProfils, Btnimprimer, BtnImprimeTableau})
            bouton->setEnabled(s.document().ReleveCharge());
    };
    connect(&s.document(), &DocumentTir::etatChange, this, montreBoutons);
    montreBoutons();
    connect(BtnAlignementPied, &QPushButton::clicked, this, [&s, &d] { s.AlignementDuPied(d); });
    // A print reads what the session holds: the field being typed into is committed first.
    for (auto [bouton, impression] :
         {std::pair{BtnImprimeTouslesProfils, &PanneauPrincipal::imprimeProfils},
          std::pair{Btnimprimer, &PanneauPrincipal::imprimer},
          std::pair{BtnImprimeTableau, &PanneauPrincipal::imprimeTableau}})
        connect(bouton, &QPushButton::clicked, this, [this, impression] {
            valideChampEnCours();
            emit(this->*impression)();
        });
    // A click on the paint box goes to the session, which knows what it shows (a hole of the
    // burden map). The paint box takes no focus: the field being typed into is committed first.
    connect(PaintBoxDonnees, &PaintBoxRetenue::clic, this, [this, &s, &d](QPoint point) {
        valideChampEnCours();
        s.ClicDessin(point, d);
    });

    // The selectors answer the user only: picking an entry or typing, never the program
    // setting their text.
    for (auto [combo, changement] : {std::pair{CBoxFront, &SessionReleve::selectionneFront},
                                     std::pair{CBoxProfil, &SessionReleve::selectionneProfil}}) {
        const auto choix = [this, &s, &d, combo, changement] {
            valideChampEnCours();
            (s.*changement)(combo->currentText(), d);
        };
        connect(combo, &QComboBox::activated, this, choix);
        connect(combo->lineEdit(), &QLineEdit::textEdited, this, choix);
    }
}

// A field is committed by Enter and when it is left (Tab, a click elsewhere, another
// window), the session taking a text left as shown for no edit. "H front" and "Section"
// answer Enter as the drilled length and the spacing do, reading those fields.
void PanneauPrincipal::relieChamps()
{
    using Saisie = void (SessionReleve::*)(const QString &, Dialogs &);
    const std::pair<QLineEdit *, Saisie> saisies[] = {
        {EdtRecul, &SessionReleve::saisitRecul},
        {EdtInclinaison, &SessionReleve::saisitInclinaison},
        {EdtHauteurMire, &SessionReleve::saisitHauteurMire},
        {EdtLongueurForation, &SessionReleve::saisitLongueurForee},
        {Edtsurforation, &SessionReleve::saisitSurforation},
        {EdtBanquettePrevue, &SessionReleve::saisitBanquettePrevue},
        {EdtDate, &SessionReleve::saisitDate},
        {EdtChantier, &SessionReleve::saisitChantier},
        {EdtEmplacement, &SessionReleve::saisitEmplacement},
        {EdtOrientation, &SessionReleve::saisitOrientation},
        {EdtPalier, &SessionReleve::saisitPalier},
    };
    SessionReleve &s = *session_;
    Dialogs &d = *dialogs_;
    for (const auto &[edit, saisie] : saisies)
        validations_.insert(edit, [&s, &d, edit, saisie] { (s.*saisie)(edit->text(), d); });
    validations_.insert(EdtEspacement,
                        [this, &s, &d] { s.saisitEspacement(EdtEspacement->text(), d); });
    for (QLineEdit *edit : validations_.keys())
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] { valideChamp(edit); });
    for (auto [calcule, lu] :
         {std::pair{EdtHfront, EdtLongueurForation}, std::pair{EdtSection, EdtEspacement}})
        connect(calcule, &QLineEdit::returnPressed, this, [this, calcule, lu] {
            validations_.value(lu)();
            oublieHistorique(calcule);
        });
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        edit->installEventFilter(this);
}

// A refusal's box takes the focus from the field, which leaving it would commit again.
void PanneauPrincipal::valideChamp(QLineEdit *edit)
{
    if (valideEnCours_)
        return;
    const QScopedValueRollback<bool> garde(valideEnCours_, true);
    validations_.value(edit)();
    oublieHistorique(edit);
}

// The field being typed into, committed before a command or a click on the drawing acts on
// what the fields show (neither takes the focus from it).
void PanneauPrincipal::valideChampEnCours()
{
    auto *edit = qobject_cast<QLineEdit *>(window()->focusWidget());
    if (edit && edit->isModified() && validations_.contains(edit))
        valideChamp(edit);
}

void PanneauPrincipal::montre(const TextesChamps &champs)
{
    for (const auto &[champ, texte] : champs) {
        QWidget *controle = champsAffiches_.at(champ);
        if (auto *combo = qobject_cast<QComboBox *>(controle))
            montreTexte(combo, texte);
        else if (auto *edit = qobject_cast<QLineEdit *>(controle)) {
            edit->setText(texte);
            edit->setCursorPosition(0); // the start of a long path names it best
        } else if (auto *memo = qobject_cast<QPlainTextEdit *>(controle))
            memo->setPlainText(texte);
        else if (auto *label = qobject_cast<QLabel *>(controle)) {
            label->setText(texte);
            // Placed by hand, a label keeps its width: a longer text would be cut.
            label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
        }
    }
}

void PanneauPrincipal::remplitListe(ChampAffiche selecteur, const QStringList &entrees)
{
    auto *combo = qobject_cast<QComboBox *>(champsAffiches_.at(selecteur));
    combo->clear();
    combo->addItems(entrees);
}

void PanneauPrincipal::oublieHistorique(QLineEdit *edit)
{
    edit->setText(edit->text());
}

// Alt and a letter are the menus' keys: one no menu answers types nothing (a line edit would
// take it as text).
bool PanneauPrincipal::eventFilter(QObject *objet, QEvent *evenement)
{
    if (qobject_cast<QLineEdit *>(objet) && evenement->type() == QEvent::KeyPress) {
        const auto *cle = static_cast<QKeyEvent *>(evenement);
        if ((cle->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) == Qt::AltModifier &&
            !cle->text().isEmpty() && cle->text().front().isPrint())
            return true;
    }
    return QScrollArea::eventFilter(objet, evenement);
}

QString PanneauPrincipal::hauteurMire() const
{
    return EdtHauteurMire->text();
}

} // namespace talvex
