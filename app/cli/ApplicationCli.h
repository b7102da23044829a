#pragma once

#include <QCoreApplication>
#include <memory>

namespace talvex
{

// The application object talvex-cli runs in. talvex-cli has QtCore alone;
// talvex-cli-dessin, which draws text into PNGs and PDFs, gives those a GUI application.
std::unique_ptr<QCoreApplication> ApplicationCli(int &argc, char *argv[]);

} // namespace talvex
