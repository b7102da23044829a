// The smallest QtCore program, the yardstick of the command-line companion's whole run.
#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return 0;
}
