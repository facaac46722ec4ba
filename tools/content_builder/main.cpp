// The content builder: makes the delivered data.dat and recordings of the program folder from the text
// sources in data/ and the Debian packages named in data/README.md, and its pictures and game.dat. A build
// whose inputs were built before is copied from the cache. Usage: content_builder <data folder> <program
// folder> (content_builder --speak is one of its own recording workers.)
#include "content_builder/content_cache.h"
#include "content_builder/content_sources.h"
#include "content_builder/czech_words.h"
#include "content_builder/database_writer.h"
#include "content_builder/english_word_list.h"
#include "content_builder/espeak_engine.h"
#include "content_builder/example_sentences.h"
#include "content_builder/explanations.h"
#include "content_builder/extra_words.h"
#include "content_builder/freedict.h"
#include "content_builder/game_file.h"
#include "content_builder/level_lessons.h"
#include "content_builder/media_plan.h"
#include "content_builder/pictures.h"
#include "content_builder/program_stage.h"
#include "content_builder/recording_store.h"
#include "content_builder/title_pages.h"
#include "content_builder/transcriptions.h"
#include "content_builder/tsv_table.h"
#include "content_builder/wordnet.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

namespace {

using namespace content;

void say(const QString& text) {
    std::fprintf(stdout, "content_builder: %s\n", qPrintable(text));
    std::fflush(stdout);
}

// Builds everything into a new folder of the cache.
void build(const QString& dataFolder, const QString& folder, const RecordingStore& recordings) {
    QElapsedTimer step;
    step.start();
    Sources sources = loadSources(dataFolder);
    const WordNet wordNet;
    const CzechWords czech(contentCacheFolder());
    const FreeDict dictionary(wordNet.frequency(), czech);
    QStringList skipped;
    addExtraWords(sources, wordNet, dictionary, &skipped);
    if (!skipped.isEmpty())
        say(QStringLiteral("%1 slov rejstříku bez významu vynecháno: %2")
                .arg(skipped.size())
                .arg(skipped.mid(0, 20).join(QStringLiteral(", "))));
    addLevelLessons(sources);
    const int examples = addExampleSentences(sources, wordNet);
    const MediaPlan media = planMedia(sources);
    QStringList notGameWords;
    DeliveredContent content{sources, media, transcribeAll(sources), {},
                             englishWordList(sources.blocklist, &notGameWords), {}};
    say(QStringLiteral("%1 slov seznamů není pro hry: %2")
            .arg(notGameWords.size())
            .arg(notGameWords.join(QStringLiteral(", "))));
    content.explanations = chooseExplanations(sources, wordNet, dictionary);
    say(QStringLiteral(
            "%1 slov (%2 s vysvětlením), %3 tvarů, %4 vět (%5 z WordNetu), %6 lekcí, %7 anglických "
            "slov, za %8 s")
            .arg(sources.words.size())
            .arg(content.explanations.size())
            .arg(sources.forms.size())
            .arg(sources.sentences.size())
            .arg(examples)
            .arg(sources.lessons.size())
            .arg(content.englishWords.size())
            .arg(step.elapsed() / 1000.0, 0, 'f', 1));

    step.restart();
    std::vector<Recording> all;
    for (const MediaFile& f : media.files)
        all.push_back(f.recording);
    const int made = recordings.makeMissing(all);
    say(QStringLiteral("%1 nahrávek, %2 nově namluveno za %3 s")
            .arg(all.size())
            .arg(made)
            .arg(step.elapsed() / 1000.0, 0, 'f', 1));

    step.restart();
    const QString files = QDir(folder).filePath(kStagedFiles);
    content.pictures = writeWordPictures(sources, files);
    writeOtherPictures(files);
    writeTitlePages(sources, files);
    writeGameFile(sources, files);
    say(QStringLiteral("%1 obrázků slov, %2 titulních stran a game.dat se %3 skupinami za %4 s")
            .arg(content.pictures.size())
            .arg(sources.lessons.size())
            .arg(sources.gameGroups.size())
            .arg(step.elapsed() / 1000.0, 0, 'f', 1));

    step.restart();
    writeDatabase(QDir(folder).filePath(QStringLiteral("data.dat")), content);
    std::vector<std::pair<QString, QString>> list;
    for (const MediaFile& f : media.files)
        list.emplace_back(f.path, QFileInfo(recordings.pathOf(f.recording)).fileName());
    writeMediaList(folder, list);
    say(QStringLiteral("data.dat zapsán za %1 s").arg(step.elapsed() / 1000.0, 0, 'f', 1));
}

int run(const QString& dataFolder, const QString& programFolder) {
    QElapsedTimer timer;
    timer.start();
    QStringList inputs;
    for (const QFileInfo& source :
         QDir(dataFolder).entryInfoList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name))
        inputs << source.absoluteFilePath();
    inputs << englishWordListFiles() << WordNet::files() << FreeDict::files() << CzechWords::files()
           << pictureFontFiles()
           << QGuiApplication::applicationFilePath();
    const QString engine = EspeakEngine::version();
    const QString digest = inputDigest(inputs, {engine});

    const QDir cache(contentCacheFolder());
    const QString recordingFolder = cache.filePath(QStringLiteral("recordings"));
    const QString builtFolder = cache.filePath(QStringLiteral("builds/") + digest);
    const bool cached = QFileInfo::exists(builtFolder);
    if (!cached) {
        const QString partial =
            builtFolder + QStringLiteral(".part%1").arg(QGuiApplication::applicationPid());
        QDir(partial).removeRecursively();
        QDir().mkpath(partial);
        try {
            build(dataFolder, partial,
                  RecordingStore(recordingFolder, engine, QGuiApplication::applicationFilePath()));
        } catch (...) {
            QDir(partial).removeRecursively();
            throw;
        }
        if (!QDir().rename(partial, builtFolder) && !QFileInfo::exists(builtFolder))
            throw ContentError(QStringLiteral("nelze přejmenovat %1").arg(partial));
        QDir(partial).removeRecursively();
    }
    const qint64 size = stageBuild(builtFolder, recordingFolder, programFolder);
    pruneBuilds(cache.filePath(QStringLiteral("builds")), builtFolder);
    say(QStringLiteral("%1 za %2 s, obsah %3 MB (%4)")
            .arg(cached ? QStringLiteral("převzato z mezipaměti") : QStringLiteral("sestaveno"))
            .arg(timer.elapsed() / 1000.0, 0, 'f', 1)
            .arg(size / 1e6, 0, 'f', 1)
            .arg(builtFolder));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // The pictures are drawn without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], "--speak") == 0)
        return content::speakRecordings();
    if (argc != 3) {
        std::fprintf(stderr, "usage: content_builder <data folder> <program folder>\n");
        return 2;
    }
    try {
        return run(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "content_builder: %s\n", e.what());
        return 1;
    }
}
