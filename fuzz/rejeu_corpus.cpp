// A main for a fuzz target outside libFuzzer: every file named, or held by a folder named,
// goes through the target once, so that the normal and sanitizer builds compile the targets
// and replay their seed corpora as a test.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille);

namespace
{

bool Rejoue(const QString &chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(chemin));
        return false;
    }
    const QByteArray octets = fichier.readAll();
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(octets.constData()),
                           static_cast<size_t>(octets.size()));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    int rejoues = 0;
    for (int k = 1; k < argc; ++k) {
        const QString argument = QFile::decodeName(argv[k]);
        QStringList chemins{argument};
        if (QFileInfo(argument).isDir()) {
            chemins.clear();
            for (QDirIterator it(argument, QDir::Files); it.hasNext();)
                chemins << it.next();
        }
        for (const QString &chemin : chemins) {
            if (!Rejoue(chemin))
                return 1;
            ++rejoues;
        }
    }
    std::printf("%d inputs replayed\n", rejoues);
    return rejoues > 0 ? 0 : 1;
}
