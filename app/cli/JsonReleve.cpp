/*
 * Writes a survey as JSON, either into a string or progressively into a file. Both forms of
 * JsonReleve go through EcritJsonReleve and differ only in the writer they set up, so the text is
 * the same. Each profile passes through CalculMesuresAffichees first, and its fields are then
 * written from that result.
 */
#include "JsonReleve.h"

#include "EcritureJson.h"
#include "format/DateTexte.h"
#include "geometry/MesuresAffichees.h"
#include "model/Parcours.h"

namespace talvex
{

namespace
{

// The list is indexed from 1 up to the index DernierPoint gives. When that is 0 the loop does not
// run and an empty array is written, so the key is still there.
void points(EcritureJson &json, const char *nom, const Tableau1<TPoint, CapaciteListe> &liste)
{
    json.cle(nom);
    json.debutTableau();
    const int dernier = DernierPoint(liste);
    for (int k = 1; k <= dernier; ++k)
        json.valeur(liste[k]);
    json.finTableau();
}

void parametres(EcritureJson &json, const MesuresAffichees &m)
{
    const TProfil &p = m.Profil;
    json.champ("NumeroFront", p.NumeroFront);
    json.champ("NumeroTrou", p.NumeroTrou);
    json.champ("Inclinaison", p.Inclinaison);
    json.champ("Recul", p.Recul);
    json.champ("LongueurForee", m.LongueurForee); // as the details show it
    json.champ("Espacement", p.Espacement);
    json.champ("AngleHorizontal", p.AngleHorizontal);
    json.champ("CoteReference", p.CoteReference);
    json.champ("Hauteurmire", p.Hauteurmire);
    json.champ("TeteTrou", p.TeteTrou);
}

void mesures(EcritureJson &json, const MesuresAffichees &m)
{
    json.champ("Banquette", m.Banquette);
    json.champ("HauteurFront", m.HauteurFront);
    json.champ("Surforation", m.Surforation);
    json.champ("Section", m.Section);
    json.champ("Volume", m.Volume);
}

// The profile and its measures as the profile details show them.
void profil(EcritureJson &json, int index, const TProfil &p)
{
    // Parameters and points are taken from m.Profil rather than from `p`, so that they belong with
    // the measures written after them.
    const MesuresAffichees m = CalculMesuresAffichees(p);
    json.debutObjet();
    json.champ("Index", index);
    parametres(json, m);
    points(json, "PointsFront", m.Profil.PointsFront);
    points(json, "PointsTrou", m.Profil.PointsTrou);
    mesures(json, m);
    json.finObjet();
}

// Room for the whole text: a point takes some 60 characters.
size_t TailleEstimee(int profils)
{
    // Two point lists per profile at 64 characters a point, 1024 for the other fields and 4096 for
    // the header. The cast comes first so that the product is computed in size_t rather than int.
    return 4096 + static_cast<size_t>(profils) * (2 * CapaciteListe * 64 + 1024);
}

void EcritJsonReleve(EcritureJson &json, const TReleve &releve, const FormatSettings &f)
{
    json.debutObjet();
    json.champ("NomReleve", releve.NomReleve);
    json.champ("Chantier", releve.Chantier);
    json.champ("Emplacement", releve.Emplacement);
    json.champ("Orientation", releve.Orientation);
    json.champ("Palier", releve.Palier);
    json.champ("Date", releve.Date);
    json.champ("DateTexte", DateToStr(releve.Date, f));
    json.cle("Profils");
    json.debutTableau();
    // Used as the last index as well as the count: profiles are read from 1 to this value, and
    // "Index" carries the same number.
    const int dernier = NombreProfilsParFront(releve);
    for (int i = 1; i <= dernier; ++i)
        profil(json, i, releve.ProfilTrous[i]);
    json.finTableau();
    json.finObjet();
}

} // namespace

std::string JsonReleve(const TReleve &releve, const FormatSettings &f)
{
    EcritureJson json(TailleEstimee(NombreProfilsParFront(releve)));
    EcritJsonReleve(json, releve, f);
    return json.termine();
}

void JsonReleve(const TReleve &releve, const FormatSettings &f, std::FILE *sortie)
{
    // The writer's default buffer of 65536 characters is flushed as it fills, so no size estimate
    // is needed.
    EcritureJson json(sortie);
    EcritJsonReleve(json, releve, f);
    // Must be called even though its empty result is dropped: it writes out what is left in the
    // buffer and reports a refused write.
    json.termine();
}

} // namespace talvex
