#include "platform/po_vykresleni.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <vector>

namespace platform {
namespace {

// Waits for the window's paint event; the zero timer fires once the whole paint, children included, has
// been drawn and flushed, because the repaint runs within one event of the loop.
class Hlidka final : public QObject {
public:
    explicit Hlidka(QWidget& okno) : QObject(&okno) { okno.installEventFilter(this); }

    void pridej(std::function<void()> akce) { m_akce.push_back(std::move(akce)); }
    // False once the paint has come: an action given after it waits for a paint of its own.
    bool ceka() const { return !m_vykresleno; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_vykresleno) {
            m_vykresleno = true;
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                const std::vector<std::function<void()>> akce = std::move(m_akce);
                deleteLater();
                for (const auto& a : akce)
                    a();
            });
        }
        return false;
    }

private:
    std::vector<std::function<void()>> m_akce;
    bool m_vykresleno = false;
};

Hlidka& hlidkaOkna(QWidget& okno) {
    for (QObject* dite : okno.children())
        if (auto* hlidka = dynamic_cast<Hlidka*>(dite); hlidka && hlidka->ceka())
            return *hlidka;
    return *new Hlidka(okno);
}

} // namespace

void poVykresleni(QWidget& okno, std::function<void()> akce) {
    hlidkaOkna(okno).pridej(std::move(akce));
    okno.update();
}

} // namespace platform
