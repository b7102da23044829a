// talvex-cli's application: QtCore alone, the drawing subcommands running elsewhere.
#include "ApplicationCli.h"

namespace talvex
{

std::unique_ptr<QCoreApplication> ApplicationCli(int &argc, char *argv[])
{
    return std::make_unique<QCoreApplication>(argc, argv);
}

} // namespace talvex
