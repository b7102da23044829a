#pragma once

#include <QStringList>

namespace talvex
{

// talvex-cli face SCAN [--json] [--locale NAME]: what a scanned face's file holds, as read.
int CommandeFace(const QStringList &mots);

} // namespace talvex
