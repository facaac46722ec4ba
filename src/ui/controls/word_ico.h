// The picker of a word's note icon: the skin's icon between a "<" and a ">" button that step through
// icons 0 to 8.
#pragma once

#include <QWidget>
#include <cstdint>

class QLabel;
class QPushButton;

class WordIco : public QWidget {
    Q_OBJECT
public:
    explicit WordIco(QWidget* parent = nullptr);

    int16_t Ico() const { return m_ico; }
    // Shows the skin's note icon of that number; a number outside 0 to 9 shows none.
    void setIco(int16_t ico);

    QPushButton* cmdPrev() const { return m_cmdPrev; }
    QPushButton* cmdNext() const { return m_cmdNext; }
    QLabel* imgIco() const { return m_imgIco; }

private:
    int16_t m_ico = 0;
    QLabel* m_imgIco;
    QPushButton* m_cmdPrev;
    QPushButton* m_cmdNext;
};
