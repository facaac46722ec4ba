// "Výběr lekce", main page 0: the lessons the user sees, filtered by text, group, edit state and level, with
// a panel of the current lesson's title page. From here the user starts a test on the flagged lessons (or
// the current one), edits, creates, deletes and imports lessons and puts them into groups. The page is
// built afresh at every showing from the user's settings 4, 16, 26, 28, 29 and 30.
//   frm_vyber_skupiny.cpp          loading, layout, starting a test, keys, lesson actions, NajdiNazev
//   frm_vyber_skupiny_ribbon.cpp   the tool bar, the text filter, the group buttons and the commands
//   frm_vyber_skupiny_detail.cpp   the detail panel of the current lesson
#pragma once

#include "windows/hlavni_stranka.h"

#include <memory>

class C_skupina;
class C_skupina_kolekce;
class C_Stitky;
class C_Skupina_skiny;
class Prehled;

namespace controls {
class Button;
class MyRibbon;
class cmdShowHide;
} // namespace controls

namespace windows {

class DetailLekce;

class frmVyberSkupiny final : public HlavniStranka {
    Q_OBJECT
public:
    // The tool bar never holds more group buttons than this, so the lesson commands after them always fit
    // into its 51 items.
    static constexpr int kMaxTlacitekSkupin = 34;

    frmVyberSkupiny();
    ~frmVyberSkupiny() override;

    // Reloads the list and makes the lesson of this id current. When the filters hide it, the text, edit
    // and level filters are cleared (the group filter stays) and the list is loaded again; a lesson still
    // hidden leaves no lesson current.
    void NajdiNazev(const QString& aId);

    // The controls and the lesson list, for the frame and for tests.
    Prehled& Prehled1() const { return *m_prehled; }
    controls::MyRibbon& MyRibbon1() const { return *m_ribbon; }
    controls::Button& cmdPokracovat() const { return *m_cmdPokracovat; }
    controls::cmdShowHide& cmdShowHide() const { return *m_cmdShowHide; }
    DetailLekce& PicTitlePage() const { return *m_picTitlePage; }
    C_skupina_kolekce& lekce() const { return *m_lekce; }
    bool detailZobrazen() const { return m_detail; }
    QWidget* prvniPrvek() override;

protected:
    void Nacti() override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void rozvrzeni();
    void SpustitZkouseni();
    void KeyUp(int KeyCode);
    // The lesson at the list's current position; none for an empty list or no current position.
    C_skupina* aktualniLekce() const;
    void UpravSlovickaLekce();
    void UpravLekci();
    void OdstranVybranouLekci();
    int NajdiNazevProhledejKolekci(const QString& aId) const;
    // Loads the list again with its filters, keeps the position (lowered to the last lesson) and
    // rebuilds the panel and the tool bar.
    void znovuNacti();

    void ZobrazToolBar();
    void PrizpusobSkupinyRibbonu();
    void AktualizujStitky();
    void TextChange(const QString& text);
    void ToolBar_click(const QString& Idstr);
    void filtrovat();
    void prepniSkupinu(const QString& nazev);
    void pridatDoSkupiny();
    void novaLekce();
    void importLekce();

    void ZmenaOznaceni();
    void ShowHide();
    void ukazDetail(const QString& popisOdkazu);

    // Set until loading has ended; the layout waits for it.
    bool m_nacitani = true;
    int m_limitSkupin = 0;
    bool m_detail = true;
    std::unique_ptr<C_skupina_kolekce> m_lekce;
    std::unique_ptr<C_Stitky> m_stitky;
    std::unique_ptr<C_Skupina_skiny> m_rozvrzeni;

    controls::MyRibbon* m_ribbon;
    Prehled* m_prehled;
    controls::Button* m_cmdPokracovat;
    controls::cmdShowHide* m_cmdShowHide;
    DetailLekce* m_picTitlePage;
};

} // namespace windows
