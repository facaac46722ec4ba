// The games' message box: a large text, an optional skin picture and "Ok" or "Ano" / "Ne". One instance
// lives for the whole run and keeps its values from one showing to the next, so a caller sets the text,
// title, picture and buttons before every Show. Its window `frmOtazkovac` is opened through OknaHer.
#pragma once

#include <QString>
#include <cstdint>

namespace games {

class C_otazkovac {
public:
    // Picture kinds: the picture area as designed (empty), the cup, the Hangman win and loss.
    static constexpr int32_t kPrazdny = 2, kPohar = 4, kVyhra = 5, kProhra = 6;
    // Buttons: "Ano" and "Ne", or "Ok" alone; any other value shows none.
    static constexpr int32_t kAnoNe = 0, kOk = 1;

    const QString& Text() const { return m_text; }
    void setText(const QString& v) { m_text = v; }
    const QString& Titulek() const { return m_titulek; }
    void setTitulek(const QString& v) { m_titulek = v; }
    int32_t Obrazek() const { return m_obrazek; }
    void setObrazek(int32_t v) { m_obrazek = v; }
    int32_t Moznost() const { return m_moznost; }
    void setMoznost(int32_t v) { m_moznost = v; }
    // 1 after "Ano", 0 after "Ne"; "Ok" and the close box leave it as it was.
    int32_t Odpoved() const { return m_odpoved; }
    void setOdpoved(int32_t v) { m_odpoved = v; }

    // Shows the box modally and answers Odpoved once it has closed.
    int32_t Show();

private:
    QString m_text, m_titulek;
    int32_t m_obrazek = 0, m_moznost = 0, m_odpoved = 0;
};

} // namespace games
