#pragma once

namespace talvex
{

// Where the survey held came from.
enum class SourceReleve { Aucune, Transfert, FichierReleve, FichierVantrel };

// Where the survey held is in its life, where it came from and whether a survey file holds it,
// as one value: no mix of flags can say "loaded" and "free" at once.
enum class EtatDocument {
    Libre,           // nothing held: another survey may be opened or received
    TransfertOuvert, // the transfer window holds the place; the received text will be read
    ReleveChoisi,    // a survey file chosen, being read
    EchangeChoisi,   // an exchange file chosen, read at "Profil des trous"
    RecuModifie,     // read from received text; no survey file holds it
    RecuEcrit,       // read from received text, then written to a survey file
    ReleveModifie,   // read from a survey file that no longer holds it (a save failed)
    ReleveEcrit,     // read from a survey file, which holds it
    EchangeModifie,  // read from an exchange file; no survey file holds it
    EchangeEcrit,    // read from an exchange file, then written to a survey file
};

// Read from its source, marked written to a survey file or not.
constexpr EtatDocument EtatCharge(SourceReleve source, bool ecrit)
{
    switch (source) {
    case SourceReleve::Transfert:
        return ecrit ? EtatDocument::RecuEcrit : EtatDocument::RecuModifie;
    case SourceReleve::FichierReleve:
        return ecrit ? EtatDocument::ReleveEcrit : EtatDocument::ReleveModifie;
    case SourceReleve::FichierVantrel:
        return ecrit ? EtatDocument::EchangeEcrit : EtatDocument::EchangeModifie;
    case SourceReleve::Aucune:
        break;
    }
    return EtatDocument::Libre;
}

// The source the state names, chosen or read; none while free or waiting for a transfer.
constexpr SourceReleve SourceDe(EtatDocument etat)
{
    switch (etat) {
    case EtatDocument::RecuModifie:
    case EtatDocument::RecuEcrit:
        return SourceReleve::Transfert;
    case EtatDocument::ReleveChoisi:
    case EtatDocument::ReleveModifie:
    case EtatDocument::ReleveEcrit:
        return SourceReleve::FichierReleve;
    case EtatDocument::EchangeChoisi:
    case EtatDocument::EchangeModifie:
    case EtatDocument::EchangeEcrit:
        return SourceReleve::FichierVantrel;
    case EtatDocument::Libre:
    case EtatDocument::TransfertOuvert:
        break;
    }
    return SourceReleve::Aucune;
}

// The read states come last in the enum.
constexpr bool EstCharge(EtatDocument etat)
{
    return etat >= EtatDocument::RecuModifie;
}

// A survey file holds what the undo stack's clean state holds.
constexpr bool EstEcrit(EtatDocument etat)
{
    return etat == EtatDocument::RecuEcrit || etat == EtatDocument::ReleveEcrit ||
           etat == EtatDocument::EchangeEcrit;
}

} // namespace talvex
