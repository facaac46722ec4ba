// The sound icons of a word: a speaker and beside it the American and the British flag. The control plays
// nothing; a click on one of the three raises its event and the window plays the recording. Tab reaches
// each shown icon after the text it follows, which frames it; Space or Enter then clicks it.
#pragma once

#include "platform/drawing/surface_widget.h"
#include "ui/controls/background_piece.h"

#include <QImage>

class OblastIkony;

class SoundPlay : public platform::drawing::SurfaceWidget {
    Q_OBJECT
public:
    explicit SoundPlay(QWidget* parent = nullptr);
    ~SoundPlay() override;

    // 1 is a white ground, any other value light grey. Takes effect at the next Nakresli.
    int32_t BarvaPozadi() const { return m_barvaPozadi; }
    void setBarvaPozadi(int32_t barva) { m_barvaPozadi = barva; }
    // Whether each flag shows. Both show from creation until their own property is first set.
    bool Am() const { return m_am; }
    void setAm(bool am);
    bool Br() const { return m_br; }
    void setBr(bool br);

    // The piece of the window's background under the control, in the picture-copy call's shape. It is kept
    // and drawn under the speaker at every Nakresli when its target width is given and not 0; the opcode is
    // ignored (a plain copy).
    void PaintPicture(const QImage& picture, double X1, double Y1,
                      const platform::drawing::PictureArea& area = {},
                      platform::drawing::RasterOp Opcode = platform::drawing::RasterOp::Copy);
    // Repaints the whole face; a non-zero Jak draws the speaker as hovered.
    void Nakresli(int Jak);
    // Hosts call it when they load; the control keeps everything it needs already.
    void Nacist() {}

    // The three areas, for hosts that lay themselves out by them and for tests.
    QWidget* oblastReproduktoru() const;
    QWidget* oblastAm() const;
    QWidget* oblastBr() const;

Q_SIGNALS:
    // The speaker was clicked (the event the speaker raises; a member cannot bear its class's name).
    void SoundPlayClick();
    void SoundPlayBr();
    void SoundPlayAm();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rozvrzeni();
    void nakresliVlajku(OblastIkony& oblast, const QImage& vlajka, uint32_t barva);

    int32_t m_barvaPozadi = 0;
    bool m_am = false;
    bool m_br = false;
    bool m_najeto = false; // the speaker as last drawn: hovered or not
    controls::UlozenePozadi m_pozadi;
    OblastIkony* m_reproduktor;
    OblastIkony* m_imgAm;
    OblastIkony* m_imgBr;
};
