// "Vyberte cestu", the folder chooser: drive and folder lists. It opens in the folder of setting 45 while
// the user can write it (else in the home folder); "OK" answers the open folder and stores it there.
#pragma once

#include <QDialog>

class QPushButton;

namespace okna {
class SeznamJednotek;
class SeznamSlozek;
} // namespace okna

class frmFileSystemVybratCestu : public QDialog {
    Q_OBJECT
public:
    explicit frmFileSystemVybratCestu(QWidget* parent = nullptr);

    QString odpoved() const { return m_odpoved; }
    okna::SeznamJednotek& Drive1() { return *m_drive; }
    okna::SeznamSlozek& Dir1() { return *m_dir; }
    QPushButton& cmdOK() { return *m_ok; }

private:
    void potvrd();

    okna::SeznamJednotek* m_drive;
    okna::SeznamSlozek* m_dir;
    QPushButton* m_ok;
    QString m_odpoved;
};
