/*
 * Fills the card from one C_slovicko and reacts to its buttons. The constructor builds all the
 * pages once, and Napln then copies the word's current data into them. It runs again after each
 * edit, so every filling step has to replace what the last one left. The row keys that naplnRadky
 * puts in the page list are the keys the pages were registered under, and a click passes its key
 * straight to ZobrazStranku. Apart from the note and its icon, nothing typed here goes back into
 * the word directly.
 */
#include "windows/lessons/frm_slovicko_karta.h"

#include "core/windows/dialog_okna.h"
#include "platform/drawing/vb_font.h"
#include "ui/controls/button_w.h"
#include "ui/controls/kolac.h"
#include "ui/controls/option_setting.h"
#include "ui/controls/stat_text.h"
#include "ui/controls/word_ico.h"
#include "ui/skin/c_skiny.h"
#include "vocabulary/c_slovicko.h"
#include "windows/testing/answer.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>

namespace windows {
namespace {

// Rows of forms stand 480 twips apart from a first one at 240, so with a height of 375 each leaves
// a gap of 105 before the next.
constexpr int kRadekTvaru = 480, kPrvniTvar = 240; // twips
// The order matters: entry k - 1 names memory kind k, the number Napln passes to CountUsage and
// AVGUsage. Kind 0 is the figure for the word as a whole, used in naplnStatistiku.
const QStringList kPameti = {QStringLiteral("zvuk"), QStringLiteral("pravopis"), QStringLiteral("význam"),
                             QStringLiteral("překlad"), QStringLiteral("nepravidelné tvary")};

QString cislo(int hodnota) {
    return QString::number(hodnota);
}

} // namespace

frmSlovickoKarta::frmSlovickoKarta(C_slovicko& slovicko, QWidget* parent)
    : QDialog(parent), m_slovicko(slovicko) {
    okna::pripravDialog(*this, QStringLiteral("Karta o slovíčku"), 8475, 4155, okna::Pozadi::Bile);
    // As wide as the page list above it, so that its caption fits on one line.
    m_cmdEditovat = okna::tlacitko(this, QStringLiteral("Editovat slovíčko"), 120, 3300, 2055);
    // The pages must exist before ZobrazStranku and Napln below, which use their controls without
    // a null check.
    vytvorStranky();
    // Made after the pages, so that it comes last in the Tab order and never takes the first focus.
    m_optionSetting = new controls::OptionSetting(this);
    okna::umisti(*m_optionSetting, 120, 120, 2055, 3015);
    m_optionSetting->LoadSetting();
    // The first page is chosen by key, as the list has no rows until Napln adds them.
    ZobrazStranku(QStringLiteral("info"));
    Napln();

    // The signals are connected after the first fill, so nothing that the set-up emits reaches
    // these handlers.
    connect(m_optionSetting, &controls::OptionSetting::Click, this, &frmSlovickoKarta::ZobrazStranku);
    connect(m_cmdEditovat, &controls::ButtonW::Click, this, &frmSlovickoKarta::editovat);
    connect(m_cmdPoznamkaSave, &controls::ButtonW::Click, this, &frmSlovickoKarta::ulozPoznamku);
    connect(m_lblAnglicky, &Answer::PlaySound, this, [this] { m_slovicko.PrehrajZvuk(); });
    connect(m_lblZvukVyslovnost, &Answer::PlaySound, this, [this] { m_slovicko.PrehrajZvuk(); });
    connect(m_lblZvukVyslovnost, &Answer::PlaySoundBr, this, [this] { m_slovicko.PrehrajZvukBr(); });
    connect(m_lblZvukVyslovnost, &Answer::PlaySoundAm, this, [this] { m_slovicko.PrehrajZvukAm(); });
}

void frmSlovickoKarta::ZobrazStranku(const QString& Idstr) {
    m_stranky.zobraz(Idstr);
}

QString frmSlovickoKarta::viditelnaStranka() const {
    return m_stranky.viditelna();
}

// Runs at start and after every edit. Lists are cleared before they are filled, otherwise a second
// run would add each entry twice.
void frmSlovickoKarta::Napln() {
    C_slovicko& s = m_slovicko;
    setWindowTitle(QStringLiteral("Karta o slovíčku: ") + s.Anglicky());
    // Both reads come before naplnRadky, which asks PreklepyPocet(0) whether to offer the page of
    // wrong forms, and before the figures are written further down.
    s.NactiStatistiku();
    s.NactiPreklepy();
    naplnRadky();

    // The upper line shows the English text alone. Its pronunciation is set but switched off,
    // because the line below shows it next to the recordings.
    m_lblAnglicky->setFontSize(14);
    m_lblAnglicky->setZobrazText(false);
    m_lblAnglicky->setZobrazVyslovnost(false);
    m_lblAnglicky->setZobrazOdpoved(true);
    m_lblAnglicky->setZobrazZvuk(false);
    m_lblAnglicky->setOdpoved(s.Anglicky());
    m_lblAnglicky->setVyslovnost(s.Vyslovnost());

    m_lblZvukVyslovnost->setZobrazText(false);
    m_lblZvukVyslovnost->setOdpoved(QString());
    m_lblZvukVyslovnost->setZobrazVyslovnost(true);
    if (s.ObsahujeZvuk())
        m_lblZvukVyslovnost->setZobrazZvuk(true);
    else
        m_lblZvukVyslovnost->setZobrazOdpoved(false);
    m_lblZvukVyslovnost->setZobrazZvukAm(s.ObsahujeZvukAm());
    m_lblZvukVyslovnost->setZobrazZvukBr(s.ObsahujeZvukBr());
    m_lblZvukVyslovnost->setVyslovnost(s.Vyslovnost());

    // The two parts are joined with nothing between them, so any space has to come from the second
    // one.
    m_lblCesky->setText(s.Cesky() + s.FormaAnglictinaCZ());
    m_lblVysvetleni->setText(s.Vysvetleni());
    okna::ukazObrazek(*m_img, s.ZobrazObrazek());
    // Without a skin the level picture gets an empty image instead of a call through a null
    // pointer.
    const C_Skiny* skin = Skiny();
    okna::ukazObrazek(*m_imgUroven, skin ? skin->Uroven(s.Uroven()) : QImage());

    naplnStatistiku();

    m_lstPreklepy->CLS();
    m_lstPreklepy->AddItem(controls::StatText::Nadpis, QString(), QString());
    // The wrong forms fill the slots from 0 up, and the first count of 0 ends the list. The index
    // is tested before the slot is read, so a full table stops at kPocetPreklepu.
    for (int16_t i = 0; i < C_slovicko::kPocetPreklepu && s.PreklepyPocet(i) != 0; ++i)
        m_lstPreklepy->AddItem(controls::StatText::Polozka, s.PreklepyStr(i) + QStringLiteral(": "),
                               cislo(s.PreklepyPocet(i)) + QStringLiteral("x"));
    m_lstPreklepy->Zobraz();

    m_lstPameti->CLS();
    m_lstPameti->AddItem(controls::StatText::Nadpis, QString(), QString());
    // Kinds count from 1 and the names from 0: k = 3 reads "význam" and gives a line such as
    // "význam: 4x 75%".
    for (int k = 1; k <= kPameti.size(); ++k)
        m_lstPameti->AddItem(controls::StatText::Polozka, kPameti[k - 1] + QStringLiteral(": "),
                             cislo(s.CountUsage(k)) + QStringLiteral("x ") + cislo(s.AVGUsage(k)) +
                                 QStringLiteral("%"));
    m_lstPameti->Zobraz();

    m_txtPoznamka->setPlainText(s.Poznamka());
    m_wordIco->setIco(s.PoznamkaIco());

    m_vety->clear();
    for (int16_t i = 0; i < s.PrikladovaVetaPocet(); ++i)
        m_vety->addItem(s.PrikladovaVeta(i)->Veta());
    naplnTvary();
}

// Offers "tvary", "vety" and "preklepy" only when the word has something to show there; the other
// four rows are always present. Their order here is their order on screen.
void frmSlovickoKarta::naplnRadky() {
    C_slovicko& s = m_slovicko;
    m_radky = {QStringLiteral("info")};
    if (s.NepravidelnyTvarPocet() > 0)
        m_radky << QStringLiteral("tvary");
    if (s.PrikladovaVetaPocet() > 0)
        m_radky << QStringLiteral("vety");
    m_radky << QStringLiteral("stat") << QStringLiteral("pameti");
    if (s.PreklepyPocet(0) != 0)
        m_radky << QStringLiteral("preklepy");
    m_radky << QStringLiteral("note");
    // A new key needs a caption here as well as a page registered under it: value() returns an
    // empty string for a key it does not find.
    static const QHash<QString, QString> texty = {
        {QStringLiteral("info"), QStringLiteral("Slovíčko")},
        {QStringLiteral("tvary"), QStringLiteral("Nepravidelné tvary")},
        {QStringLiteral("vety"), QStringLiteral("Příkladové věty")},
        {QStringLiteral("stat"), QStringLiteral("Statistika")},
        {QStringLiteral("pameti"), QStringLiteral("Paměti")},
        {QStringLiteral("preklepy"), QStringLiteral("Špatné tvary")},
        {QStringLiteral("note"), QStringLiteral("Poznámky")}};
    m_optionSetting->clear();
    for (const QString& radek : m_radky)
        m_optionSetting->AddItem(radek, texty.value(radek));
    m_optionSetting->Refresh();
}

void frmSlovickoKarta::naplnStatistiku() {
    C_slovicko& s = m_slovicko;
    // Kind 0 covers all the answers, whichever memory they trained.
    const int uspesnost = s.AVGUsage(0);
    m_lblStatPocet->setText(cislo(s.CountUsage(0)));
    m_lblStatUspesnost->setText(cislo(uspesnost) + QStringLiteral("%"));
    // A word never answered has no failure to show: its pie stays empty.
    if (s.CountUsage(0) == 0) {
        m_kolac->CLS();
        return;
    }
    m_kolac->setCelkem(QStringLiteral("100"));
    m_kolac->setDobre(cislo(uspesnost));
    // The pie is given its shares as percentages in text: a success of 75 gives "75" right and
    // "25" wrong out of "100".
    m_kolac->setSpatne(cislo(100 - uspesnost));
    m_kolac->Nakresli();
}

// Rows are kept and reused between fills, and new ones are made only when the word has more forms
// than before. With no form there is nothing to lay out, and naplnRadky offers no row for the
// page.
void frmSlovickoKarta::naplnTvary() {
    C_slovicko& s = m_slovicko;
    if (s.NepravidelnyTvarPocet() == 0)
        return;
    // Every row is hidden first and only those in use are shown again: after going from three
    // forms to two, the third row stays hidden.
    for (Answer* radek : m_tvary)
        radek->hide();
    for (int16_t i = 0; i < s.NepravidelnyTvarPocet(); ++i) {
        if (i >= m_tvary.size()) {
            auto* radek = new Answer(m_tvaryPlocha);
            okna::umisti(*radek, 120, kPrvniTvar + kRadekTvaru * i, 5175, 375);
            // Connected once, when the row is made, so reuse does not make one click play twice.
            // The lambda keeps the index and not the form's pointer, so after an edit it looks up
            // the form that is at that index now.
            connect(radek, &Answer::PlaySound, this, [this, i] {
                if (C_slovicko_tvary* t = m_slovicko.NepravidelnyTvar(i))
                    t->PrehrajZvuk();
            });
            m_tvary.append(radek);
        }
        Answer* radek = m_tvary[i];
        const C_slovicko_tvary* t = s.NepravidelnyTvar(i);
        radek->setZobrazOdpoved(true);
        radek->setZobrazText(false);
        radek->setZobrazVyslovnost(true);
        radek->setZobrazZvuk(true);
        radek->setOdpoved(t->Tvar());
        radek->setVyslovnost(t->Vyslovnost());
        radek->show();
    }
    // The area's height decides how far the page scrolls: three forms give 240 + 3 * 480 = 1680
    // twips.
    okna::umisti(*m_tvaryPlocha, 0, 0, 5700, kPrvniTvar + kRadekTvaru * s.NepravidelnyTvarPocet());
}

void frmSlovickoKarta::ulozPoznamku() {
    // The old note and icon are taken before the setters overwrite them, so that a failed store
    // can put both back.
    const QString poznamka = m_slovicko.Poznamka();
    const int16_t ikona = m_slovicko.PoznamkaIco();
    m_slovicko.SetPoznamka(m_txtPoznamka->toPlainText());
    m_slovicko.SetPoznamkaIco(m_wordIco->Ico());
    // A note that could not be stored stays in the box; the word keeps its stored one.
    if (!m_slovicko.UlozNote()) {
        m_slovicko.SetPoznamka(poznamka);
        m_slovicko.SetPoznamkaIco(ikona);
    }
}

void frmSlovickoKarta::editovat() {
    // The refill relies on Edituj returning only once the editor has closed. It runs whether or
    // not anything was changed.
    m_slovicko.Edituj();
    Napln();
}

} // namespace windows
