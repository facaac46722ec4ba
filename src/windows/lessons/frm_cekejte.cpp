/*
 * Puts a wait window on the screen before an import blocks the event loop. zobraz shows it and
 * waits in a local event loop until the paint is reported or five seconds have passed.
 */
#include "windows/lessons/frm_cekejte.h"

#include "core/windows/dialog_okna.h"
#include "platform/po_vykresleni.h"
#include "platform/step_events.h"

#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace windows {
namespace {

constexpr int kSirka = 6165, kVyska = 1665; // twips
constexpr int kNejdeleNaVykresleniMs = 5000;

} // namespace

frmCekejte::frmCekejte(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCekejte"));
    okna::pripravDialog(*this, QStringLiteral("Prosím čekejte"), kSirka, kVyska, okna::Pozadi::Bile);
    // No control box: the window goes when the import is over.
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    setModal(false);
    QLabel* popisek = okna::popisek(this, QStringLiteral("Prosím počkejte probíhá import."), 0, 0, kSirka,
                                    kVyska, 18);
    popisek->setAlignment(Qt::AlignCenter);
}

void frmCekejte::zobraz() {
    show();
    QEventLoop cekani;
    // The paint may be reported after the time limit, when the loop on this stack is gone; the
    // pointer is null by then and the callback does nothing.
    const QPointer<QEventLoop> ukazatel(&cekani);
    platform::poVykresleni(*this, [ukazatel] {
        if (ukazatel)
            ukazatel->quit();
    });
    QTimer::singleShot(kNejdeleNaVykresleniMs, &cekani, &QEventLoop::quit);
    platform::waitInStep(cekani);
}

} // namespace windows
