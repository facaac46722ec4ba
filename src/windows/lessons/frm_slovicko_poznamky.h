// "Poznámka": a word's note and its icon, stepped with "<" (8 down to 1, then 8 again) and ">" (0 up to 8,
// then 0). "Uložit" writes both into the word; the word then stores them. Esc closes without a change.
#pragma once

#include <QDialog>
#include <cstdint>

class C_slovicko;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace windows {

class frmSlovickoPoznamky : public QDialog {
    Q_OBJECT
public:
    explicit frmSlovickoPoznamky(C_slovicko& slovicko, QWidget* parent = nullptr);

    int16_t IkonaPoznamky() const { return m_ikona; }
    QPushButton& cmdPrev() const { return *m_cmdPrev; }
    QPushButton& cmdNext() const { return *m_cmdNext; }
    QPushButton& cmdUlozit() const { return *m_cmdUlozit; }
    QPlainTextEdit& txtPoznamka() const { return *m_txtPoznamka; }
    QLabel& imgA() const { return *m_imgA; }

private:
    void ZobrazIkonu();
    void ulozit();

    C_slovicko& m_slovicko;
    int16_t m_ikona = 0;
    QPushButton* m_cmdPrev;
    QLabel* m_imgA;
    QPushButton* m_cmdNext;
    QPlainTextEdit* m_txtPoznamka;
    QPushButton* m_cmdUlozit;
};

} // namespace windows
