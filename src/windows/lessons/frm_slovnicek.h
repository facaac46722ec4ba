// "Slovníček", main page 4: the words the user has already answered, by initial letter, or a search of
// all words in English or Czech. The current word's recording plays one second after it became current,
// or at once when it is pressed again; F4 and Enter open its card, F2 its editor, "Tisk" prints the list.
#pragma once

#include "platform/interval_timer.h"
#include "vocabulary/c_slovicko_kolekce.h"
#include "vocabulary/slovicka_v_prehledu.h"
#include "windows/hlavni_stranka.h"

class C_slovicko;
class Prehled;

namespace controls {
class MyRibbon;
class OptionSetting;
} // namespace controls

namespace windows {

class frmSlovnicek : public HlavniStranka {
    Q_OBJECT
public:
    frmSlovnicek();

    controls::MyRibbon& MyRibbon1() { return *m_ribbon; }
    controls::OptionSetting& OptionSetting1() { return *m_pismena; }
    Prehled& Prehled1() { return *m_prehled; }
    QWidget* prvniPrvek() override;
    platform::IntervalTimer& tmrSlovicko() { return m_tmrSlovicko; }
    const C_slovicko_kolekce& slovicka() const { return m_slovicka; }
    const QString& pismeno() const { return m_pismeno; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PrepniRezim(bool pouzeVyzkousena);
    void ObnovSeznam();
    void ZpracujKlavesu(int KeyCode);
    void KartaSlovicka();
    void EditujSlovicko();
    C_slovicko* aktualni() const;

    void pismenoClick(const QString& pismeno);
    void ribbonClick(const QString& Idstr);
    void hledej(const QString& text);
    // The current word pressed again, or the pause after it became current: its recording plays once.
    void prehrajAktualni();

    QString m_pismeno = QStringLiteral("A");
    C_slovicko_kolekce m_slovicka;
    SlovickaVPrehledu m_seznam{m_slovicka};
    controls::MyRibbon* m_ribbon;
    controls::OptionSetting* m_pismena;
    Prehled* m_prehled;
    platform::IntervalTimer m_tmrSlovicko{1000};
};

} // namespace windows
