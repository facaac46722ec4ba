// A key held down repeats: after a short delay the X server sends its press again many times a second,
// each repeat marked as one. Where a key answers, picks, stores, removes or confirms, only its first press
// acts, so a held Enter never answers the next questions unseen nor walks a dialog's boxes on to its Ok.
// Keys that only move (the arrows, Home, End, the page keys, Tab) keep repeating everywhere, and so do the
// keys that type in a text box: characters, Space, Backspace and Delete, and Enter as a line break in a
// multi-line box. One filter on the application holds the rule for every window.
#pragma once

#include <QHash>
#include <QtGlobal>

class QKeyEvent;
class QObject;
class QWidget;

namespace platform {

// Tells the repeats of a held key from new presses and releases. Qt marks a repeat only when it sees the
// press that follows at once in the queue as it reads the release: the X server sends a repeat (where no
// client asked it for presses alone) as a release and a press with the same time, and the press is often
// not read yet. So a press at the very time its key was let go, after the key had been down for as long as
// the server waits before it repeats, is a repeat too; and of the releases only the first after a press
// that counted is a real one: a control that acts as a key goes up acts once, on the first release it is
// given, and the repeats after it find it not pressed. Events a program makes itself carry no time, and
// only their marks count.
class KeyRepeats {
public:
    // Whether the press, release or shortcut override is a repeat. Each event is to be judged once.
    bool isRepeat(const QKeyEvent& key);

private:
    struct Press {
        quint64 at = 0;    // the time of the key's last press that counted
        bool down = false; // no release has counted since
    };
    QHash<quint32, Press> m_presses;
    quint32 m_released = 0;
    quint64 m_releasedAt = 0;
    bool m_releasedHeld = false; // the key let go last had been held as long as a repeat waits
};

// Puts the filter on the application for as long as it runs; a second call changes nothing.
void installHeldKeyFilter();

// Whether a repeat of the key, given to the receiver, only moves or types and so keeps its effect.
bool repeatOnlyMovesOrTypes(const QKeyEvent& key, const QObject* receiver);

// A drawn entry, not one of Qt's text boxes, whose characters, Space, Backspace and Delete type.
void typesText(QWidget& entry);
// A multi-line box whose Enter does something other than break the line: it walks on, or it creates.
void enterActs(QWidget& box);

} // namespace platform
