// "Prosím čekejte": shown, not modal, while an import runs. It has no behaviour of its own beyond being
// drawn before the import keeps the program busy.
#pragma once

#include <QDialog>

namespace windows {

class frmCekejte : public QDialog {
    Q_OBJECT
public:
    explicit frmCekejte(QWidget* parent = nullptr);
    // Shows the window and returns once it has been painted: a window manager maps a window some time
    // after it is shown, and an import that starts before the paint would leave it undrawn throughout.
    // A paint that never comes is given up after a few seconds.
    void zobraz();
};

} // namespace windows
