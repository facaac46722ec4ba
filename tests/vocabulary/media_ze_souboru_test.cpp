// The word model on the program's media folders: the present flags that saving and the media pass store,
// and a word's picture, recordings, spelling and its forms' recordings, found in the banks whatever the
// letter case on disk.
#include "core/c_filesystem.h"
#include "core/db_init.h"
#include "support/recording_sound.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/c_slovicko_kolekce.h"
#include "vocabulary/cdb_slovicko.h"
#include "vocabulary/media_ze_souboru.h"
#include "word_fixture.h"

#include <QDir>
#include <QFile>

namespace {
using namespace testsupport::fixture;

// The banks hold the picture of "stop" (20.jpg, 7 pixels wide, upper case on disk) and the British
// recording of "hope"; nothing of "study". The skin's placeholder is 1 pixel wide.
class MediaZeSouboruTest : public wordtest::WordFixture {
protected:
    void SetUp() override {
        WordFixture::SetUp();
        const QDir program(m_fixture.folder());
        program.mkpath(QStringLiteral("PicBank"));
        program.mkpath(QStringLiteral("SndBank"));
        QImage obrazek(7, 3, QImage::Format_RGB32);
        obrazek.fill(Qt::blue);
        ASSERT_TRUE(obrazek.save(program.filePath(QStringLiteral("PicBank/20.JPG")), "JPG"));
        program.mkpath(QStringLiteral("Skiny"));
        ASSERT_TRUE(QImage(1, 1, QImage::Format_RGB32)
                        .save(program.filePath(QStringLiteral("Skiny/err.gif")), "PNG"));
        QFile zvuk(program.filePath(QStringLiteral("SndBank/Hope.br.wav")));
        ASSERT_TRUE(zvuk.open(QIODevice::WriteOnly));
    }

    bool priznak(int idw, const char* sloupec) {
        return db()
            .scalar(QStringLiteral("SELECT %1 FROM slovnik WHERE idw = ? AND user = 0")
                        .arg(QString::fromLatin1(sloupec)),
                    {idw})
            .toBool();
    }

    testsupport::RecordingSound m_zvuk;
    platform::ScopedServices m_sezvukem{
        {.clock = &m_hodiny, .random = &m_nahoda, .messages = &m_zpravy, .sound = &m_zvuk}};
    C_fileSystem m_soubory;
    MediaZeSouboru m_media{m_soubory};
    ScopedMedia m_instalovana{m_media};
};

TEST_F(MediaZeSouboruTest, SavingAndTheMediaPassStoreWhatTheBanksHold) {
    DB_Init::Slovicko().SpravceSlovicek({});
    const struct {
        int idw;
        bool obrazek, zvuk;
    } pripady[] = {{kStop, true, false}, {kHope, false, true}, {kStudy, false, false}};
    for (const auto& p : pripady) {
        EXPECT_EQ(priznak(p.idw, "obsahujeobrazek"), p.obrazek) << p.idw;
        EXPECT_EQ(priznak(p.idw, "obsahujezvuk"), p.zvuk) << p.idw;
    }

    C_slovicko s;
    s.SetID(QString::number(kTea));
    s.SetObrazekStr(QStringLiteral("20.jpg"));
    s.SetZvukStr(QStringLiteral("hope"));
    s.Uloz();
    const platform::db::Params klic{kTea, kPetr};
    EXPECT_EQ(
        db().scalar(QStringLiteral("SELECT obsahujeobrazek FROM slovnik WHERE idw = ? AND user = ?"), klic)
            .toInt(),
        -1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT obsahujezvuk FROM slovnik WHERE idw = ? AND user = ?"), klic)
                  .toInt(),
              -1);
}

// The pass over all words asks through banks listed once; its answers are those of the single questions,
// whatever the letter case, for names the banks lack and for names that could leave the bank.
TEST_F(MediaZeSouboruTest, TheBanksListedOnceAnswerAsTheSingleQuestions) {
    const QDir program(m_fixture.folder());
    program.mkpath(QStringLiteral("PicBank/slozka.jpg"));
    QFile(program.filePath(QStringLiteral("PicBank/Dva.jpg"))).open(QIODevice::WriteOnly);
    QFile(program.filePath(QStringLiteral("PicBank/dva.JPG"))).open(QIODevice::WriteOnly);
    QFile(program.filePath(QStringLiteral("SndBank/Stop.WAV"))).open(QIODevice::WriteOnly);
    const auto banky = m_media.NactiBanky();
    const QStringList obrazky{"20.jpg", "20.JPG", "20.Jpg", "21.jpg", "slozka.jpg", "SLOZKA.JPG", "dva.jpg",
                              "DVA.JPG", "", ".", "..", "../PicBank/20.JPG", "a:b", "<none>", " "};
    for (const QString& nazev : obrazky)
        EXPECT_EQ(banky->ObsahujeObrazek(nazev), m_media.ObsahujeObrazek(nazev)) << nazev.toStdString();
    const QStringList zvuky{"hope", "HOPE", "Hope.br", "stop", "STOP", "study", "", ".", "..", "x/hope"};
    for (const QString& nazev : zvuky)
        EXPECT_EQ(banky->ObsahujeZvuk(nazev), m_media.ObsahujeZvuk(nazev)) << nazev.toStdString();
    EXPECT_TRUE(banky->ObsahujeObrazek(QStringLiteral("20.jpg")));
    EXPECT_TRUE(banky->ObsahujeZvuk(QStringLiteral("HOPE")));
    EXPECT_FALSE(banky->ObsahujeObrazek(QStringLiteral("slozka.jpg"))) << "a folder is no picture";
}

TEST_F(MediaZeSouboruTest, AWordShowsAndPlaysItsOwnFiles) {
    DB_Init::Slovicko().SpravceSlovicek({});
    C_slovicko_kolekce k;
    k.SetFiltrIdwIN(QStringLiteral("%1,%2").arg(kStop).arg(kHope));
    k.NactiVse();
    ASSERT_EQ(k.Count(), 2);
    C_slovicko& hope = *k.Item(0);
    C_slovicko& stop = *k.Item(1);
    EXPECT_EQ(stop.ZobrazObrazek().width(), 7);
    EXPECT_TRUE(hope.ZobrazObrazek().isNull()) << "no picture in the bank";
    // A new picture name makes the kept picture stale: a name the bank lacks gives the placeholder.
    stop.SetObrazekStr(QStringLiteral("chybi.jpg"));
    EXPECT_EQ(stop.ZobrazObrazek().width(), 1);

    // Petr prefers British recordings and spells with the British voice.
    hope.PrehrajZvuk();
    EXPECT_TRUE(hope.ObsahujeZvukBr());
    EXPECT_FALSE(hope.ObsahujeZvukAm());
    hope.PrehrajZvukBr();
    hope.PrehrajZvukAm();
    C_slovicko_tvary tvar;
    tvar.SetZvuk(QStringLiteral("hope.am.wav"));
    tvar.PrehrajZvuk();
    stop.PrehrajZvuk();
    EXPECT_EQ(m_zvuk.names(),
              (QStringList{"SndBank/Hope.br.wav", "SndBank/Hope.br.wav", "SndBank/Hope.br.wav"}));
    m_zvuk.clear();
    hope.Vyhlaskovat();
    EXPECT_EQ(m_zvuk.names(), (QStringList{"spelling.br/h.wav", "spelling.br/o.wav", "spelling.br/p.wav",
                                           "spelling.br/e.wav"}));
}

} // namespace
