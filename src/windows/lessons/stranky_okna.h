// The pages of a window with a page list: panels at one place of which one is visible at a time, each
// named by the key of its row.
#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace windows {

class StrankyOkna {
public:
    // Where every page lies (twips).
    StrankyOkna(int vlevo, int nahore, int sirka, int vyska);

    // A hidden panel of the window at the pages' place, named by the key.
    QWidget* nova(QWidget* okno, const QString& Idstr);
    // A page made elsewhere; it is named by the key and hidden.
    void pridej(QWidget* stranka, const QString& Idstr);
    // Shows the page of the key and hides every other; an unknown key leaves none visible.
    void zobraz(const QString& Idstr);
    // The key of the visible page, empty when none is.
    QString viditelna() const;
    // The page of the key; the first page for an unknown key.
    QWidget& stranka(const QString& Idstr) const;

private:
    int m_vlevo, m_nahore, m_sirka, m_vyska;
    QList<QWidget*> m_stranky;
};

} // namespace windows
