// The word query on the fixture: which words each filter and sort code gives, in order, for each user, at
// once and by parts;
// lesson loads with own memberships; the English and Czech searches, hostile texts in each; the base form
// of a search text.
#include "core/slova_popisu.h"
#include "support/hostile_texts.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/c_slovicko_kolekce.h"
#include "vocabulary/dotaz_slovicek.h"
#include "word_fixture.h"

#include <functional>
#include <set>

namespace {
using namespace testsupport::fixture;
using wordtest::WordFixture;

// Keeps the order of the collection, so comparing two results also compares their order. The index
// is int16_t like the count it runs up to.
std::vector<int64_t> idcka(const C_slovicko_kolekce& k) {
    std::vector<int64_t> ids;
    for (int16_t i = 0; i < k.Count(); ++i)
        ids.push_back(k.Item(i)->ID().toLongLong());
    return ids;
}

// Every word Petr sees (his own cat and "Dog" included, the vulgar word left out), by English word.
const std::vector<int64_t> kPetrVse{kCanine, kCat,   kDog,   kPetrsDog, kGo, kHope,
                                    kHorse,  kHound, kHouse, kMutt,     kOx, kPessimist,
                                    kPuppy,  kStop,  kStudy, kSugar,    kTea};
// The 17 words of kPetrVse without dog, stop and hope, which have answers. They stand in the order
// of the "by id" row below, because words that tie on their answers fall back to that order.
const std::vector<int64_t> kBezOdpovedi{kCat,   kHorse, kTea,   kSugar,  kHouse,     kGo, kStudy,
                                        kPuppy, kMutt,  kHound, kCanine, kPessimist, kOx, kPetrsDog};

// The first list is taken by value: the copy grows and is returned, and a shared constant passed
// in stays as it was.
std::vector<int64_t> spoj(std::vector<int64_t> a, const std::vector<int64_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One row of the table. For a row without a lesson, nastav runs twice, on two separate
// collections, so it must give the same setup each time and keep nothing from the first run.
struct PripadDotazu {
    const char* nazev;
    int16_t uzivatel;
    std::function<void(C_slovicko_kolekce&)> nastav;
    QString skupiny; // a lesson load when not empty
    std::vector<int64_t> ocekavane;
};

TEST_F(WordFixture, TheWordQueryGivesTheseWordsInThisOrder) {
    using K = C_slovicko_kolekce;
    // The code is captured by value because the returned function is called long after this one
    // has ended.
    auto radit = [](int32_t kod) { return [kod](K& k) { k.SetRaditPodle(kod); }; };
    // The expected lists are in result order. In the row with vulgar words, "damn" belongs right
    // after "cat", so the first two entries of kPetrVse are written out and the rest is taken from
    // the third on.
    const PripadDotazu pripady[] = {
        {"no filter", kPetr, [](K&) {}, {}, kPetrVse},
        {"no filter, Jana: shipped cat and Dog not hers",
         kJana,
         [](K&) {},
         {},
         {kCanine, kCat, kDog, kGo, kHope, kHorse, kHound, kHouse, kMutt, kOx, kPessimist, kPuppy, kStop,
          kStudy, kSugar, kTea}},
        {"vulgar words allowed",
         kPetr,
         [](K&) { Uzivatel().SetVlastnost(3, 0, false); },
         {},
         spoj({kCanine, kCat, kDamn}, {kPetrVse.begin() + 2, kPetrVse.end()})},
        {"only answered", kPetr, [](K& k) { k.SetPouzePouzita(true); }, {}, {kDog, kHope, kStop}},
        {"answered 7 or more days ago", kPetr, [](K& k) { k.SetFiltrDatumMensi(7); }, {}, {kDog, kStop}},
        {"answered in the last 5 days, own answers only",
         kPetr,
         [](K& k) { k.SetFiltrDatumVetsi(5); },
         {},
         {kHope}},
        {"answered 2 to 5 days ago",
         kPetr,
         [](K& k) {
             // The two bounds work together as a window: at least 2 and at most 5 days ago. Dog
             // and stop, answered 7 or more days ago, fall out at the far end and leave hope
             // alone.
             k.SetFiltrDatumMensi(2);
             k.SetFiltrDatumVetsi(5);
         },
         {},
         {kHope}},
        {"level exactly 2", kPetr, [](K& k) { k.SetUroven(2); }, {}, {kPuppy, kStop}},
        {"level about 2",
         kPetr,
         [](K& k) {
             // Match code 1 takes in neighbouring levels on both sides. Hope is found here though
             // the "2 or lower" row leaves it out, while study, the next word up in the "by level"
             // row, is already too far.
             k.SetUroven(2);
             k.SetUrovenOmezeni(1);
         },
         {},
         {kCat, kDog, kPetrsDog, kGo, kHope, kHorse, kHouse, kPuppy, kStop, kSugar, kTea}},
        {"level 6 or higher",
         kPetr,
         [](K& k) {
             // Match code 2 has no upper end, so it gives the last two words of the "by level"
             // row.
             k.SetUroven(6);
             k.SetUrovenOmezeni(2);
         },
         {},
         {kCanine, kPessimist}},
        {"level 2 or lower, above 0",
         kPetr,
         [](K& k) {
             // Match code 3 includes the level itself, since puppy and stop from the "exactly 2"
             // row are here. It also has a lower end: ox and mutt, the first two in the "by level"
             // row, stay out.
             k.SetUroven(2);
             k.SetUrovenOmezeni(3);
         },
         {},
         {kCat, kDog, kPetrsDog, kGo, kHorse, kHouse, kPuppy, kStop, kSugar, kTea}},
        {"unknown level match: no level condition",
         kPetr,
         [](K& k) {
             // A match code the query does not know drops the condition as a whole, so the level 3
             // set above it has no effect and all 17 words come back.
             k.SetUroven(3);
             k.SetUrovenOmezeni(9);
         },
         {},
         kPetrVse},
        {"verbs", kPetr, [](K& k) { k.SetFiltrSlovniDruh(5); }, {}, {kStop, kStudy}},
        {"no negative level",
         kPetr,
         [](K& k) { k.SetFiltrSpecial(true); },
         {},
         {kCanine, kCat, kDog, kPetrsDog, kGo, kHope, kHorse, kHound, kHouse, kMutt, kPessimist, kPuppy,
          kStop, kStudy, kSugar, kTea}},
        {"three letters", kPetr, [](K& k) { k.SetDelkaSlova(3); }, {}, {kCat, kDog, kPetrsDog, kTea}},
        {"with a recording", kPetr, [](K& k) { k.SetFiltrZvuk(true); }, {}, {kStop, kStudy}},
        {"with a picture", kPetr, [](K& k) { k.SetFiltrObrazek(true); }, {}, {kHope, kStudy}},
        {"id list",
         kPetr,
         [](K& k) { k.SetFiltrIdwIN(QStringLiteral("4, 1,x,22")); },
         {},
         {kDog, kStudy, kTea}},
        {"limit 20: all 17", kPetr, [](K& k) { k.SetLimit(20); }, {}, kPetrVse},
        {"limit 5", kPetr, [](K& k) { k.SetLimit(5); }, {}, {kCanine, kCat, kDog, kPetrsDog, kGo}},
        {"most wrong answers first", kPetr, radit(1), {}, spoj({kDog, kStop, kHope}, kBezOdpovedi)},
        {"code 2 orders as code 0", kPetr, radit(2), {}, kPetrVse},
        {"most answers first", kPetr, radit(3), {}, spoj({kStop, kDog, kHope}, kBezOdpovedi)},
        {"by level",
         kPetr,
         radit(4),
         {},
         {kOx, kMutt, kDog, kCat, kHorse, kTea, kSugar, kHouse, kGo, kPetrsDog, kStop, kPuppy, kHope, kStudy,
          kHound, kCanine, kPessimist}},
        {"never answered first, then by recent success",
         kPetr,
         radit(6),
         {},
         {kCat, kHorse, kTea, kSugar, kHouse, kGo, kStudy, kPuppy, kMutt, kHound, kCanine, kPessimist, kOx,
          kPetrsDog, kDog, kStop, kHope}},
        {"by length, then level weight (none first)",
         kPetr,
         radit(7),
         {},
         {kOx, kGo, kCat, kPetrsDog, kDog, kTea, kStop, kHope, kMutt, kHorse, kSugar, kHouse, kPuppy, kStudy,
          kHound, kCanine, kPessimist}},
        {"an unknown code: by id",
         kPetr,
         radit(99),
         {},
         {kDog, kCat, kHorse, kTea, kSugar, kHouse, kGo, kStop, kHope, kStudy, kPuppy, kMutt, kHound, kCanine,
          kPessimist, kOx, kPetrsDog}},
        {"animals: Petr took out the horse and added the house",
         kPetr,
         [](K&) {},
         QStringLiteral("100"),
         {kCat, kDog, kHouse}},
        {"animals for Jana", kJana, [](K&) {}, QStringLiteral("100"), {kCat, kDog, kHorse}},
        {"two lessons", kPetr, [](K&) {}, QStringLiteral("100,2050000000"), {kCat, kDog, kPetrsDog, kHouse}},
        {"a lesson and a search",
         kPetr,
         [](K& k) { k.SetFiltr(QStringLiteral("ho")); },
         QStringLiteral("100"),
         {kHouse}},
    };
    for (const PripadDotazu& p : pripady) {
        // The login comes before nastav because a row may change a setting of the logged-in user,
        // as the one with vulgar words does.
        prihlas(p.uzivatel);
        // A new collection for each row, so that no filter or sort code carries over from the row
        // before.
        C_slovicko_kolekce k;
        p.nastav(k);
        if (p.skupiny.isEmpty())
            k.NactiVse();
        else
            k.NactiSkupinu(p.skupiny);
        EXPECT_EQ(idcka(k), p.ocekavane) << p.nazev;
        // The reading by parts below goes through NactiZacatek, which takes no lesson, so lesson
        // rows end here.
        if (!p.skupiny.isEmpty())
            continue;
        // Read by parts of two, as a list reads it while it scrolls, the words come in the same order.
        C_slovicko_kolekce castmi;
        p.nastav(castmi);
        // For the row with limit 5 the parts hold 2, 2 and 1 words: the limit counts for the whole
        // reading and not for one part.
        castmi.NactiZacatek(2);
        // The call in the condition does the work: it appends the next part and returns false at
        // the end, so the body is empty.
        while (castmi.NactiDalsi(2)) {
        }
        EXPECT_EQ(idcka(castmi), p.ocekavane) << p.nazev << ", by parts";
        EXPECT_FALSE(castmi.MaDalsi()) << p.nazev;
    }
}

TEST_F(WordFixture, TheQueryFillsTheWordFromItsRow) {
    C_slovicko_kolekce k;
    // The ids are given out of order on purpose of the check: the words still come by English
    // word, so the indexes below are dog (1), house (6) and stop (20).
    k.SetFiltrIdwIN(QStringLiteral("1,20,6"));
    k.NactiVse();
    ASSERT_EQ(k.Count(), 3);
    const C_slovicko& dog = *k.Item(0);
    EXPECT_EQ(dog.Anglicky(), "dog");
    EXPECT_EQ(dog.Cesky(), "pes");
    EXPECT_EQ(dog.CountUsage(0), 2);
    EXPECT_EQ(dog.AVGUsage(0), 50);
    EXPECT_EQ(dog.LTM(0), 7);
    EXPECT_EQ(dog.PrumerPoslednichX(), 50);
    EXPECT_EQ(dog.Poznamka(), "");
    const C_slovicko& house = *k.Item(1);
    // House has no answers. The level of long-term memory then reads -1, while the count and the
    // day of first use read 0, so a caller cannot test all three for "none" in the same way.
    EXPECT_EQ(house.LTM(0), -1);
    EXPECT_EQ(house.CountUsage(0), 0);
    EXPECT_EQ(house.MinPouziti(), 0);
    const C_slovicko& stop = *k.Item(2);
    EXPECT_EQ(stop.AVGUsage(0), 67);
    EXPECT_EQ(stop.Uroven(), 2);
    EXPECT_EQ(stop.SlovniDruh(), 5);
    EXPECT_TRUE(stop.ObsahujeZvuk());
    // A picture name alone does not mean there is a picture. Stop carries "20.jpg" but its flag is
    // off, and the picture filter in the table above does not find it either.
    EXPECT_FALSE(stop.ObsahujeObrazek());
    EXPECT_EQ(stop.ObrazekStr(), "20.jpg");
    EXPECT_EQ(stop.MinPouziti(), kDnes - 10);
}

TEST_F(WordFixture, ANoteIconIsTakenOnlyWhenItNamesAnIcon) {
    // The pairs are the stored value and the icon expected from it. They test both sides of the
    // upper end, where 10 is kept and 11 becomes 0, and a negative number and a null also become
    // 0.
    const std::pair<platform::db::Value, int16_t> pripady[] = {{3, 3},  {0, 0},  {10, 10},
                                                               {11, 0}, {-2, 0}, {platform::db::Value(), 0}};
    for (const auto& [ico, ocekavana] : pripady) {
        // Clears the notes left by the fixture and by the previous pass, so that the word has
        // exactly one note when it is read.
        db().execute(QStringLiteral("DELETE FROM poznamky"));
        db().insertRow(QStringLiteral("poznamky"), {"idw", "user", "note", "ico"},
                       {kTea, kPetr, QStringLiteral("pozor"), ico});
        C_slovicko_kolekce k;
        k.SetFiltrIdwIN(QString::number(kTea));
        k.NactiVse();
        ASSERT_EQ(k.Count(), 1);
        EXPECT_EQ(k.Item(0)->PoznamkaIco(), ocekavana) << ico.toString().toStdString();
        // A rejected icon does not cost the user the note: its text is read in all six cases.
        EXPECT_EQ(k.Item(0)->Poznamka(), "pozor");
    }
}

TEST_F(WordFixture, RandomOrderIsTheSameForTheSameKeyAndAnotherForAnother) {
    auto nacti = [](double nahoda) {
        platform::FixedRandom r{{nahoda}};
        // The clock and messages in use are passed on, so only the random source changes. They are
        // read before the new set takes over, and the set ends before r, which it points to.
        platform::ScopedServices s{
            {.clock = &platform::clock(), .random = &r, .messages = &platform::messages()}};
        C_slovicko_kolekce k;
        // Sort code 5 is the random order; the number drawn from the source decides it.
        k.SetRaditPodle(5);
        k.NactiVse();
        return idcka(k);
    };
    const auto prvni = nacti(0.25);
    EXPECT_EQ(nacti(0.25), prvni);
    EXPECT_NE(nacti(0.75), prvni);
    // Sorted copies are compared to show that the shuffle neither loses a word nor gives one
    // twice.
    auto serazene = prvni;
    std::sort(serazene.begin(), serazene.end());
    auto vse = kPetrVse;
    std::sort(vse.begin(), vse.end());
    EXPECT_EQ(serazene, vse);
}

// The random order comes from the program's one source, never reseeded from the clock: two loads at the
// same instant still differ.
TEST_F(WordFixture, EveryRandomLoadDrawsANewOrderFromTheOneSource) {
    // Stops the time at the present moment, so a difference between the two loads cannot come from
    // the clock.
    platform::SetClock hodiny(platform::clock().now());
    // A seeded source moves on with each draw. The fixture's fixed value would not do here,
    // because equal draws give equal orders, as the test above shows. The fixed seed keeps the
    // result the same from run to run.
    platform::SeededRandom r(3);
    platform::ScopedServices s{{.clock = &hodiny, .random = &r, .messages = &platform::messages()}};
    auto nacti = [] {
        C_slovicko_kolekce k;
        k.SetRaditPodle(5);
        k.NactiVse();
        return idcka(k);
    };
    const auto prvni = nacti();
    EXPECT_NE(nacti(), prvni);
}

TEST_F(WordFixture, SearchesFindBaseFormsFormsAndWholeCzechMeanings) {
    struct Hledani {
        const char* text;
        bool cesky, presne;
        std::vector<int64_t> ocekavane;
    };
    // "hoping" is cut to "hop" and still finds hope, because a search that is not exact matches
    // the start of a word. "went" is found in both modes as an irregular form. "Dog" finds both
    // dogs, so case does not count. In Czech, pessimist comes up for "pes" only in the inexact
    // search, where the start of a word is enough.
    const Hledani pripady[] = {
        {"stopping", false, false, {kStop}},
        {"hoping", false, false, {kHope}},
        {"studies", false, false, {kStudy}},
        {"went", false, false, {kGo}},
        {"went", false, true, {kGo}},
        {"go", false, true, {kGo}},
        {"Dog", false, true, {kDog, kPetrsDog}},
        {"dog", false, false, {kDog, kPetrsDog}},
        {"ho", false, false, {kHope, kHorse, kHound, kHouse}},
        {"h*e", false, false, {kHope, kHorse, kHouse}},
        {"it's", false, false, {}},
        {"[a", false, false, {}},
        {"#", false, false, {}},
        {"pes", true, true, {kDog, kPetrsDog, kHound, kMutt, kPuppy}},
        {"pes", true, false, {kDog, kPetrsDog, kHound, kMutt, kPessimist, kPuppy}},
        {"hafan", true, false, {kMutt, kPuppy}},
        {"p?s", true, true, {kDog, kPetrsDog, kHound, kMutt, kPuppy}},
    };
    for (const Hledani& h : pripady) {
        C_slovicko_kolekce k;
        k.SetFiltr(QString::fromUtf8(h.text));
        k.SetFiltrCesky(h.cesky);
        k.SetFiltrPresne(h.presne);
        k.NactiVse();
        EXPECT_EQ(idcka(k), h.ocekavane) << h.text << (h.cesky ? " cz" : " en") << (h.presne ? " exact" : "");
    }
}

// Each hostile text is the English word and the whole Czech meaning of word A, the first meaning of B, a
// middle meaning of C, the last meaning of D, and an irregular form of E, whose meaning holds it inside a
// word; D has a form that begins with it. Every search that takes the user's text, under each shape of the
// statement (plain order, order by answers, order by recent success), finds exactly these, the text standing
// for itself; only "*" and "?" are wildcards. A text with an English ending also finds its base form (F) and
// that form with "e" (G).
TEST_F(WordFixture, EverySearchTakesHostileTextsLiterally) {
    QStringList texty = testsupport::hostileTexts();
    // The apostrophe is dropped and "ies" becomes "y", as with "it's" and "studies" in the last
    // test of this file. The percent sign and the underscore must survive as plain characters.
    const QString sKoncovkou = QStringLiteral("ob'%_ies"); // its base form is "ob%_y"
    texty << sKoncovkou;
    struct Slova {
        int64_t a, b, c, d, e;
    };
    std::vector<Slova> slova;
    std::set<int64_t> vsechna;
    QStringList mezi; // the ids of the hostile words: every search is held to them
    // Stores a shipped word (user 0) directly, past the saving code of C_slovicko. The words of
    // its meaning must therefore be written here as well: the Czech search looks in those, and
    // without them it would not find the row.
    auto slovo = [&](int64_t idw, const QString& anglicky, const QString& cesky) {
        db().insertRow(
            QStringLiteral("slovnik"),
            {"idw", "idw_puvodni", "user", "slovo", "popis", "obrazek", "zvuk", "obsahujeobrazek",
             "obsahujezvuk", "uroven", "ureven_norm", "druh", "nepravidelne", "forma", "anglictina"},
            {idw, 0, 0, anglicky, cesky, QString(), QString(), platform::db::Value::boolean(false),
             platform::db::Value::boolean(false), 1, 1, 1, platform::db::Value::boolean(false), 0, 0});
        core::zapisSlovaPopisu(db(), idw, 0, cesky);
        vsechna.insert(idw);
        mezi << QString::number(idw);
    };
    const QString jine = QStringLiteral("zz");
    for (int i = 0; i < texty.size(); ++i) {
        const QString& h = texty[i];
        // Five ids for each text in steps of ten, so they never overlap: text 2 has 5020 to 5024.
        const Slova w{5000 + 10 * i, 5001 + 10 * i, 5002 + 10 * i, 5003 + 10 * i, 5004 + 10 * i};
        slovo(w.a, h, h);
        slovo(w.b, jine, h + QStringLiteral(", jiné"));
        slovo(w.c, jine, QStringLiteral("jiné ") + h + QStringLiteral(", další"));
        slovo(w.d, jine, QStringLiteral("jiné ") + h);
        // With an "x" on both sides the text neither begins nor ends a word, so no literal Czech
        // search may find E. In English it is found through its form.
        slovo(w.e, jine, QStringLiteral("x") + h + QStringLiteral("x"));
        // E has exactly the text as a form and D has it with "ed" added. The exact English search
        // must tell them apart, and the search by start must give both.
        for (const auto& [idw, tvar] : {std::pair{w.e, h}, std::pair{w.d, h + QStringLiteral("ed")}})
            db().insertRow(QStringLiteral("ntvary"), {"idw", "tvar", "typ", "vyslovnost", "zvuk", "popis"},
                           {idw, tvar, 1, QString(), QString(), platform::db::Value()});
        slova.push_back(w);
    }
    // These two ids lie below 5000, away from the words made in the loop.
    const int64_t zakladni = 4000, zakladniE = 4001;
    slovo(zakladni, QStringLiteral("ob%_y"), jine);
    slovo(zakladniE, QStringLiteral("ob%_ye"), jine);

    // Under "?" as a whole Czech meaning: A to D of every text of one character.
    std::set<int64_t> jednoZnakove;
    for (int i = 0; i < texty.size(); ++i)
        if (texty[i].size() == 1)
            jednoZnakove.insert({slova[i].a, slova[i].b, slova[i].c, slova[i].d});

    for (int i = 0; i < texty.size(); ++i) {
        const QString& h = texty[i];
        const Slova& w = slova[i];
        const bool zastupny = testsupport::isProgramWildcard(h);
        std::set<int64_t> anglickeZacatky{w.a, w.d, w.e};
        if (h == sKoncovkou)
            anglickeZacatky.insert({zakladni, zakladniE});
        const std::set<int64_t> ceske{w.a, w.b, w.c, w.d};
        // The exact English row has no case for wildcards: there even "*" and "?" stand for
        // themselves. In the searches by start both give all the words, since any word here begins
        // with one character. In the exact Czech search they differ: "*" fits a meaning of any
        // length, "?" one of a single character.
        const struct {
            const char* nazev;
            bool cesky, presne;
            std::set<int64_t> ocekavane;
        } hledani[] = {
            {"English exact", false, true, {w.a, w.e}},
            {"English start", false, false, zastupny ? vsechna : anglickeZacatky},
            {"Czech exact", true, true, h == "*" ? vsechna : (h == "?" ? jednoZnakove : ceske)},
            {"Czech start or word start", true, false, zastupny ? vsechna : ceske},
        };
        for (const auto& m : hledani)
            for (int32_t radit : {0, 1, 6, 7}) {
                SCOPED_TRACE(std::string(m.nazev) + " " + std::to_string(radit) + " " +
                             h.left(20).toStdString());
                C_slovicko_kolekce k;
                k.SetFiltrIdwIN(mezi.join(u','));
                k.SetFiltr(h);
                k.SetFiltrCesky(m.cesky);
                k.SetFiltrPresne(m.presne);
                k.SetRaditPodle(radit);
                k.NactiVse();
                const std::vector<int64_t> nalezena = idcka(k);
                // Compared as sets because the order depends on the sort code, and here only the
                // choice of words matters.
                EXPECT_EQ(std::set<int64_t>(nalezena.begin(), nalezena.end()), m.ocekavane);
            }

        // Lists of ids keep only their whole numbers.
        C_slovicko_kolekce k;
        // The text follows a valid id, so the check shows two things: the bad entry adds no word,
        // and it does not spoil the good entry before it.
        k.SetFiltrIdwIN(QString::number(w.a) + u',' + h);
        k.NactiVse();
        EXPECT_EQ(idcka(k), std::vector<int64_t>{w.a}) << h.left(20).toStdString();
        C_slovicko_kolekce lekce;
        // The same rule for lesson lists: the result is that of the animals lesson alone, as in
        // the table of the first test.
        lekce.NactiSkupinu(QString::number(kAnimals) + u',' + h);
        EXPECT_EQ(idcka(lekce), (std::vector<int64_t>{kCat, kDog, kHouse})) << h.left(20).toStdString();
    }
}

TEST(ZakladniTvar, TakesOffEnglishEndings) {
    // A doubled consonant is reduced after the ending is cut, so "stopping" gives "stop". A lost
    // "e" is not put back: "making" gives "mak", and the search makes up for it by also trying the
    // form with "e". In "bus", "ring" and "bed" the last letters look like an ending but belong to
    // the word, so they stay.
    const std::pair<const char*, const char*> pripady[] = {
        {"studies", "study"},
        {"happily", "happy"},
        {"happiest", "happy"},
        {"stopping", "stop"},
        {"hoping", "hop"},
        {"running", "run"},
        {"walking", "walk"},
        {"making", "mak"},
        {"stopped", "stop"},
        {"walked", "walk"},
        {"boxes", "box"},
        {"quickly", "quick"},
        {"dogs", "dog"},
        {"dog", "dog"},
        {"bus", "bus"},
        {"it's", "its"},
        {"ring", "ring"},
        {"bed", "bed"},
        {"", ""},
    };
    for (const auto& [text, zaklad] : pripady)
        EXPECT_EQ(dotaz_slovicek::ZakladniTvar(QString::fromUtf8(text)), QString::fromUtf8(zaklad)) << text;
}

} // namespace
