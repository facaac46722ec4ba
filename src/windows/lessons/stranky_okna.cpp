/*
 * Stacks pages in one rectangle and switches between them by their Qt object name, which holds the
 * key. The list stores bare pointers and deletes nothing, so the pages must outlive its use.
 */
#include "windows/lessons/stranky_okna.h"

#include "core/windows/dialog_okna.h"

#include <QWidget>

namespace windows {

StrankyOkna::StrankyOkna(int vlevo, int nahore, int sirka, int vyska)
    : m_vlevo(vlevo), m_nahore(nahore), m_sirka(sirka), m_vyska(vyska) {}

QWidget* StrankyOkna::nova(QWidget* okno, const QString& Idstr) {
    auto* s = new QWidget(okno);
    okna::umisti(*s, m_vlevo, m_nahore, m_sirka, m_vyska);
    pridej(s, Idstr);
    return s;
}

void StrankyOkna::pridej(QWidget* stranka, const QString& Idstr) {
    okna::umisti(*stranka, m_vlevo, m_nahore, m_sirka, m_vyska);
    stranka->setObjectName(Idstr);
    stranka->hide();
    m_stranky.append(stranka);
}

void StrankyOkna::zobraz(const QString& Idstr) {
    for (QWidget* s : m_stranky)
        s->setVisible(s->objectName() == Idstr);
}

QString StrankyOkna::viditelna() const {
    // isHidden() reads the page's own flag, so the answer is right even before the window is
    // shown, when isVisible() would be false for every page.
    for (QWidget* s : m_stranky)
        if (!s->isHidden())
            return s->objectName();
    return {};
}

QWidget& StrankyOkna::stranka(const QString& Idstr) const {
    for (QWidget* s : m_stranky)
        if (s->objectName() == Idstr)
            return *s;
    // At least one page must have been added, since first() needs a non-empty list.
    return *m_stranky.first();
}

} // namespace windows
