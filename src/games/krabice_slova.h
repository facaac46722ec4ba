// The words a player of "Zuvu'd er o Rizo?" has built from the given word: the letter check, the refusals
// with their messages, removing a word, and the evaluation that marks each word and adds up the score.
#pragma once

#include "ui/list/c_slepy_seznam.h"

#include <QImage>
#include <QString>
#include <functional>

namespace games {

class KrabiceSlova {
public:
    enum class Pridani { Pridano, Odmitnuto, Zadane };

    void setZadane(const QString& zadane) { m_zadane = zadane; }
    const QString& Zadane() const { return m_zadane; }
    const c_slepySeznam& Seznam() const { return m_seznam; }
    int32_t Pocet() const { return m_seznam.Count(); }

    // True when every character of the text finds its own letter of the given word (letter case
    // ignored); the empty text gives False. A given word of any length is checked.
    bool LzeSestavit(const QString& text) const;
    // True when no built word is exactly the text.
    bool NeniVSeznamu(const QString& text) const;
    // Adds the text as a built word. A text that cannot be built or is already there is refused with its
    // message in `zprava`; the given word itself is silently not added.
    Pridani Pridej(const QString& text, QString& zprava);
    // Removes the built word at the index; nothing outside the list.
    void Odeber(int32_t index) { m_seznam.Del(index); }
    // Marks every word as right when the dictionary knows it (+1) or wrong (-1) and answers the total.
    int16_t Vyhodnot(const std::function<bool(const QString&)>& ExistujeSlovo);

private:
    QString m_zadane;
    c_slepySeznam m_seznam;
};

} // namespace games
