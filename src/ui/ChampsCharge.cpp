#include "ui/ChampsCharge.h"

namespace talvex
{

const std::vector<ChampCharge> &ChampsCharge()
{
    using P = ParametresTir;
    static const std::vector<ChampCharge> champs = {
        {"EdtDiametre", &P::diametre},
        {"EdtDensite", &P::densite},
        {"EdtBourrage", &P::bourrage},
        {"EdtDensiteRoche", &P::densiteRoche},
        {"EdtK", &P::k},
        {"EdtSecurite", &P::securite},
        {"EdtSeuil", &P::seuil},
    };
    return champs;
}

} // namespace talvex
