// The main of the fuzz targets in the ordinary build: feeds every file of the seed folders (or the files)
// named on the command line to the target once, as libFuzzer replays its seeds, so that the tests run each
// target over its seeds without a fuzzing engine. A folder that is missing or holds no file fails: seeds
// that are not found must not pass for seeds that were read.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

QStringList seedsIn(const QString& name) {
    const QFileInfo info(name);
    if (info.isFile())
        return {name};
    QStringList files;
    if (info.isDir())
        for (const QFileInfo& file : QDir(name).entryInfoList(QDir::Files, QDir::Name))
            files << file.filePath();
    return files;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SEED_FOLDER_OR_FILE...\n", argv[0]);
        return 2;
    }
    int fed = 0;
    for (int i = 1; i < argc; ++i) {
        const QStringList seeds = seedsIn(QFile::decodeName(argv[i]));
        if (seeds.isEmpty()) {
            std::fprintf(stderr, "no seeds in %s\n", argv[i]);
            return 1;
        }
        for (const QString& seed : seeds) {
            // Said before the input runs: a finding aborts, and the last name printed is its input.
            std::printf("%s\n", qPrintable(seed));
            std::fflush(stdout);
            QFile file(seed);
            const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            if (file.error() != QFileDevice::NoError) {
                std::fprintf(stderr, "cannot read %s: %s\n", qPrintable(seed),
                             qPrintable(file.errorString()));
                return 1;
            }
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                   static_cast<size_t>(bytes.size()));
            ++fed;
        }
    }
    std::printf("%d seeds read soundly\n", fed);
    return 0;
}
