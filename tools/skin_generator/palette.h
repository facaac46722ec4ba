// The one palette of the default skin: a calm light ground, slate ink, a steel-blue accent and soft
// green, red and amber for right, wrong and due.
#pragma once

#include <QColor>

namespace skinart {

inline const QColor kGroundLight(0xF4, 0xF7, 0xFB);
inline const QColor kGroundDeep(0xE4, 0xEB, 0xF4);
inline const QColor kRibbonTop(0xF8, 0xFA, 0xFD);
inline const QColor kRibbonBottom(0xE8, 0xEE, 0xF6);
inline const QColor kFrameCentre(0xFF, 0xFF, 0xFF); // the middle of every frame, in all three looks
inline const QColor kInk(0x2E, 0x3A, 0x48);
inline const QColor kInkSoft(0x6B, 0x7B, 0x8E);
inline const QColor kLine(0xC9, 0xD3, 0xDF);
inline const QColor kLineStrong(0xA9, 0xB7, 0xC8);
inline const QColor kAccent(0x3E, 0x78, 0xB2);
inline const QColor kAccentDark(0x2C, 0x5A, 0x8A);
inline const QColor kAccentLight(0xDD, 0xE9, 0xF6);
inline const QColor kAccentPale(0xEE, 0xF4, 0xFB);
inline const QColor kGood(0x2E, 0x9E, 0x7E);
inline const QColor kGoodLight(0xD7, 0xF0, 0xE7);
inline const QColor kBad(0xD2, 0x55, 0x55);
inline const QColor kBadLight(0xF8, 0xDE, 0xDC);
inline const QColor kDue(0xE0, 0x9A, 0x2E);
inline const QColor kDueLight(0xFB, 0xEC, 0xD2);
inline const QColor kTrack(0xE8, 0xED, 0xF3);

} // namespace skinart
