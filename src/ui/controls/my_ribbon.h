// The skinned tool bar along the top of the pages: groups framed by edge pictures with their caption,
// icon buttons with a caption and a tip, one embedded text box and the test window's status items.
// Hosts call NactiNastaveni once, then build it with clear, Add... and Refresh, as often as they like
// (also from a Click handler: the bar is safe to rebuild or to delete later from there). Tab reaches the bar
// in every window, a click does not focus it, and its host gives the window's first focus to the control
// the window is for; focused, the bar shows the focus frame on a button, Left and Right (Home, End) move
// it, Space or Enter clicks it.
#pragma once

#include "ui/controls/drawn_control.h"
#include "ui/controls/ribbon_status_items.h"

#include <QImage>
#include <functional>
#include <memory>
#include <vector>

class QLineEdit;
class TTT2;

namespace controls {

class MyRibbon : public DrawnControl {
    Q_OBJECT
public:
    enum Typ : int32_t {
        ZacatekSkupiny = 1,
        KonecSkupiny = 2,
        Tlacitko = 3,
        Statistika = 4,
        Vysledek = 5,
        Prubeh = 6,
        TextovePole = 7,
        Mezera = 8,
        Zvuk = 9,
        Cas = 10
    };
    static constexpr int kMaxPolozek = 51;
    // Every window places the bar this high (twips).
    static constexpr int kVyska = 1380;

    explicit MyRibbon(QWidget* parent = nullptr);
    ~MyRibbon() override;

    void Add(const QString& Idstr, const QString& Text, int32_t Typ, int16_t Obrazek = 0,
             const QString& strTTT = {});
    // A button captioned with a name the user gave (a group): it keeps the width of every button and shows
    // a longer name shortened with "...", so the bar has room for as many of them; its tip shows the whole
    // name. The program's own captions widen their button instead.
    void AddSeJmenem(const QString& Idstr, const QString& Text, int16_t Obrazek);
    void clear();
    double StitkyLeft() const { return m_stitkyLeft; }
    double SirkaPrvku() const { return m_sirkaPrvku; }
    void Refresh();
    void SetText(const QString& Idstr, const QString& Text);
    void SetFocusTextBox();
    void SetTextBox(const QString& TmpStr);
    void SetSelected(const QString& Idstr, bool aSetSelected);
    double NakresliStatPrubeh(int I, double Pozice, bool Jeaktivni);
    void NactiNastaveni();

    // User setting 35 (how a result shows), read at each drawing of a result; 0 until a source is set.
    void setHodnoceni(std::function<int()> zdroj) { m_hodnoceni = std::move(zdroj); }

    // For hosts and tests: the items, the hovered and pressed indexes, the text box and the current tip.
    int pocet() const { return m_pocet; }
    QString idstr(int index) const { return m_polozky.at(static_cast<size_t>(index)).Idstr; }
    int32_t typ(int index) const { return m_polozky.at(static_cast<size_t>(index)).Typ; }
    QString text(int index) const { return m_polozky.at(static_cast<size_t>(index)).Text; }
    double levy(int index) const { return m_polozky.at(static_cast<size_t>(index)).left; }
    // A button's width (twips): 825, or more for a caption of the program's that would not fit.
    double sirka(int index) const { return m_polozky.at(static_cast<size_t>(index)).width; }
    // A button's caption as it is printed: its text, or a name shortened to fit.
    QString titulek(int index);
    bool vybrany(int index) const { return m_polozky.at(static_cast<size_t>(index)).selected; }
    bool stisknuty(int index) const { return m_polozky.at(static_cast<size_t>(index)).pressed; }
    int aktivni() const { return m_aktivni; }
    // The button the focus frame sits on while the bar has the focus; -1 for none.
    int kurzor() const { return m_kurzor; }
    QLineEdit* textovePole() const { return m_txt; }
    const TTT2* tip() const { return m_tip.get(); }
    // Which face a button now shows: 'N', 'A' or 'D'.
    char tvar(int index) const { return m_polozky.at(static_cast<size_t>(index)).tvar; }

Q_SIGNALS:
    void Click(const QString& Idstr);
    void TextChange(const QString& text);
    void TextEnter(const QString& text);

protected:
    void pohyb(double x, double y, Qt::MouseButtons tlacitka) override;
    void odchod() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Polozka {
        QString Idstr;
        int32_t Typ = 0;
        QString Text;
        int16_t Obrazek = 0;
        QImage ikona;
        QImage maska;
        double sirkaIkony = 0;
        double vyskaIkony = 0;
        bool selected = false;
        bool pressed = false;
        double left = 0;
        double width = 0;
        QString strTTT;
        bool jmeno = false; // a name the user gave: shortened, never widening its button
        char tvar = 0;      // the face last drawn: 'N', 'A' or 'D'
    };

    bool jeTlacitko(int index) const;
    double NakresliLokraj(int index, double x);
    double NakresliPokraj(int index, int zacatek, double x);
    double NakresliTlacitko(int index, double x, bool aktivni);
    void NakresliText(int index, double x);
    int ZjistiAPrvek(double x) const;
    bool nadTextovymPolem(double x, double y) const;
    void ZobraziTTT(int index);
    void SchovatTTT();
    void zmenaTextu(const QString& text);
    // The next button from index od in direction smer (+1 or -1), going round: od itself when it is the
    // only one, -1 for a bar without buttons.
    int dalsiTlacitko(int od, int smer) const;
    void presunKurzor(int index);
    void klik(int index);

    // Records outlive clear: a later Add writes over one, keeping where it was last drawn.
    std::vector<Polozka> m_polozky;
    int m_pocet = 0;
    int m_aktivni = -1;
    int m_stisknuty = -1;
    int m_kurzor = -1;
    KlikKlavesou m_klavesa;
    int m_indexTextu = 0;
    double m_stitkyLeft = 0;
    double m_sirkaPrvku = 0;
    ribbon::Statistika m_statistika;
    std::unique_ptr<TTT2> m_tip;
    QLineEdit* m_txt = nullptr;
    std::function<int()> m_hodnoceni;

    bool m_nastaveno = false;
    QImage m_pozadi, m_levyOkraj, m_pravyOkraj, m_tvarN, m_tvarA, m_tvarD;
    double m_sirkaLeve = 0;
    double m_sirkaPrave = 0;
};

// Clears the surface to the tool-bar strip: the strip at its own size from the left, repeated where the
// surface is wider.
void NakresliPas(platform::drawing::RasterSurface& s, const QImage& pas);

} // namespace controls
