/*
 * Routes the wheel events of one hooked window to one target list through a filter object
 * installed on the whole application. SetTarget only chooses the list; events flow between Hook
 * and Unhook. Both the window and the list are guarded pointers that turn null when their widget
 * is destroyed.
 */
#include "ui/list/mouse_wheel.h"

#include "ui/list/prehled.h"

#include <QApplication>
#include <QPointer>
#include <QWheelEvent>

namespace {

constexpr int kZarazka = 120; // one notch of the wheel

class Hacek final : public QObject {
public:
    QPointer<Prehled> cil;
    QPointer<QWidget> okno;
    int nasbirano = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Wheel || !okno || !cil)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != okno)
            return false;
        // Deltas smaller than a notch wait here for later events: 50 collected plus 100 makes 150,
        // which is one WheelUp with 30 left over.
        nasbirano += static_cast<QWheelEvent*>(event)->angleDelta().y();
        QPointer<Prehled> seznam = cil;
        while (seznam && nasbirano >= kZarazka) {
            nasbirano -= kZarazka;
            seznam->WheelUp();
        }
        while (seznam && nasbirano <= -kZarazka) {
            nasbirano += kZarazka;
            seznam->WheelDown();
        }
        return true;
    }
};

Hacek& hacek() {
    static Hacek* h = [] {
        auto* novy = new Hacek;
        novy->setParent(qApp);
        return novy;
    }();
    return *h;
}

} // namespace

namespace MouseWheel {

void SetTarget(Prehled* cil) {
    hacek().cil = cil;
}

void Hook(QWidget* okno) {
    Hacek& h = hacek();
    if (h.okno != okno)
        h.nasbirano = 0;
    h.okno = okno;
    qApp->removeEventFilter(&h);
    qApp->installEventFilter(&h);
}

void Unhook() {
    Hacek& h = hacek();
    h.okno = nullptr;
    h.nasbirano = 0;
    qApp->removeEventFilter(&h);
}

} // namespace MouseWheel
