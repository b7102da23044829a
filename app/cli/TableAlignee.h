#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace talvex
{

// Rows as aligned text for the terminal: the last column (a status, read as text)
// left-aligned, the figures before it right-aligned, two blanks between columns.
QString TableAlignee(const std::vector<QStringList> &lignes);

} // namespace talvex
