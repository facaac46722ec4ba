#include "windows/lessons/frm_vyber_skupiny_detail.h"

#include "core/c_filesystem.h"
#include "core/c_user.h"
#include "core/main_hlavni.h"
#include "core/windows/dialog_okna.h"
#include "learning/c_skupina.h"
#include "platform/numerics.h"
#include "ui/controls/button_w.h"
#include "ui/controls/link_buttons.h"
#include "ui/skin/c_skupina_skiny.h"
#include "windows/lessons/frm_vyber_skupiny.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <functional>

namespace windows {
namespace {

// The system colour of button text, as the layout table gives it.
constexpr uint32_t kBarvaTextuTlacitka = 0x80000012;

// A centred, transparent label in bold Arial over the title picture, wrapped at its width. A lesson's name
// or description may hold "<" or "&" (an imported file's too): shown as they are, never read as markup.
QLabel* textNaObrazku(QWidget* rodic) {
    auto* l = new QLabel(rodic);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setWordWrap(true);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setFont(okna::pismo(8.25, true));
    return l;
}

void umistiText(QLabel& l, const QString& text, double vlevo, double nahore, double sirka, double vyska,
                int16_t velikost, uint32_t barva) {
    l.setText(text);
    okna::umisti(l, static_cast<int>(vlevo), static_cast<int>(nahore), static_cast<int>(sirka),
                 static_cast<int>(vyska));
    l.setFont(okna::pismo(velikost, true));
    QPalette paleta = l.palette();
    paleta.setColor(QPalette::WindowText, barvaRozvrzeni(barva));
    l.setPalette(paleta);
    l.show();
}

} // namespace

QColor barvaRozvrzeni(uint32_t barva) {
    if (barva == kBarvaTextuTlacitka)
        return QApplication::palette().color(QPalette::ButtonText);
    return platform::colorFromBgr(barva);
}

// The title picture (picTitPage): drawn from its top-left corner, and a click anywhere on it.
class DetailLekce::TitulniStrana : public QWidget {
public:
    TitulniStrana(QWidget* rodic, std::function<void()> klik) : QWidget(rodic), m_klik(std::move(klik)) {}

    void setObrazek(const QImage& obrazek) {
        m_obrazek = obrazek;
        update();
    }
    const QImage& obrazek() const { return m_obrazek; }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, m_obrazek); }
    // A press on the texts over the picture comes here too, so their release does.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_klik();
    }

private:
    std::function<void()> m_klik;
    QImage m_obrazek;
};

DetailLekce::DetailLekce(QWidget* parent) : SurfaceWidget(parent) {
    setObjectName(QStringLiteral("PicTitlePage"));
    auto* label1 = okna::popisek(this, QStringLiteral("Vybraná lekce:"), 0, 0, 2535, 375, 15.75);
    label1->setObjectName(QStringLiteral("Label1"));
    m_picTitPage = new TitulniStrana(this, [this] { Q_EMIT ZobrazitLekci(); });
    okna::umisti(*m_picTitPage, 0, 360, 4900, 4550);
    m_lessonName = textNaObrazku(m_picTitPage);
    m_lblLessonDesc = textNaObrazku(m_picTitPage);
    m_lblSkupinaInfo = okna::popisek(this, QString(), 0, 4920, kSirka, 255, 8.25);
    m_lblSkupinaInfo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_cmdZobrazit = okna::tlacitko(this, QStringLiteral("Zobrazit lekci"), 3360, 5160);
    connect(m_cmdZobrazit, &controls::ButtonW::Click, this, &DetailLekce::ZobrazitLekci);
}

const QImage& DetailLekce::titulniObrazek() const {
    return m_picTitPage->obrazek();
}

void DetailLekce::Zobraz(const C_skupina& lekce, C_Skupina_skiny& rozvrzeni) {
    m_lblSkupinaInfo->setText(lekce.SeznamPolozka(4));
    show();
    rozvrzeni.Lekce(lekce.Nazev(), lekce.ObsahujeObrazek());
    // A picture found under the lesson's whole name is the lesson's own title page, which holds its name
    // and description: it stands alone. A series' picture, found under a name cut short, gets the short
    // title and the description written over it, as "none.jpg" gets the whole name. A picture found under
    // a name cut short that names no series is the title page of the lesson whose name this one begins
    // with ("Ovoce" for "Ovoce (2)"), that lesson's own name and description in it: "none.jpg" instead.
    const bool vlastni = FileSystem().ExistujeObrazekSkupinySoubor(lekce.Nazev());
    QImage obrazek = lekce.ZobrazObrazek();
    if (!vlastni && lekce.ObsahujeObrazek() && !rozvrzeni.MaKlicSerie()) {
        obrazek = FileSystem().NactiObrazekBezTitulni();
        rozvrzeni.Lekce(lekce.Nazev(), false);
    }
    m_picTitPage->setObrazek(obrazek);
    m_picTitPage->show();
    if (vlastni) {
        m_lessonName->hide();
        m_lblLessonDesc->hide();
        return;
    }
    umistiText(*m_lessonName, rozvrzeni.NadpisLekceShort(), rozvrzeni.NameLeft(), rozvrzeni.NameTop(),
               rozvrzeni.NameWidth(), rozvrzeni.NameHeight(), rozvrzeni.NameSize(), rozvrzeni.NameForecolor());
    umistiText(*m_lblLessonDesc, lekce.Popis(), rozvrzeni.DescLeft(), rozvrzeni.DescTop(), rozvrzeni.DescWidth(),
               rozvrzeni.DescHeight(), rozvrzeni.DescSize(), rozvrzeni.DescForeColor());
}

// ---- The panel on the lesson chooser page.

void frmVyberSkupiny::ZmenaOznaceni() {
    Main_hlavni::ZapisDoLogu(QStringLiteral("frmVyberSkupiny"), QStringLiteral("ZmenaOznaceni"), QString());
    if (!m_detail)
        return;
    const C_skupina* lekce = aktualniLekce();
    if (!lekce) {
        m_picTitlePage->hide();
        return;
    }
    m_picTitlePage->Zobraz(*lekce, *m_rozvrzeni);
}

void frmVyberSkupiny::ShowHide() {
    Main_hlavni::ZapisDoLogu(QStringLiteral("frmVyberSkupiny"), QStringLiteral("Show/Hide"), QString());
    m_detail = !m_detail;
    ZmenaOznaceni();
    rozvrzeni();
    ukazDetail(m_detail ? QStringLiteral("Skrýt detail lekce") : QStringLiteral("Zobrazit detail lekce"));
    Uzivatel().SetVlastnost(16, 0, m_detail, true);
}

void frmVyberSkupiny::ukazDetail(const QString& popisOdkazu) {
    m_picTitlePage->setVisible(m_detail);
    m_cmdShowHide->setCaption(popisOdkazu);
    m_cmdShowHide->setZobrazitSipkuPravo(m_detail);
}

} // namespace windows
