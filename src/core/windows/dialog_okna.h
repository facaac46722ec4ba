// What every dialog of the user, settings and chooser windows shares: the modal window of a fixed size in
// twips with the program's icon and its background (plain white or the skin's small background), controls
// placed in twips, and the Arial fonts of the Central European character set. Esc closes every dialog and
// Enter presses its "Ok", unless the control with the focus takes the key for itself; a push button is
// pressed by Enter only when it has the focus or the dialog made it its default.
#pragma once

#include <QDialog>
#include <QFont>
#include <QString>
#include <initializer_list>

class QAbstractItemView;
class QLabel;
class QLineEdit;
class QListWidget;
class QScrollBar;

namespace controls {
class ButtonW;
}

namespace okna {

// White, the skin's background or its small one, or the system's button face.
enum class Pozadi { Bile, Skin, SkinMale, Tlacitko };

// The owner of a dialog about to open: the window in front, so that the dialog stays above it.
QWidget* vlastnik();
// Caption, fixed client size (twips), modality, icon and background. A tool window keeps out of the
// task bar.
void pripravDialog(QDialog& dialog, const QString& titulek, int sirka, int vyska, Pozadi pozadi,
                   bool nastroj = true);
// Enter in the dialog: a focused push button takes it, else the dialog's "Ok"; no push button becomes the
// default unless the dialog makes it so. Prepared dialogs have it already.
void enterDialogu(QDialog& dialog);
// Lets a prepared dialog be resized by the user, starting at its designed size.
void menitelnaVelikost(QDialog& dialog);
// Enter presses this button as it presses an "Ok", for a dialog whose confirming button has another caption.
void potvrzujeEnter(controls::ButtonW& tlacitko);
// Boxes filled one after another: Enter in each control but the last moves the focus on to the next and goes
// no further, so it presses no "Ok" while a box the user has not reached waits. The last keeps its own
// Enter: a single-line box leaves it to the dialog's "Ok", a button presses itself, a multi-line box breaks
// the line.
void enterProchazi(std::initializer_list<QWidget*> poradi);
// The box takes the dialog's first focus with the caret after its text. As it shows, a dialog tells its
// first focus that it came by Tab before the box has the focus, and the box would select its text, which
// the first key would then replace.
void prvniFokusZaTextem(QLineEdit& box);
// Places a control (twips).
void umisti(QWidget& w, int vlevo, int nahore, int sirka, int vyska);
// Arial of the given size in points, Central European letters included.
QFont pismo(double body, bool tucne = false, bool kurziva = false);

QLabel* popisek(QWidget* rodic, const QString& text, int vlevo, int nahore, int sirka, int vyska,
                double body = 9.75);
QLineEdit* policko(QWidget* rodic, int vlevo, int nahore, int sirka, int vyska, bool heslo = false,
                   double body = 9.75);
controls::ButtonW* tlacitko(QWidget* rodic, const QString& titulek, int vlevo, int nahore, int sirka = 1575,
                            int vyska = 615);
// A horizontal bar that sets a value: Tab stops at it, shows the dotted focus frame, and the arrows move it,
// the right arrow to the right (a scroll bar's keys are inverted for documents).
void klavesyPosuvniku(QScrollBar& posuvnik);
// A list box whose selection shows the strong highlight only while the list has the focus, and a light
// tint of it otherwise, so the user sees which list the keys go to.
void vyberUkazujeFokus(QAbstractItemView& seznam);
// The selected row of a list box, -1 with none. A list box that takes the focus gets a current row
// without selecting it; only a selection is the user's choice.
int vybranyRadek(const QListWidget& seznam);
// A picture scaled into the box without changing its proportions; a null picture leaves the box empty.
void ukazObrazek(QLabel& misto, const QImage& obrazek);

} // namespace okna
