// The owner-drawn list view of the whole program: the items of a list source as a vertical list of equal
// rows drawn from a column layout on skin frames, one taller current item, optional multi-selection, its
// own scroll bar in quarter items, keys, mouse and wheel, and four events for its host.
#pragma once

#include "core/list_source.h"
#include "platform/interval_timer.h"
#include "ui/list/c_vzhled_prehledu.h"
#include "ui/list/prehled_geometrie.h"

#include <QRectF>
#include <QWidget>
#include <cstdint>
#include <vector>

class srol;
struct Sloupec;

namespace platform::drawing {
class RasterSurface;
class SurfaceWidget;
} // namespace platform::drawing

class Prehled : public QWidget {
    Q_OBJECT
public:
    explicit Prehled(QWidget* parent = nullptr);
    ~Prehled() override;

    // Allows flagging items with Space, Ctrl+press and Shift.
    void SelectEnabled(bool aEnabled) { m_multiVyber = aEnabled; }
    bool Selected(int32_t Index) const;
    int32_t SelectedCount() const { return m_pocetOznacenych; }
    // The list view's own layout; the host calls one loader on it.
    C_vzhledPrehledu& FormatovaniSlupce() { return m_vzhled; }
    // The list shown; not owned. Paints nothing by itself: the host calls ZobrazPrehled.
    void Seznam(const core::ListSource* aSeznam);
    const core::ListSource* Seznam() const { return m_seznam; }
    QString NicNenalezeno() const { return m_nicNenalezeno; }
    void setNicNenalezeno(const QString& aNic) { m_nicNenalezeno = aNic; }
    // The current item's id; "" without a current item.
    QString GetAktualId() const;
    // The flagged items' ids joined by ","; without flags the current item's id; "" without items.
    QString GetSelectedId() const;
    int32_t ListIndex() const { return m_aktualni; }
    // Shows the list from scratch with this current item (lowered to the last item; an empty list keeps it
    // as given) and returns the index used.
    int32_t ZobrazPrehled(int32_t newAktualni);
    void ZobrazNenalezeno();
    // Repaints when a watched value changed since the last paint, or always when forced.
    void Nakresli(bool MusiSePrekreslit = false);
    void WheelUp();
    void WheelDown();

    // The item under the mouse, -1 for none.
    int32_t najetaPolozka() const { return m_najeto; }
    srol& srol1() { return *m_srol1; }
    platform::drawing::SurfaceWidget& plocha() { return *m_plocha; }
    PrehledGeometrie geometrie() const;

    // A text of an item as it is drawn: what is printed, where it lies and where its item ends (twips, on
    // the drawing area). For the check that every row's texts fit their item and keep apart.
    struct TextPolozky {
        int32_t polozka;
        QString text;
        QRectF misto;
        double pravyOkraj;
    };
    // The texts of the items now in view, the current one with its own records.
    std::vector<TextPolozky> TextyViditelnych() const;

Q_SIGNALS:
    void Spusteni();
    void ZmenaOznaceni();
    void OpakovaneOznaceni();
    void KeyUp(int KeyCode, int Shift);
    // A key went down on the list, after the list's own handling of it.
    void KeyDown(int KeyCode, int Shift);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Stav {
        int32_t v = -1;
        bool focus = false;
        int32_t najeto = -1;
        int32_t aktualni = -1;
        int32_t pocet = -1;
        int32_t oznacenych = -1;
        bool operator==(const Stav&) const = default;
    };

    int32_t pocet() const;
    Stav stav() const;
    void nastavOznaceni(int32_t i, bool oznaceno);
    void zrusOznaceni();
    void oznacRozsah(int32_t kotva);
    void zobrazAktualni(); // scrolls the current item into view
    void nastavPosuvnik();
    void dopln(bool vse);
    void stiskMysi(float y, int shift);
    void pohybMysi(QPointF pozice);
    // Moves, flags or searches by the key; false for a key the list does not use.
    bool klavesa(int keyCode, int shift);

    void kresliRamecek(platform::drawing::RasterSurface& s, int32_t i, const PrehledGeometrie& g);
    static void nastavPismo(platform::drawing::RasterSurface& s, const Sloupec& zaznam);
    void kresliBunku(platform::drawing::RasterSurface& s, const Sloupec& zaznam, int32_t i,
                     const PrehledGeometrie& g);
    // The text cell of a record on item i: its text cut to its room and its top-left, in the surface's
    // present font.
    struct UmisteniTextu {
        QString text;
        double x;
        double y;
    };
    UmisteniTextu umistiText(const platform::drawing::RasterSurface& s, const Sloupec& z, int32_t i,
                             const PrehledGeometrie& g) const;
    // The visible items a paint visits, from four above the top one.
    std::vector<int32_t> viditelne(const PrehledGeometrie& g) const;

    const core::ListSource* m_seznam = nullptr;
    bool m_maSeznam = false;
    bool m_maVelikost = false; // the resize handler has placed the surface
    C_vzhledPrehledu m_vzhled;
    int32_t m_aktualni = -1;
    int32_t m_kotva = -1;
    int32_t m_najeto = -1;
    std::vector<char> m_oznaceno;
    int32_t m_pocetOznacenych = 0;
    bool m_multiVyber = false;
    bool m_maFocus = false;
    QString m_nicNenalezeno = QStringLiteral("nebylo nic nalezeno");
    Stav m_posledni;

    platform::drawing::SurfaceWidget* m_plocha;
    srol* m_srol1;
    platform::IntervalTimer m_casovac;
};
