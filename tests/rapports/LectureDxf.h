/*
 * Reads DXF text back into structures that tests can query, and reports malformed text as test
 * failures on the way. The constructor does the work in three passes: lines into pairs, pairs into
 * table entries and entities, then entities into polylines. The queries du, polylignesDu and
 * calques only filter what it stored. Since most checks are non-fatal, a test goes on with what
 * could be read.
 */
#pragma once

#include "geometry/Vecteur3.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace talvex
{

// What a DXF reader sees: pairs of lines, a group code then its value, read back into the
// sections, the table entries and the entities, with each polyline's vertices gathered.
struct EntiteDxf {
    QString type;
    // In file order, repeated codes included.
    std::vector<std::pair<int, QString>> groupes;

    // The first group with this code, or an empty string when there is none.
    QString valeur(int code) const
    {
        for (const auto &[c, v] : groupes)
            if (c == code)
                return v;
        return {};
    }
    // A missing or non-numeric group fails the test, naming the entity type and the code.
    double nombre(int code) const
    {
        bool ok = false;
        const double v = valeur(code).toDouble(&ok);
        EXPECT_TRUE(ok) << type.toStdString() << " " << code;
        return v;
    }
    // DXF spaces the axes of one point by 10: point(12) reads X from group 12, Y from 22 and Z
    // from 32.
    Vecteur3 point(int base) const { return {nombre(base), nombre(base + 10), nombre(base + 20)}; }
    QString calque() const { return valeur(8); }
};

struct PolyligneDxf {
    QString calque;
    std::vector<Vecteur3> sommets;
};

struct LectureDxf {
    QStringList sections;           // in file order
    std::vector<EntiteDxf> tables;  // every table entry (LTYPE, LAYER, STYLE)
    std::vector<EntiteDxf> entites; // ENTITIES, vertices and SEQEND included
    std::vector<PolyligneDxf> polylignes;
    // True only if EOF is the very last pair, so text after it leaves this false.
    bool finFichier = false;

    explicit LectureDxf(const QByteArray &octets)
    {
        const QList<QByteArray> lignes = octets.split('\n');
        std::vector<std::pair<int, QString>> paires;
        // After a final line end, split gives one more, empty element. Two lines make three
        // elements, and i + 1 < size leaves the third one out.
        for (qsizetype i = 0; i + 1 < lignes.size(); i += 2) {
            bool ok = false;
            // trimmed() removes the carriage return, and the spaces that may pad a code.
            const int code = lignes[i].trimmed().toInt(&ok);
            EXPECT_TRUE(ok) << "line " << i + 1 << ": " << lignes[i].toStdString();
            EXPECT_TRUE(lignes[i + 1].endsWith('\r')) << "line " << i + 2;
            paires.emplace_back(code, QString::fromLatin1(lignes[i + 1].chopped(1)));
        }
        QString section;
        // Points to the list being filled, not to its last entity, because push_back can move the
        // entities.
        std::vector<EntiteDxf> *cible = nullptr;
        for (size_t k = 0; k < paires.size(); ++k) {
            const auto &[code, valeur] = paires[k];
            // Code 0 starts something new; any other code belongs to the latest entity of the
            // current list. With no list, as in HEADER, the group is dropped.
            if (code != 0) {
                if (cible && !cible->empty())
                    cible->back().groupes.emplace_back(code, valeur);
                continue;
            }
            if (valeur == QStringLiteral("SECTION")) {
                // The section's name is in the next pair. ++k consumes it here, and at() throws if
                // the text stops before it.
                section = paires.at(++k).second;
                sections << section;
                cible = nullptr;
            } else if (valeur == QStringLiteral("ENDSEC")) {
                cible = nullptr;
            } else if (valeur == QStringLiteral("EOF")) {
                finFichier = k + 1 == paires.size();
            } else if (section == QStringLiteral("TABLES") && valeur != QStringLiteral("TABLE") &&
                       valeur != QStringLiteral("ENDTAB")) {
                tables.push_back({valeur, {}});
                cible = &tables;
            } else if (section == QStringLiteral("ENTITIES")) {
                entites.push_back({valeur, {}});
                cible = &entites;
            } else {
                // Reached by TABLE and ENDTAB too: without this reset, the groups of a table's own
                // header would be added to the last entry of the table before it.
                cible = nullptr;
            }
        }
        // Must wait for the end of the loop, as an entity's layer and coordinates come in pairs
        // after the one that creates it.
        rassemblePolylignes();
    }

    // An empty layer means any layer. The pointers lead into entites, so they must not outlive
    // this object.
    std::vector<const EntiteDxf *> du(const QString &type, const QString &calque = {}) const
    {
        std::vector<const EntiteDxf *> trouvees;
        for (const EntiteDxf &e : entites)
            if (e.type == type && (calque.isEmpty() || e.calque() == calque))
                trouvees.push_back(&e);
        return trouvees;
    }
    // Unlike du, an empty layer is not a wildcard here: the name must match exactly.
    std::vector<const PolyligneDxf *> polylignesDu(const QString &calque) const
    {
        std::vector<const PolyligneDxf *> trouvees;
        for (const PolyligneDxf &p : polylignes)
            if (p.calque == calque)
                trouvees.push_back(&p);
        return trouvees;
    }
    // Layer names, group 2, in the order of the table.
    QStringList calques() const
    {
        QStringList noms;
        for (const EntiteDxf &t : tables)
            if (t.type == QStringLiteral("LAYER"))
                noms << t.valeur(2);
        return noms;
    }

private:
    // A polyline is spread over several entities: POLYLINE opens it, VERTEX adds a point, SEQEND
    // closes it. courante is null outside that sequence, which is how stray or unclosed parts are
    // detected.
    void rassemblePolylignes()
    {
        PolyligneDxf *courante = nullptr;
        for (const EntiteDxf &e : entites) {
            if (e.type == QStringLiteral("POLYLINE")) {
                // Flag 8 in group 70 marks a polyline whose vertices have their own Z.
                EXPECT_EQ(e.valeur(70), QStringLiteral("8")) << "a 3-D polyline";
                polylignes.push_back({e.calque(), {}});
                courante = &polylignes.back();
            } else if (e.type == QStringLiteral("VERTEX")) {
                EXPECT_NE(courante, nullptr) << "a vertex outside a polyline";
                if (courante)
                    courante->sommets.push_back(e.point(10));
            } else if (e.type == QStringLiteral("SEQEND")) {
                EXPECT_NE(courante, nullptr) << "SEQEND outside a polyline";
                courante = nullptr;
            } else {
                EXPECT_EQ(courante, nullptr)
                    << "polyline not ended before " << e.type.toStdString();
            }
        }
        EXPECT_EQ(courante, nullptr) << "polyline not ended";
    }
};

} // namespace talvex
