#include "platform/held_keys.h"

#include "platform/key_codes.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWindow>

namespace platform {
namespace {

const char* const kTypesText = "tarvenixTypesText";
const char* const kEnterActs = "tarvenixEnterActs";
// Less than any X server waits before it repeats a held key, more than a click that a program makes takes.
constexpr quint64 kRepeatDelayMs = 50;

bool onlyMoves(int key) {
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return false;
    }
}

bool isMultiLineBox(const QWidget& widget) {
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(&widget))
        return !box->isReadOnly();
    if (const auto* box = qobject_cast<const QTextEdit*>(&widget))
        return !box->isReadOnly();
    return false;
}

bool typesHere(const QWidget& widget) {
    if (const auto* box = qobject_cast<const QLineEdit*>(&widget))
        return !box->isReadOnly();
    return qobject_cast<const QAbstractSpinBox*>(&widget) || isMultiLineBox(widget) ||
           widget.property(kTypesText).toBool();
}

class HeldKeyFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // Qt hands a key the receiver leaves on to its parents, the same event each time.
        const Judged judged{event, type, key.key(), key.timestamp()};
        if (!(judged == m_judged)) {
            m_judged = judged;
            m_repeat = m_repeats.isRepeat(key);
        }
        // A key from the window system reaches the window first, which hands the same event on to the widget
        // with the focus: the repeat is kept or dropped there, where the box it types in is known.
        if (!m_repeat || qobject_cast<const QWindow*>(receiver) || repeatOnlyMovesOrTypes(key, receiver))
            return false;
        // An override taken here keeps a shortcut from firing; the press that follows it is swallowed too.
        event->accept();
        return true;
    }

private:
    struct Judged {
        const QEvent* event = nullptr;
        QEvent::Type type = QEvent::None;
        int key = 0;
        quint64 at = 0;
        bool operator==(const Judged&) const = default;
    };
    KeyRepeats m_repeats;
    Judged m_judged;
    bool m_repeat = false;
};

} // namespace

bool KeyRepeats::isRepeat(const QKeyEvent& key) {
    const quint32 code = key.nativeScanCode() ? key.nativeScanCode() : static_cast<quint32>(key.key());
    const quint64 at = key.timestamp();
    Press& press = m_presses[code];
    if (key.type() == QEvent::KeyRelease) {
        m_released = code;
        m_releasedAt = at;
        m_releasedHeld = at >= press.at + kRepeatDelayMs;
        if (key.isAutoRepeat())
            return true;
        const bool counted = press.down;
        press.down = false;
        return !counted && at != 0;
    }
    // A person cannot let a key go and press it again within the same millisecond; a release without a time
    // never counts as held.
    const bool repeat = key.isAutoRepeat() || (code == m_released && at == m_releasedAt && m_releasedHeld);
    if (!repeat)
        press = {at, true};
    return repeat;
}

void installHeldKeyFilter() {
    static const char* const kInstalled = "tarvenixHeldKeyFilter";
    if (qApp->property(kInstalled).toBool())
        return;
    qApp->setProperty(kInstalled, true);
    qApp->installEventFilter(new HeldKeyFilter(qApp));
}

bool repeatOnlyMovesOrTypes(const QKeyEvent& key, const QObject* receiver) {
    if (onlyMoves(key.key()))
        return true;
    const auto* widget =
        receiver && receiver->isWidgetType() ? static_cast<const QWidget*>(receiver) : nullptr;
    if (!widget || !typesHere(*widget))
        return false;
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return isMultiLineBox(*widget) && !widget->property(kEnterActs).toBool();
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return true;
    default:
        return platform::typesACharacter(key);
    }
}

void typesText(QWidget& entry) {
    entry.setProperty(kTypesText, true);
}

void enterActs(QWidget& box) {
    box.setProperty(kEnterActs, true);
}

} // namespace platform
