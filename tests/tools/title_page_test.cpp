// The title pages the builder draws: the same lesson gets the same picture in every run, so that a rebuild
// of unchanged sources keeps its files.
#include "content_builder/title_pages.h"

#include <QHashSeed>
#include <gtest/gtest.h>

namespace {

TEST(TitlePage, TheSameLessonDrawsTheSamePictureWhateverTheHashOrder) {
    const content::Lesson lesson{
        7, QStringLiteral("Ovoce"), QStringLiteral("Jablka, hrušky a švestky"), {}, {}};
    const QStringList collage{QStringLiteral("🍎"), QStringLiteral("🍐"), QStringLiteral("🍇"),
                              QStringLiteral("🍋")};
    const QImage first = content::drawTitlePage(lesson, collage);
    ASSERT_FALSE(first.isNull());
    // A new run of the builder hashes with another seed.
    QHashSeed::resetRandomGlobalSeed();
    EXPECT_EQ(content::drawTitlePage(lesson, collage), first);
    QHashSeed::setDeterministicGlobalSeed();
    EXPECT_EQ(content::drawTitlePage(lesson, collage), first);
    QHashSeed::resetRandomGlobalSeed();
}

} // namespace
