// The typing-error comparison: a table of expected texts and typed answers with the count and the tidied
// answer, and the bounded space scan with its "error p1" box.
#include "platform/message_box.h"
#include "platform/services.h"
#include "support/scripted_messages.h"
#include "vocabulary/preklepy.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using testsupport::ScriptedMessages;

struct Pripad {
    const char16_t* ocekavany;
    const char16_t* napsany;
    int preklepu;
    const char16_t* upraveny; // nullptr: the answer stays as typed
};

class SpocitejPreklepy : public ::testing::TestWithParam<Pripad> {
protected:
    ScriptedMessages m_zpravy;
    platform::ScopedServices m_sluzby{{.messages = &m_zpravy}};
};

TEST_P(SpocitejPreklepy, CountsAndTidies) {
    const Pripad& p = GetParam();
    QString odpoved = QString::fromUtf16(p.napsany);
    EXPECT_EQ(Preklepy::SpocitejPreklepy(QString::fromUtf16(p.ocekavany), odpoved), p.preklepu);
    EXPECT_EQ(odpoved.toStdString(), QString::fromUtf16(p.upraveny ? p.upraveny : p.napsany).toStdString());
    EXPECT_TRUE(m_zpravy.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Pripady, SpocitejPreklepy,
    ::testing::Values(
        Pripad{u"house", u"house", 0, nullptr}, Pripad{u"house", u"  house ", 0, u"house"},
        Pripad{u"ice cream", u"ice   cream", 0, u"ice cream"}, Pripad{u"house", u"hous", 1, nullptr},
        Pripad{u"house", u"housee", 1, nullptr}, Pripad{u"house", u"mouse", 1, nullptr},
        Pripad{u"house", u"hosue", 1, nullptr}, Pripad{u"house", u"huse", 1, nullptr},
        Pripad{u"house", u"houuse", 1, nullptr}, Pripad{u"house", u"House", 1, nullptr},
        Pripad{u"ab", u"ba", 1, nullptr}, Pripad{u"house", u"hxusx", 2, nullptr},
        Pripad{u"house", u"the house", 0, u"house"}, Pripad{u"the house", u"the house", 0, nullptr},
        Pripad{u"go", u"to go", 0, u"go"}, Pripad{u"apple", u"an apple", 0, u"apple"},
        Pripad{u"don't", u"don\u00B4t", 0, u"don't"},
        Pripad{u"students'", u"students\u00B4", 0, u"students'"}, Pripad{u"house", u"", 5, nullptr},
        // Each article is tried once, in the order "to ", "an ", "a ", "the ".
        Pripad{u"ball", u"to a ball", 0, u"ball"}, Pripad{u"house", u"the a house", 5, u"a house"},
        Pripad{u"to go", u"to go", 0, nullptr}, Pripad{u"go", u"To go", 3, nullptr},
        // Only spaces are tidied; a tab is a character like any other.
        Pripad{u"house", u"house\t", 1, nullptr},
        // A longer typed answer counts its extra characters through the difference of lengths.
        Pripad{u"cat", u"catalogue", 6, nullptr}, Pripad{u"", u"", 0, nullptr}, Pripad{u"", u"x", 1, nullptr},
        Pripad{u"čaj", u"caj", 1, nullptr}),
    // Names of their place in the table: the same in every build, where the texts' addresses are not.
    [](const ::testing::TestParamInfo<Pripad>& info) { return "Case" + std::to_string(info.index); });

class MezeryDlouheOdpovedi : public ::testing::Test {
protected:
    ScriptedMessages m_zpravy;
    platform::ScopedServices m_sluzby{{.messages = &m_zpravy}};
};

TEST_F(MezeryDlouheOdpovedi, ATrimmedAnswerOf101CharactersIsTidiedWithoutABox) {
    QString odpoved = QStringLiteral("  ") + QString(98, u'x') + QStringLiteral("  y ");
    Preklepy::SpocitejPreklepy(QStringLiteral("x"), odpoved);
    EXPECT_EQ(odpoved, QString(98, u'x') + QStringLiteral(" y"));
    EXPECT_TRUE(m_zpravy.shown().empty());
}

TEST_F(MezeryDlouheOdpovedi, A102CharacterAnswerShowsErrorP1OnceAndKeepsWhatWasTidied) {
    m_zpravy.answer(platform::MsgAnswer::Ok);
    const QString konec = QString(98, u'x') + QStringLiteral("  c");
    QString odpoved = QStringLiteral("a  b") + konec;
    const int preklepu = Preklepy::SpocitejPreklepy(QStringLiteral("a b") + konec, odpoved);
    ASSERT_EQ(m_zpravy.shown().size(), 1u);
    const platform::Message& zprava = m_zpravy.shown().front();
    EXPECT_EQ(zprava.text, QStringLiteral("error p1"));
    EXPECT_EQ(zprava.buttons, platform::MsgButtons::Ok);
    EXPECT_EQ(zprava.icon, platform::MsgIcon::None);
    EXPECT_TRUE(zprava.title.isEmpty());
    // The scan stopped before the run of spaces near the end; the comparison went on with the rest.
    EXPECT_EQ(odpoved, QStringLiteral("a b") + konec);
    EXPECT_EQ(preklepu, 0);
}

} // namespace
