// Writes the starting corpus of every fuzz target: <folder>/<target>/<name>.
#include "fuzz/fuzzseeds.h"
#include "fuzz/fuzzsupport.h"

#include <QDir>
#include <QFile>

#include <cstdio>

// Returns 2 for wrong usage and 1 at the first folder or file that cannot be written, leaving what
// was already written in place. The application has to exist before fuzzSeeds is called, because
// the builders make pixmaps. Existing files of the same name are truncated, so a second run
// refreshes the corpus, while files with other names stay.
int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    fuzzEnsureApplication();
    const QString root = QString::fromLocal8Bit(argv[1]);
    for (const QString &target : fuzzTargetNames()) {
        const QString folder = root + QLatin1Char('/') + target;
        if (!QDir().mkpath(folder)) {
            std::fprintf(stderr, "cannot make %s\n", qPrintable(folder));
            return 1;
        }
        const auto seeds = fuzzSeeds(target);
        for (const auto &seed : seeds) {
            QFile file(folder + QLatin1Char('/') + seed.first);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
                || file.write(seed.second) != seed.second.size()) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
                return 1;
            }
        }
        std::printf("%s: %d inputs\n", qPrintable(target), int(seeds.size()));
    }
    return 0;
}
