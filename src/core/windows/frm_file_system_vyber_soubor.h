// "Výběr souboru", the lesson-file chooser: drive, folder and file lists. It opens in the folder of
// setting 45 (the home folder when that cannot be read) and stores the open folder there on "OK"; the answer
// is the chosen file's full path, empty when the window is closed without a file. The file list shows lesson
// files, or every file on request.
#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace okna {
class SeznamJednotek;
class SeznamSlozek;
class SeznamSouboru;
} // namespace okna

class frmFileSystemVyberSoubor : public QDialog {
    Q_OBJECT
public:
    explicit frmFileSystemVyberSoubor(QWidget* parent = nullptr);

    QString odpoved() const { return m_odpoved; }
    okna::SeznamJednotek& Drive1() { return *m_drive; }
    okna::SeznamSlozek& Dir1() { return *m_dir; }
    okna::SeznamSouboru& File1() { return *m_file; }
    QPushButton& cmdOK() { return *m_ok; }
    QCheckBox& chkVse() { return *m_vse; }

private:
    void potvrd();

    okna::SeznamJednotek* m_drive;
    okna::SeznamSlozek* m_dir;
    okna::SeznamSouboru* m_file;
    QCheckBox* m_vse;
    QPushButton* m_ok;
    QString m_odpoved;
};
