// The splash window of start-up: borderless, centred, with its own picture, a status line that names
// each step of start-up and the program's version. Key presses do nothing.
#pragma once

#include <QLabel>
#include <QWidget>

namespace app {

class frmSplash : public QWidget {
public:
    frmSplash();

    // Sets the status line and lets the screen show it at once.
    void NastavStav(const QString& text);
    QString stav() const { return m_lblStatus.text(); }
    QString verze() const { return m_lblVersion.text(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QImage m_pozadi;
    QLabel m_lblStatus;
    QLabel m_lblVersion;
};

// "Version " and the major, minor and revision numbers of the program.
QString textVerze();

} // namespace app
