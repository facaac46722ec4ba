// Message boxes: Czech text, an optional title, an icon, and OK or Ano/Ne. Engine code asks through this
// interface, so tests script the answers.
#pragma once

#include <QString>

namespace platform {

enum class MsgIcon { None, Information, Question, Warning, Error };
enum class MsgButtons { Ok, YesNo };
enum class MsgAnswer { Ok, Yes, No };

struct Message {
    QString text;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
    QString title; // empty: the program's name, "Tarvenix"
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual MsgAnswer show(const Message& message) = 0;
};

inline const QString kProgramCaption = QStringLiteral("Tarvenix");

} // namespace platform
