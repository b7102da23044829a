#include "CommandePrint.h"

#include "ArgumentsCli.h"
#include "ContexteCli.h"
#include "FaceCli.h"
#include "ForagesCli.h"
#include "FormatsFichier.h"
#include "ParametresTirCli.h"
#include "ProfilDemande.h"
#include "RetardsCli.h"
#include "canvas/RecordingCanvas.h"
#include "format/Arrondi.h"
#include "format/ErreurConversion.h"
#include "format/NombreTexte.h"
#include "geometry/MesuresAffichees.h"
#include "print/PageCarte.h"
#include "print/PageDessus.h"
#include "print/PagePlanTir.h"
#include "print/PageProfil.h"
#include "print/PageQuatreProfils.h"
#include "print/PageSequenceTir.h"
#include "print/PageTableau.h"
#include "print/RapportTir.h"
#include "print/TrousDessus.h"
#include "printjob/TravailImpression.h"

#include <cstdio>
#include <functional>
#include <memory>

namespace talvex
{

namespace
{

struct Demande {
    QString page;
    int front = 0;
    TProfil *profil = nullptr; // the profile page's
    ParametresTir parametres;
    ParametresCharge charge; // the plan page's
    ContexteTir contexte;    // the pages drawn from the tracks or the plan'
    QString fichier;         // the survey file, named on the report
    FormatSettings format;
};

// The pages that need the charging plan's inputs, and those drawn from the hole tracks.
bool AvecCharge(const QString &page)
{
    return page == QStringLiteral("plan") || page == QStringLiteral("rapport") ||
           page == QStringLiteral("sequence");
}
bool AvecForages(const QString &page)
{
    return AvecCharge(page) || page == QStringLiteral("carte") ||
           page == QStringLiteral("profil") || page == QStringLiteral("dessus");
}

int EntierOption(const ArgumentsCli &arguments, const QString &nom, int defaut)
{
    const QString texte = arguments.option(nom);
    return texte.isEmpty() ? defaut : StrToInt(texte);
}

std::function<void(Page &)> Pages(TReleve &releve, const Demande &d)
{
    const double banquettePrevue = d.parametres.banquettePrevueEffective();
    if (d.page == QStringLiteral("profil"))
        return [&releve, d, banquettePrevue, m = CalculMesuresAffichees(*d.profil)](Page &page) {
            ImprimePageProfil(page, releve, m, banquettePrevue, d.format, d.contexte.forages());
        };
    const QStringList pagesDeFront = {QStringLiteral("dessus"),  QStringLiteral("tableau"),
                                      QStringLiteral("profils"), QStringLiteral("plan"),
                                      QStringLiteral("carte"),   QStringLiteral("rapport"),
                                      QStringLiteral("sequence")};
    if (!pagesDeFront.contains(d.page))
        throw ErreurConversion(QStringLiteral("page inconnue : %1 (profil, dessus, tableau, "
                                              "profils, plan, carte, rapport ou sequence)")
                                   .arg(d.page));
    if (PremierProfilDuFront(releve, d.front) == 0)
        throw ErreurConversion(MessageFrontSansProfil(d.front));
    if (d.page == QStringLiteral("sequence"))
        return [&releve, d](Page &page) {
            const std::vector<SequenceTir> s = SequencesDuReleve(d.contexte, d.charge, d.front);
            ImprimePageSequence(page, releve, d.front, s.front(), d.parametres, d.format);
        };
    if (d.page == QStringLiteral("dessus"))
        return [&releve, d](Page &page) {
            ImprimePageDessus(page, releve, d.front, d.format,
                              TrousDerriere(releve, d.front, d.parametres), d.contexte.forages());
        };
    if (d.page == QStringLiteral("tableau"))
        return [&releve, d](Page &page) { ImprimeTableau(page, releve, d.front, d.format); };
    if (d.page == QStringLiteral("plan"))
        return [&releve, d](Page &page) {
            ImprimePlanTir(page, releve, CalculPlanChargement(d.contexte, d.charge, d.front),
                           d.charge, d.format);
        };
    if (d.page == QStringLiteral("carte"))
        return [d](Page &page) {
            ImprimePageCarte(page, d.contexte, d.front, ParametresCarteDe(d.parametres), d.format);
        };
    if (d.page == QStringLiteral("rapport"))
        return [&releve, d](Page &page) {
            const std::vector<LigneControle> controle =
                ControleFront(d.contexte, d.front, ParametresControleDe(d.parametres));
            const PlanChargement plan = PlanDesLignes(releve, controle, d.charge);
            ImprimeRapportTir(page, {d.contexte, d.front, d.fichier, controle, plan}, d.format);
        };
    return [&releve, d, banquettePrevue](Page &page) {
        ImprimeProfilsFront(page, releve, d.front, banquettePrevue, d.format);
    };
}

void EcritOperations(const std::function<void(Page &)> &pages, int dpi)
{
    if (dpi <= 0)
        throw ErreurConversion(QStringLiteral("résolution incorrecte : %1").arg(dpi));
    const double pixelsParCm = dpi / 2.54;
    // An A4 sheet less its margins; the pages never read the size.
    RecordingCanvas canvas(Round(20 * pixelsParCm), Round(28.7 * pixelsParCm));
    Page page(canvas, pixelsParCm, pixelsParCm);
    pages(page);
    const QByteArray texte = canvas.texte().toUtf8();
    std::fwrite(texte.constData(), 1, static_cast<size_t>(texte.size()), stdout);
}

void EcritPdf(const std::function<void(Page &)> &pages, const QString &fichier,
              Orientation premiere)
{
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(fichier);
    imprimante.setPageSize(QPageSize(QPageSize::A4));
    ImprimeTravail(imprimante, pages, premiere);
}

} // namespace

int CommandePrint(const QStringList &mots)
{
    const ArgumentsCli arguments = LectureArguments(
        mots,
        OptionsParametres() << QStringLiteral("--page") << QStringLiteral("--front")
                            << QStringLiteral("--profil") << QStringLiteral("--pdf")
                            << QStringLiteral("--dpi") << QStringLiteral("--locale")
                            << QStringLiteral("--forages") << QStringLiteral("--sequence")
                            << OptionsFace(),
        1,
        DrapeauxParametres() << QStringLiteral("--ops") << DrapeauxForages() << DrapeauxSequence()
                             << DrapeauxFace());
    const bool operations = arguments.drapeau(QStringLiteral("--ops"));
    const QString pdf = arguments.option(QStringLiteral("--pdf"));
    if (operations == !pdf.isEmpty())
        throw ErreurConversion(QStringLiteral("il faut --pdf FICHIER ou --ops"));
    Demande d;
    d.format = ReglagesFormat(arguments);
    d.page = arguments.option(QStringLiteral("--page"));
    auto releve = std::make_unique<TReleve>();
    ChargementReleve(FormatReleve::Releve, arguments.positionnels[0], *releve, d.format);
    d.front =
        EntierOption(arguments, QStringLiteral("--front"), releve->ProfilTrous[1].NumeroFront);
    if (d.page == QStringLiteral("profil"))
        d.profil = &ProfilDemande(*releve, arguments);
    d.parametres = ParametresTirCli(arguments, d.format).parametres;
    if (AvecCharge(d.page))
        d.charge = ParametresChargeCli(d.parametres);
    if (AvecForages(d.page))
        d.contexte = ContexteCli(arguments, *releve, d.parametres, d.format, {true, true, true});
    d.fichier = arguments.positionnels[0];
    const auto pages = Pages(*releve, d);
    if (operations)
        EcritOperations(pages, EntierOption(arguments, QStringLiteral("--dpi"), 600));
    else
        EcritPdf(pages, pdf,
                 d.page == QStringLiteral("carte") ? Orientation::Landscape
                                                   : Orientation::Portrait);
    return 0;
}

} // namespace talvex
