// One tooltip of a control: a bold title over a text, both shown literally, "&" included. Create registers
// the owner widget; from then on the owner's tooltip requests show this tip while the pointer rests over
// it. The tip disappears when the object is destroyed. An empty text shows no tip.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>

class QHelpEvent;

class TTT2 {
public:
    static constexpr uint32_t kSystemToolTipForeColor = 0x80000017;
    static constexpr uint32_t kSystemToolTipBackColor = 0x80000018;

    TTT2() = default;
    ~TTT2();
    TTT2(const TTT2&) = delete;
    TTT2& operator=(const TTT2&) = delete;

    QWidget* HwndParentControl() const { return m_owner; }
    void setHwndParentControl(QWidget* owner) { m_owner = owner; }
    // 0 plain tip, 1 balloon; a balloon is drawn as a plain tip here.
    int32_t Style() const { return m_style; }
    void setStyle(int32_t style) { m_style = style; }
    bool Centered() const { return m_centered; }
    void setCentered(bool centered) { m_centered = centered; }
    // 0xBBGGRR, or the system's tooltip colours.
    uint32_t ForeColor() const { return m_foreColor; }
    void setForeColor(uint32_t color) { m_foreColor = color; }
    uint32_t BackColor() const { return m_backColor; }
    void setBackColor(uint32_t color) { m_backColor = color; }
    QString Title() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }
    QString Text() const { return m_text; }
    void setText(const QString& text) { m_text = text; }
    bool MultiLine() const { return m_multiLine; }
    void setMultiLine(bool multiLine) { m_multiLine = multiLine; }
    static uint32_t SystemToolTipForeColor() { return kSystemToolTipForeColor; }
    static uint32_t SystemToolTipBackColor() { return kSystemToolTipBackColor; }

    // Makes the tip live for its owner; without an owner nothing is made. Always true.
    bool Create();
    bool vytvoren() const { return m_vytvoren; }

    // The tip as rich text with every character of the title and text escaped, or empty when it shows none.
    QString html() const;
    // Answers the owner's tooltip request: shows the tip, or nothing when it has no text.
    void zobraz(const QHelpEvent& event) const;

private:
    QPointer<QWidget> m_owner;
    int32_t m_style = 0;
    bool m_centered = false;
    uint32_t m_foreColor = kSystemToolTipForeColor;
    uint32_t m_backColor = kSystemToolTipBackColor;
    QString m_title;
    QString m_text;
    bool m_multiLine = true;
    bool m_vytvoren = false;
};
