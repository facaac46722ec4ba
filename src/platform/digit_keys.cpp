#include "platform/digit_keys.h"

#include <QGuiApplication>

namespace platform {
namespace {

// The X key codes of the main row's keys 1 to 9 and 0, the same in every keymap an X server loads.
constexpr quint32 kXKlavesa1 = 10;
constexpr quint32 kXKlavesa0 = 19;
// The characters of the main row's keys 1 to 9 and 0 on the Czech layout, without Shift.
constexpr char16_t kCeskaRada[] = u"+ěščřžýáíé";

int cisliceKlavesyQt(int key) {
    return key >= Qt::Key_0 && key <= Qt::Key_9 ? key - Qt::Key_0 : -1;
}

int cisliceXKlavesy(quint32 kod) {
    if (kod < kXKlavesa1 || kod > kXKlavesa0)
        return -1;
    return static_cast<int>(kod - kXKlavesa1 + 1) % 10;
}

int cisliceCeskehoZnaku(const QString& text) {
    if (text.size() != 1)
        return -1;
    const QStringView rada(kCeskaRada);
    const auto misto = rada.indexOf(text.at(0).toLower());
    return misto < 0 ? -1 : static_cast<int>(misto + 1) % 10;
}

} // namespace

int digitOfKey(const QKeyEvent& event) {
    return digitOfKey(event, QGuiApplication::platformName() == QStringLiteral("xcb"));
}

int digitOfKey(const QKeyEvent& event, bool xKeyCodes) {
    // The keypad's "+" is no main-row key; its digits are digits whatever Num Lock's layout gives.
    if (event.modifiers() & Qt::KeypadModifier)
        return cisliceKlavesyQt(event.key());
    if (xKeyCodes && event.nativeScanCode() != 0) {
        const int cislice = cisliceXKlavesy(event.nativeScanCode());
        return cislice >= 0 ? cislice : cisliceKlavesyQt(event.key());
    }
    if (const int cislice = cisliceKlavesyQt(event.key()); cislice >= 0)
        return cislice;
    if (const int cislice = cisliceCeskehoZnaku(event.text()); cislice >= 0)
        return cislice;
    // With Alt or Ctrl held a key may come without its text; Qt names a character key by its capital.
    const int key = event.key();
    return key > 0 && key <= 0xffff ? cisliceCeskehoZnaku(QString(QChar(key))) : -1;
}

} // namespace platform
