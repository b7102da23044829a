#pragma once

#include <QWidget>

#include <any>
#include <functional>
#include <optional>

class QProgressBar;
class QPushButton;
class QTimer;

namespace talvex
{

class CalculPartage;

// Where a window waits for figures made in the background: it asks them of the document's
// shared computation, shows them as soon as they are made, and meanwhile, after half a second,
// a progress bar with "Annuler". The window answers all along.
class AttenteCalcul : public QWidget
{
    Q_OBJECT
public:
    enum class SansFigures { EnCours, Annule, Echec };
    using Montre = std::function<void(const std::any &figures)>;
    using Attend = std::function<void(SansFigures)>;

    AttenteCalcul(CalculPartage &calcul, Montre montre, Attend attend, QWidget *parent);

    // The figures of `cle`, shown by `montre` now or once made; `attend` meanwhile.
    void demande(int cle);
    // The window hidden or showing other figures: nothing more is shown of what was asked.
    void oublie();

    // What the window says without figures: its own words while they are made or once stopped,
    // the error's message when the computation failed.
    QString texte(SansFigures etat, const QString &enCours, const QString &annule) const;

    // What the progress bar and the button are shown after.
    static constexpr int DelaiMs = 500;

private:
    void pret(int cle);
    void arrete(int cle);
    void finit();
    void montre(const std::any &figures);

    CalculPartage &calcul_;
    Montre montre_;
    Attend attend_;
    QProgressBar *barre_ = nullptr;
    QPushButton *annuler_ = nullptr;
    QTimer *delai_ = nullptr;
    std::optional<int> cle_; // asked and not yet shown
    QString echec_;          // the message of the last computation that failed
};

} // namespace talvex
