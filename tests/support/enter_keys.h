// The two keys a user presses as Enter: the main one and the keypad's, which Qt tells apart by its key code
// and the keypad modifier. A handler that hears only one of them leaves the other key dead.
#pragma once

#include <Qt>
#include <array>

namespace testsupport {

struct Klavesa {
    const char* nazev;
    Qt::Key klavesa;
    Qt::KeyboardModifiers modifikatory;
};

inline constexpr Klavesa kEnter{"Enter", Qt::Key_Return, Qt::NoModifier};
inline constexpr Klavesa kEnterKlavesnice{"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier};
inline constexpr std::array<Klavesa, 2> kEnterKeys{kEnter, kEnterKlavesnice};
// The keys that press a focused button: Space and both Enters.
inline constexpr std::array<Klavesa, 3> kKlavesyStisku{Klavesa{"Space", Qt::Key_Space, Qt::NoModifier},
                                                       kEnter, kEnterKlavesnice};

} // namespace testsupport
