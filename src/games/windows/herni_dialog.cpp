#include "games/windows/herni_dialog.h"

#include "core/c_user.h"
#include "core/windows/dialog_okna.h"
#include "games/windows/dialogy_her.h"

#include <QComboBox>
#include <QKeyEvent>

namespace games {

namespace {

class PresunFokusu final : public QObject {
public:
    PresunFokusu(QWidget& policko, QWidget& cil) : QObject(&policko), m_cil(cil) {
        policko.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override {
        if (udalost->type() == QEvent::KeyPress) {
            const int klavesa = static_cast<QKeyEvent*>(udalost)->key();
            if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
                m_cil.setFocus();
                return true;
            }
        }
        return QObject::eventFilter(objekt, udalost);
    }

private:
    QWidget& m_cil;
};

} // namespace

void pripravHerniOkno(QDialog& dialog, const QString& titulek, int sirka, int vyska, const QImage& pozadi) {
    okna::pripravDialog(dialog, titulek, sirka, vyska, okna::Pozadi::Bile);
    nastavPozadi(dialog, pozadi);
}

QComboBox* seznamNastaveni(QWidget* rodic, const QStringList& polozky, int nastaveni, int vlevo, int nahore,
                           int sirka) {
    auto* combo = new QComboBox(rodic);
    combo->setFont(okna::pismo(9.75));
    combo->addItems(polozky);
    okna::umisti(*combo, vlevo, nahore, sirka, 315);
    const int ulozeny = Uzivatel().GetVlastnost(nastaveni).toInt();
    combo->setCurrentIndex(ulozeny >= 0 && ulozeny < polozky.size() ? ulozeny : 0);
    return combo;
}

void enterPresunFokus(QWidget& policko, QWidget& cil) {
    new PresunFokusu(policko, cil);
}

void DialogBezEsc::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace games
