/*
 * Keeps canvas calls as a list of operations that can be read as text or played again. Each
 * drawing method appends one entry; ligne() and the operation's rejoue() then read the same slots
 * of `valeurs`, so a change to what a method stores must be made in both switches. The order of
 * the entries matters, because pen and font settings act on the drawing calls that come after
 * them.
 */
#include "canvas/RecordingCanvas.h"

namespace talvex
{

namespace
{

using Type = OperationCanvas::Type;

QString Couleur6(int valeur)
{
    // The mask keeps the low 24 bits and the padding keeps leading zeros, so clRed (0x0000FF)
    // gives "0000FF" and not "FF".
    return QStringLiteral("%1")
        .arg(static_cast<uint>(valeur) & 0xFFFFFFu, 6, 16, QLatin1Char('0'))
        .toUpper();
}

// `nombre` is how many leading slots the call uses, at most 4, the size of the array; the unused
// ones stay out of the text.
QString Entiers(const std::array<int, 4> &v, int nombre)
{
    QStringList parts;
    for (int i = 0; i < nombre; ++i)
        parts << QString::number(v[static_cast<size_t>(i)]);
    return parts.join(QLatin1Char(' '));
}

// Each point brings its own leading space, so the result can follow the colour directly: (1, 2)
// and (3, 4) give " 1 2 3 4", and an empty list adds nothing.
QString Points(const std::vector<QPoint> &points)
{
    QString texte;
    for (const QPoint &p : points)
        texte += QStringLiteral(" %1 %2").arg(p.x()).arg(p.y());
    return texte;
}

QString Guillemets(const QString &texte)
{
    return QLatin1Char('"') + texte + QLatin1Char('"');
}

} // namespace

QString OperationCanvas::ligne() const
{
    // Without a default case, compilers that check enum switches can report a Type added to the
    // header but not handled here.
    switch (type) {
    case Type::MoveTo:
        return QStringLiteral("MoveTo ") + Entiers(valeurs, 2);
    case Type::LineTo:
        return QStringLiteral("LineTo ") + Entiers(valeurs, 2);
    case Type::TextOut:
        return QStringLiteral("TextOut ") + Entiers(valeurs, 2) + QLatin1Char(' ') +
               Guillemets(texte);
    case Type::Ellipse:
        return QStringLiteral("Ellipse ") + Entiers(valeurs, 4);
    case Type::FillRect:
        return QStringLiteral("FillRect ") + Entiers(valeurs, 4);
    case Type::Polygon:
        return QStringLiteral("Polygon ") + Couleur6(valeurs[0]) + Points(points);
    case Type::PenColor:
        return QStringLiteral("PenColor ") + Couleur6(valeurs[0]);
    case Type::PenWidth:
        return QStringLiteral("PenWidth ") + Entiers(valeurs, 1);
    case Type::PenStyle:
        return QStringLiteral("PenStyle ") + (static_cast<LineStyle>(valeurs[0]) == LineStyle::Dash
                                                  ? QStringLiteral("Dash")
                                                  : QStringLiteral("Solid"));
    case Type::FontColor:
        return QStringLiteral("FontColor ") + Couleur6(valeurs[0]);
    case Type::FontName:
        return QStringLiteral("FontName ") + Guillemets(texte);
    case Type::FontSize:
        return QStringLiteral("FontSize ") + Entiers(valeurs, 1);
    case Type::NewPage:
        return QStringLiteral("NewPage");
    case Type::PageOrientation:
        return valeurs[0] ? QStringLiteral("PageOrientation Landscape")
                          : QStringLiteral("PageOrientation Portrait");
    }
    // Reached only when `type` holds a value outside the enumeration.
    return {};
}

// Coordinates are passed on as recorded, whatever the size of the target; fitting them to another
// surface is left to the canvas given, such as a ScaledCanvas.
void OperationCanvas::rejoue(Canvas &cible) const
{
    const auto &v = valeurs;
    switch (type) {
    case Type::MoveTo:
        return cible.MoveTo(v[0], v[1]);
    case Type::LineTo:
        return cible.LineTo(v[0], v[1]);
    case Type::TextOut:
        return cible.TextOut(v[0], v[1], texte);
    case Type::Ellipse:
        return cible.Ellipse(v[0], v[1], v[2], v[3]);
    case Type::FillRect:
        return cible.FillRect(v[0], v[1], v[2], v[3]);
    case Type::Polygon:
        // The colour was stored as an int; casting it back to the unsigned type restores the same
        // value.
        return cible.Polygon(points, static_cast<Couleur>(v[0]));
    case Type::PenColor:
        return cible.PenColor(static_cast<Couleur>(v[0]));
    case Type::PenWidth:
        return cible.PenWidth(v[0]);
    case Type::PenStyle:
        return cible.PenStyle(static_cast<LineStyle>(v[0]));
    case Type::FontColor:
        return cible.FontColor(static_cast<Couleur>(v[0]));
    case Type::FontName:
        return cible.FontName(texte);
    case Type::FontSize:
        return cible.FontSize(v[0]);
    case Type::NewPage:
        return cible.NewPage();
    case Type::PageOrientation:
        return cible.PageOrientation(v[0] ? Orientation::Landscape : Orientation::Portrait);
    }
}

// Slots the caller leaves out are zero: MoveTo(10, 20) stores {10, 20, 0, 0}. The point list stays
// empty.
void RecordingCanvas::ajoute(Type type, std::array<int, 4> valeurs, const QString &texte)
{
    operations_.push_back(OperationCanvas{type, valeurs, texte, {}});
}

void RecordingCanvas::MoveTo(int x, int y)
{
    ajoute(Type::MoveTo, {x, y});
}
void RecordingCanvas::LineTo(int x, int y)
{
    ajoute(Type::LineTo, {x, y});
}
void RecordingCanvas::TextOut(int x, int y, const QString &texte)
{
    ajoute(Type::TextOut, {x, y}, texte);
}
void RecordingCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    ajoute(Type::Ellipse, {x1, y1, x2, y2});
}
void RecordingCanvas::FillRect(int x1, int y1, int x2, int y2)
{
    ajoute(Type::FillRect, {x1, y1, x2, y2});
}
void RecordingCanvas::Polygon(const std::vector<QPoint> &points, Couleur couleur)
{
    // Built without ajoute(), which has no parameter for points; the entry holds its own copy of
    // them, so the caller's vector may change afterwards.
    operations_.push_back(
        OperationCanvas{Type::Polygon, {static_cast<int>(couleur)}, QString(), points});
}
void RecordingCanvas::PenColor(Couleur couleur)
{
    ajoute(Type::PenColor, {static_cast<int>(couleur)});
}
void RecordingCanvas::PenWidth(int largeur)
{
    ajoute(Type::PenWidth, {largeur});
}
void RecordingCanvas::PenStyle(LineStyle style)
{
    ajoute(Type::PenStyle, {static_cast<int>(style)});
}
void RecordingCanvas::FontColor(Couleur couleur)
{
    ajoute(Type::FontColor, {static_cast<int>(couleur)});
}
void RecordingCanvas::FontName(const QString &nom)
{
    ajoute(Type::FontName, {}, nom);
}
void RecordingCanvas::FontSize(int points)
{
    ajoute(Type::FontSize, {points});
}
void RecordingCanvas::NewPage()
{
    ajoute(Type::NewPage, {});
}
void RecordingCanvas::PageOrientation(Orientation orientation)
{
    // Both readers test this slot for non-zero, so 1 must stay the landscape value.
    ajoute(Type::PageOrientation, {orientation == Orientation::Landscape ? 1 : 0});
}

QStringList RecordingCanvas::lignes() const
{
    QStringList resultat;
    for (const auto &operation : operations_)
        resultat << operation.ligne();
    return resultat;
}

QString RecordingCanvas::texte() const
{
    QString resultat;
    for (const auto &operation : operations_)
        resultat += operation.ligne() + QLatin1Char('\n');
    return resultat;
}

// The target must be another canvas: replaying into this one would append to `operations_` while
// the loop is walking it. The recording is left intact and can be replayed again.
void RecordingCanvas::rejoue(Canvas &cible) const
{
    for (const auto &operation : operations_)
        operation.rejoue(cible);
}

} // namespace talvex
