/*
 * Shows the words of one lesson and passes the ribbon's commands to the lesson or to the selected
 * word. Changes made to a word and removals go through ZobrazSlovicka, which reloads the lesson,
 * fits the current position into it and redraws the list. That position is a reference to the
 * caller's variable, so the variable must outlive the window and sees each change at once.
 */
#include "windows/lessons/frm_skupina_slovicka.h"

#include "learning/c_skupina.h"
#include "platform/key_codes.h"
#include "ui/controls/my_ribbon.h"
#include "ui/list/prehled.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/slovicka_v_prehledu.h"
#include "windows/lessons/okna_slovicek.h"

namespace windows {
namespace {} // namespace

frmSkupinaSlovicka::frmSkupinaSlovicka(C_skupina& skupina, int16_t& AktualniIndex, QWidget* parent)
    : OknoSeznamuSlovicek(QStringLiteral("Editace lekce"), 8985, 9105, parent), m_skupina(skupina),
      m_aktualniIndex(AktualniIndex) {
    setObjectName(QStringLiteral("frmSkupina_slovicka"));
    using R = controls::MyRibbon;
    R& r = ribbon();
    r.NactiNastaveni();
    r.Add(QStringLiteral("Skupina"), QStringLiteral("Lekce"), R::ZacatekSkupiny);
    r.Add(QStringLiteral("add"), QStringLiteral("Přidat"), R::Tlacitko, 16);
    r.Add(QStringLiteral("edit"), QStringLiteral("Editovat"), R::Tlacitko, 17);
    r.Add(QStringLiteral("print"), QStringLiteral("Tisk"), R::Tlacitko, 10);
    r.Add(QStringLiteral("export"), QStringLiteral("Export"), R::Tlacitko, 21);
    r.Add(QString(), QString(), R::KonecSkupiny);
    r.Add(QStringLiteral("skupina"), QStringLiteral("Vybrané slovíčko"), R::ZacatekSkupiny);
    r.Add(QStringLiteral("editw"), QStringLiteral("Karta"), R::Tlacitko, 9);
    r.Add(QStringLiteral("del"), QStringLiteral("Odstranit"), R::Tlacitko, 19);
    r.Add(QStringLiteral("skupina"), QString(), R::KonecSkupiny);
    r.Refresh();
    connect(&r, &R::Click, this, &frmSkupinaSlovicka::ribbonClick);

    prehled().setNicNenalezeno(QStringLiteral("V lekci nejsou žádná slovíčka."));
    // The lesson replaces its word collection at every reload, so the list asks the lesson each time.
    nastavZdroj(std::make_unique<SlovickaVPrehledu>([this] { return static_cast<int>(m_skupina.Count()); },
                                                    [this](int i) { return m_skupina.Item(i); }));
    ZobrazSlovicka();
}

// The reload comes first, because the limits depend on the new count. With 5 words and index 4,
// removing one leaves Count 4; 4 < 5, so the index becomes 3. An empty lesson gives -1, which the
// first test turns back into 0 at the next call.
void frmSkupinaSlovicka::ZobrazSlovicka() {
    m_skupina.NactiSlovicka();
    if (m_aktualniIndex < 0)
        m_aktualniIndex = 0;
    if (m_skupina.Count() < m_aktualniIndex + 1)
        m_aktualniIndex = static_cast<int16_t>(m_skupina.Count() - 1);
    prehled().ZobrazPrehled(m_aktualniIndex);
}

// "edit" opens the lesson itself, "editw" the card of the selected word. Whatever was clicked, the
// focus returns to the list so that its keys work again.
void frmSkupinaSlovicka::ribbonClick(const QString& Idstr) {
    if (Idstr == QLatin1String("add"))
        pridat();
    else if (Idstr == QLatin1String("edit"))
        m_skupina.Edituj();
    else if (Idstr == QLatin1String("editw"))
        KartaSlovicka();
    else if (Idstr == QLatin1String("del"))
        OdeberSlovicko();
    else if (Idstr == QLatin1String("print"))
        m_skupina.Tisk();
    else if (Idstr == QLatin1String("export"))
        m_skupina.Export();
    prehled().setFocus();
}

// The object needs a name: it then lives until PridatSlovickoForm returns, while an unnamed
// temporary would be gone before the window opened.
void frmSkupinaSlovicka::pridat() {
    // The add-word window shows each word it adds as current in this list.
    const UkazPridane ukaz([this](int pozice) { prehled().ZobrazPrehled(pozice); });
    m_skupina.PridatSlovickoForm(QString());
}

void frmSkupinaSlovicka::dalsiKlavesa(int klavesa) {
    if (klavesa == platform::kKlavesaDelete)
        OdeberSlovicko();
}

// The row is read from the list before the reload, so the edited position stays current.
void frmSkupinaSlovicka::poUprave() {
    m_aktualniIndex = static_cast<int16_t>(prehled().ListIndex());
    ZobrazSlovicka();
}

// Does nothing without a current word. The index is kept, so the following word moves into the
// removed one's place: removing index 3 of 10 leaves 3 current, removing index 9 leaves Count 9
// and ZobrazSlovicka lowers it to 8. The word pointer is not used after the removal, since the
// reload replaces the collection.
void frmSkupinaSlovicka::OdeberSlovicko() {
    C_slovicko* s = aktualniSlovicko();
    if (!s)
        return;
    m_aktualniIndex = static_cast<int16_t>(prehled().ListIndex());
    m_skupina.OdstranSlovickoID(s->ID());
    ZobrazSlovicka();
}

} // namespace windows
