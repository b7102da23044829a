/*
 * Prints the pages of a survey file, either to a PDF or as recorded canvas operations on the
 * standard output. CommandePrint gathers the options into a Demande, and PagesDemandees turns it
 * into a callback that draws on a Page, taken from the view table or, failing that, from
 * PagesDuFront. Nothing is drawn until EcritPdf or EcritOperations runs that callback, so the
 * survey has to stay alive until then.
 */
#include "CommandePrint.h"

#include "ArgumentsCli.h"
#include "ContexteCli.h"
#include "FaceCli.h"
#include "ForagesCli.h"
#include "FormatsFichier.h"
#include "ParametresTirCli.h"
#include "RetardsCli.h"
#include "Vue3DCli.h"
#include "VueDemandee.h"
#include "canvas/RecordingCanvas.h"
#include "format/Arrondi.h"
#include "format/ErreurConversion.h"
#include "format/NombreTexte.h"
#include "print/PagePlanTir.h"
#include "print/PageQuatreProfils.h"
#include "print/PageSequenceTir.h"
#include "print/PageTableau.h"
#include "print/RapportTir.h"
#include "printjob/TravailImpression.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace talvex
{

namespace
{

// Filled in two steps: CommandePrint sets the page, front, parameters, file and format, then
// PagesDemandees adds the charge and the context, and only for the pages AvecCharge names.
struct Demande {
    QString page;
    int front = 0;
    ParametresTir parametres;
    ParametresCharge charge; // the plan's pages'
    ContexteTir contexte;    // the pages drawn from the tracks or the plan
    QString fichier;         // the survey file, named on the report
    FormatSettings format;
};

// The pages drawn from the charging plan, which read the whole context.
bool AvecCharge(const QString &page)
{
    // An entry of PagesDuFront whose callback reads d.contexte or d.charge must be named here as
    // well, or it would draw from default-constructed ones.
    return page == QStringLiteral("plan") || page == QStringLiteral("rapport") ||
           page == QStringLiteral("sequence");
}

int EntierOption(const ArgumentsCli &arguments, const QString &nom, int defaut)
{
    const QString texte = arguments.option(nom);
    return texte.isEmpty() ? defaut : StrToInt(texte);
}

using Pages = std::function<void(Page &)>;

// The pages of the front chosen that no view shows, each from what it reads.
const std::pair<const char *, Pages (*)(const TReleve &, const Demande &)> PagesDuFront[] = {
    {"tableau",
     [](const TReleve &releve, const Demande &d) -> Pages {
         // The survey is captured by reference and must outlive the callback, while the request is
         // copied, so later changes to the caller's Demande are not seen. The other entries do the
         // same.
         return [&releve, d](Page &page) { ImprimeTableau(page, releve, d.front, d.format); };
     }},
    {"profils",
     [](const TReleve &releve, const Demande &d) -> Pages {
         return [&releve, d](Page &page) {
             ImprimeProfilsFront(page, releve, d.front, d.parametres.banquettePrevueEffective(),
                                 d.format);
         };
     }},
    {"plan",
     [](const TReleve &releve, const Demande &d) -> Pages {
         return [&releve, d](Page &page) {
             // The plan is worked out when the page is drawn, not when the callback is made, so an
             // error in the calculation only shows up once the output has been started.
             ImprimePlanTir(page, releve, CalculPlanChargement(d.contexte, d.charge, d.front),
                            d.charge, d.format);
         };
     }},
    {"rapport",
     [](const TReleve &releve, const Demande &d) -> Pages {
         return [&releve, d](Page &page) {
             // The plan is derived from the same control lines the report receives, so its two
             // parts describe the same holes.
             const std::vector<LigneControle> controle =
                 ControleFront(d.contexte, d.front, ParametresControleDe(d.parametres));
             const PlanChargement plan = PlanDesLignes(releve, controle, d.charge);
             ImprimeRapportTir(page, {d.contexte, d.front, d.fichier, controle, plan}, d.format);
         };
     }},
    {"sequence",
     [](const TReleve &releve, const Demande &d) -> Pages {
         return [&releve, d](Page &page) {
             // s.front() needs at least one sequence. PagesDemandees has checked that the front
             // has a profile before it makes this callback.
             const std::vector<SequenceTir> s = SequencesDuReleve(d.contexte, d.charge, d.front);
             ImprimePageSequence(page, releve, d.front, s.front(), d.parametres, d.format);
         };
     }},
};

// Every page name, in the message that asks for one.
QString NomsPages()
{
    QStringList noms;
    for (const DescriptionVue &v : TableVues())
        noms << QString::fromLatin1(v.page);
    for (const auto &[nom, pages] : PagesDuFront)
        noms << QString::fromLatin1(nom);
    // The last name is taken off to be joined by "ou" instead of a comma, so the message ends with
    // "rapport ou sequence".
    const QString dernier = noms.takeLast();
    return QStringLiteral("%1 ou %2").arg(noms.join(QStringLiteral(", ")), dernier);
}

// The page of a row of the view table, as "Imprimer" prints it with that view shown.
PageVue PageDeVue(const DescriptionVue &description, const TReleve &releve, const Demande &d,
                  const ArgumentsCli &arguments)
{
    const std::unique_ptr<VueTir> vue = description.fabrique();
    const VueDemandee v =
        VueDemandeeCli(description, *vue, releve, d.front, d.parametres, arguments, d.format);
    // The view and its state end with this function while the page's callback runs later, so
    // page() must not return a callback that refers to either of them.
    PageVue page = vue->page(v.contexte, v.etat, d.format);
    if (!page.refus.isEmpty())
        throw ErreurConversion(page.refus);
    return page;
}

PageVue PagesDemandees(const TReleve &releve, Demande &d, const ArgumentsCli &arguments)
{
    // A row whose page name is empty does not count as a match, so the request goes on to
    // PagesDuFront.
    if (const DescriptionVue *vue = VueDeLaPage(d.page); vue && *vue->page)
        return PageDeVue(*vue, releve, d, arguments);
    // This has to come before page->second is called, because the callback copies d and would
    // otherwise keep an empty charge and context. The three flags ask for the tracks, the delays
    // and the faces.
    if (AvecCharge(d.page)) {
        d.charge = ParametresChargeCli(d.parametres);
        d.contexte = ContexteCli(arguments, releve, d.parametres, d.format, {true, true, true});
    }
    const auto page = std::find_if(std::begin(PagesDuFront), std::end(PagesDuFront),
                                   [&](const auto &p) { return d.page == QLatin1String(p.first); });
    if (page == std::end(PagesDuFront))
        throw ErreurConversion(QStringLiteral("page inconnue : %1 (%2)").arg(d.page, NomsPages()));
    if (PremierProfilDuFront(releve, d.front) == 0)
        throw ErreurConversion(MessageFrontSansProfil(d.front));
    return {page->second(releve, d), Orientation::Portrait, {}};
}

void EcritOperations(const std::function<void(Page &)> &pages, int dpi)
{
    // A resolution of zero or less would give a canvas without a usable size.
    if (dpi <= 0)
        throw ErreurConversion(QStringLiteral("résolution incorrecte : %1").arg(dpi));
    // At 600 dots per inch this is about 236.22 pixels per centimetre, which makes a canvas of
    // 4724 by 6780 pixels for 20 by 28.7 cm.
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
    // The printer is fully set up before the job starts, since QPrinter does not take such changes
    // once painting is under way.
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
                            << OptionsCamera() << OptionCouleurs3D() << OptionsFace(),
        1,
        DrapeauxParametres() << QStringLiteral("--ops") << DrapeauxForages() << DrapeauxSequence()
                             << DrapeauxFace());
    const bool operations = arguments.drapeau(QStringLiteral("--ops"));
    const QString pdf = arguments.option(QStringLiteral("--pdf"));
    // The two sides are equal when both outputs are asked for (true and true) or neither is (false
    // and false), so exactly one gets through.
    if (operations == !pdf.isEmpty())
        throw ErreurConversion(QStringLiteral("il faut --pdf FICHIER ou --ops"));
    Demande d;
    d.format = ReglagesFormat(arguments);
    d.page = arguments.option(QStringLiteral("--page"));
    auto releve = std::make_unique<TReleve>();
    ChargementReleve(FormatReleve::Releve, arguments.positionnels[0], *releve, d.format);
    // Without --front, the front of the first profile is printed. Profiles count from 1, which
    // lets PremierProfilDuFront return 0 for none.
    d.front =
        EntierOption(arguments, QStringLiteral("--front"), releve->ProfilTrous[1].NumeroFront);
    d.parametres = ParametresTirCli(arguments, d.format).parametres;
    d.fichier = arguments.positionnels[0];
    // An unknown page or a view's refusal throws here, before EcritPdf touches the output file.
    const PageVue pages = PagesDemandees(*releve, d, arguments);
    if (operations)
        EcritOperations(pages.imprime, EntierOption(arguments, QStringLiteral("--dpi"), 600));
    else
        EcritPdf(pages.imprime, pdf, pages.orientation);
    return 0;
}

} // namespace talvex
