// "Prosím čekejte": shown, not modal, while an import runs. It has no behaviour of its own.
#pragma once

#include <QDialog>

namespace windows {

class frmCekejte : public QDialog {
    Q_OBJECT
public:
    explicit frmCekejte(QWidget* parent = nullptr);
};

} // namespace windows
