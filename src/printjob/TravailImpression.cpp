/*
 * Runs a print job and, when the output is a file, lets it replace the old one only once checked.
 * Both kinds of job go through Deroule, which prepares the printer, lends the caller a page to
 * draw on and reports how the job ended. For a file, the printer is pointed at a temporary path
 * for the drawing alone; the result is then checked, given its author if there is one, checked
 * again and put in place.
 */
#include "printjob/TravailImpression.h"

#include "files/CibleEcriture.h"
#include "files/EchecEcriture.h"
#include "files/RemplacementFichier.h"
#include "format/ErreurConversion.h"
#include "format/RaisonErreurFichier.h"
#include "format/RaisonSysteme.h"
#include "painter/PainterCanvas.h"
#include "printjob/DocumentPdfComplet.h"
#include "printjob/MetadonneesPdf.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>

#include <cerrno>
#include <sys/statvfs.h>

namespace talvex
{

namespace
{

// How a job ended when drawing did not throw; the two failures are kept apart because their
// messages differ.
enum class Fin { Terminee, NonCommencee, NonTerminee };

Fin Deroule(QPrinter &imprimante, const std::function<void(Page &)> &pages, Orientation premiere)
{
    SubstitutionArial();
    PrepareImprimante(imprimante, premiere);
    QPainter peintre;
    if (!peintre.begin(&imprimante))
        return Fin::NonCommencee;
    // The device's own resolution: the screen-resolution mode would report 96 dpi.
    const double pixelsParCm = imprimante.resolution() / 2.54;
    const QRect zone = imprimante.pageLayout().paintRectPixels(imprimante.resolution());
    PainterCanvas canvas(peintre, zone.width(), zone.height());
    // The scale is the same on both axes: at 1200 dpi, 1200 / 2.54 gives about 472.4 pixels per
    // centimetre.
    Page page(canvas, pixelsParCm, pixelsParCm);
    try {
        pages(page);
    } catch (...) {
        // Aborted before the painter ends, since ending it first would complete the job with the
        // pages drawn so far.
        imprimante.abort();
        peintre.end();
        throw;
    }
    // A failure may show only as the job closes, so the printer's state is read after end(), and
    // both must be good.
    const bool termine = peintre.end();
    const auto etat = imprimante.printerState();
    return termine && etat != QPrinter::Error && etat != QPrinter::Aborted ? Fin::Terminee
                                                                           : Fin::NonTerminee;
}

// The PDF output tells nothing of a failed write; a document found cut short on a disk
// with no room left was cut by it.
QString RaisonDocumentIncomplet(const QString &chemin)
{
    // The word struct is required: the function statvfs hides the type of the same name.
    struct statvfs disque {
    };
    // f_bavail counts the blocks open to ordinary users, so a disk whose remaining space is
    // reserved for root counts as full. The folder is queried, not the file.
    if (statvfs(QFile::encodeName(QFileInfo(chemin).path()).constData(), &disque) == 0 &&
        disque.f_bavail == 0)
        return RaisonSysteme(ENOSPC);
    return QStringLiteral("le document PDF produit est incomplet");
}

// The printer keeps the user's file name for the next job, whatever happens to this one.
class NomProvisoire
{
public:
    NomProvisoire(QPrinter &imprimante, const QString &provisoire)
        : imprimante_(imprimante), nom_(imprimante.outputFileName())
    {
        imprimante_.setOutputFileName(provisoire);
    }
    ~NomProvisoire() { imprimante_.setOutputFileName(nom_); }
    NomProvisoire(const NomProvisoire &) = delete;
    NomProvisoire &operator=(const NomProvisoire &) = delete;

private:
    QPrinter &imprimante_;
    QString nom_;
};

// Printing to a file writes the document beside it under a temporary name and puts it in
// place only when whole: a full disk, a failed page or a kill keeps the old file.
// The author in the document's information, after the document Qt wrote.
void AjouteAuteur(QFile &document, const QPrinter &imprimante, const QString &auteur)
{
    document.seek(0);
    const QByteArray complet =
        AvecMetadonnees(document.readAll(), {imprimante.docName(), auteur, imprimante.creator(),
                                             QDateTime::currentDateTimeUtc()});
    document.close();
    // The order matters: an empty result stops here before Truncate can wipe the file, and flush()
    // brings out a write error still held in the buffer.
    if (complet.isEmpty() || !document.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        document.write(complet) != complet.size() || !document.flush())
        EchecEcriture(imprimante.outputFileName(), RaisonErreurFichier(document));
    document.close();
    document.open(QIODevice::ReadOnly);
}

void ImprimeDansFichier(QPrinter &imprimante, const std::function<void(Page &)> &pages,
                        Orientation premiere, const QString &auteur)
{
    const QString fichier = imprimante.outputFileName();
    RemplacementFichier remplacement(fichier, CibleDe(fichier));
    const QString &provisoire = remplacement.cheminProvisoire();
    {
        // The inner block ends this guard's life before the author is added, so AjouteAuteur finds
        // the user's file name in the printer and puts that one in its message.
        const NomProvisoire nomProvisoire(imprimante, provisoire);
        const Fin fin = Deroule(imprimante, pages, premiere);
        if (fin == Fin::NonCommencee)
            EchecEcriture(fichier, QStringLiteral("l'impression n'a pas pu commencer"));
        if (fin == Fin::NonTerminee)
            EchecEcriture(fichier, QStringLiteral("l'impression n'a pas pu être terminée"));
    }
    QFile document(provisoire);
    if (!document.open(QIODevice::ReadOnly))
        EchecEcriture(fichier, RaisonErreurFichier(document));
    if (!DocumentPdfComplet(document))
        EchecEcriture(fichier, RaisonDocumentIncomplet(provisoire));
    if (!auteur.isEmpty()) {
        AjouteAuteur(document, imprimante, auteur);
        if (!DocumentPdfComplet(document))
            EchecEcriture(fichier, RaisonDocumentIncomplet(provisoire));
    }
    remplacement.valide();
}

} // namespace

void SubstitutionArial()
{
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

void PrepareImprimante(QPrinter &imprimante, Orientation orientation)
{
    imprimante.setPageOrientation(orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                                        : QPageLayout::Portrait);
    // Outside full-page mode the painter's origin is the corner of the printable area, which
    // Deroule's page size counts on.
    imprimante.setFullPage(false);
    const double m = MargeImpressionMm;
    imprimante.setPageMargins(QMarginsF(m, m, m, m), QPageLayout::Millimeter);
}

// A file name set on the printer selects the file path; otherwise `auteur` goes unused.
void ImprimeTravail(QPrinter &imprimante, const std::function<void(Page &)> &pages,
                    Orientation premiere, const QString &auteur)
{
    if (!imprimante.outputFileName().isEmpty())
        return ImprimeDansFichier(imprimante, pages, premiere, auteur);
    const Fin fin = Deroule(imprimante, pages, premiere);
    if (fin == Fin::NonCommencee)
        throw ErreurConversion(QStringLiteral("L'impression n'a pas pu commencer."));
    if (fin == Fin::NonTerminee)
        throw ErreurConversion(QStringLiteral("L'impression n'a pas pu être terminée."));
}

} // namespace talvex
