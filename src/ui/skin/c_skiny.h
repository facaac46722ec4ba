// The skin: the pictures of the current skin folder, each decoded when first asked for and kept from then
// on, plus the window margin, the link-button font size and the two button text colours. Pictures are
// shared values: one taken from the skin stays valid after the skin is replaced.
#pragma once

#include "platform/drawing/drawing_surface.h"
#include "ui/skin/skin_names.h"
#include "ui/skin/skin_picture_loader.h"

#include <QHash>
#include <QImage>
#include <QString>
#include <cstdint>
#include <memory>

class C_Skiny {
public:
    static constexpr int16_t kVychoziOkraj = 500;

    // The skin of Skiny/<nazevSkinu>/ under the program folder (the skin name is user setting 24). The
    // folder is listed here and no picture decoded; a missing file gives the placeholder picture, silently,
    // so the placeholder is loaded here when the listing lacks a file.
    explicit C_Skiny(const QString& nazevSkinu, skin::DekoderObrazku dekoder = skin::nactiObrazek);
    C_Skiny(const C_Skiny&) = delete;
    C_Skiny& operator=(const C_Skiny&) = delete;

    int16_t Okraj() const { return m_okraj; }
    void setOkraj(int16_t aOkraj) { m_okraj = aOkraj; }
    int16_t ButtonVelikost() const { return 18; }
    // Colours as decimal texts of 0xBBGGRR values: orange when hovered, black otherwise.
    QString ButtonBarvaA() const { return QStringLiteral("33023"); }
    QString ButtonBarvaN() const { return QStringLiteral("0"); }

    QImage ButtonWN() const { return obrazek(skin::Obrazek::ButtonWN); }
    QImage ButtonWD() const { return obrazek(skin::Obrazek::ButtonWD); }
    QImage ButtonWA() const { return obrazek(skin::Obrazek::ButtonWA); }
    QImage Pozadi() const { return obrazek(skin::Obrazek::Pozadi); }
    QImage PozadiSmall() const { return obrazek(skin::Obrazek::PozadiSmall); }
    QImage Nic() const { return obrazek(skin::Obrazek::Nic); }
    QImage NicMask() const { return obrazek(skin::Obrazek::NicMask); }
    QImage Dobre() const { return obrazek(skin::Obrazek::Dobre); }
    QImage DobreMask() const { return obrazek(skin::Obrazek::DobreMask); }
    QImage Spatne() const { return obrazek(skin::Obrazek::Spatne); }
    QImage SpatneMask() const { return obrazek(skin::Obrazek::SpatneMask); }
    QImage DobreBM() const { return obrazek(skin::Obrazek::DobreBM); }
    QImage SpatnebBM() const { return obrazek(skin::Obrazek::SpatnebBM); }
    QImage IcoPicture() const { return obrazek(skin::Obrazek::IcoPicture); }
    QImage IcoSound() const { return obrazek(skin::Obrazek::IcoSound); }
    QImage IcoOpakovat() const { return obrazek(skin::Obrazek::IcoOpakovat); }
    QImage IcoOpakovatMask() const { return obrazek(skin::Obrazek::IcoOpakovatMask); }
    QImage IcoSoundB() const { return obrazek(skin::Obrazek::IcoSoundB); }
    QImage IcoSoundM() const { return obrazek(skin::Obrazek::IcoSoundM); }
    QImage IcoSoundA() const { return obrazek(skin::Obrazek::IcoSoundA); }
    QImage IcoCog() const { return obrazek(skin::Obrazek::IcoCog); }
    QImage IcoEye() const { return obrazek(skin::Obrazek::IcoEye); }
    QImage IcoPalette() const { return obrazek(skin::Obrazek::IcoPalette); }
    QImage IcoStar() const { return obrazek(skin::Obrazek::IcoStar); }
    QImage IcoUser() const { return obrazek(skin::Obrazek::IcoUser); }
    QImage IcoWorld() const { return obrazek(skin::Obrazek::IcoWorld); }
    QImage IcoMemory() const { return obrazek(skin::Obrazek::IcoMemory); }
    QImage IcoPredVyhodnocenim() const { return obrazek(skin::Obrazek::IcoPredVyhodnocenim); }
    QImage IcoPoVyhodnoceni() const { return obrazek(skin::Obrazek::IcoPoVyhodnoceni); }
    QImage IcoZpusobZkouseni() const { return obrazek(skin::Obrazek::IcoZpusobZkouseni); }
    QImage IcoZpusobOdpovedi() const { return obrazek(skin::Obrazek::IcoZpusobOdpovedi); }
    QImage IcoCas() const { return obrazek(skin::Obrazek::IcoCas); }
    QImage IcoPopis() const { return obrazek(skin::Obrazek::IcoPopis); }
    QImage IcoPamet() const { return obrazek(skin::Obrazek::IcoPamet); }
    QImage IcoNapoveda() const { return obrazek(skin::Obrazek::IcoNapoveda); }
    QImage OtazkovacIcoCup() const { return obrazek(skin::Obrazek::OtazkovacIcoCup); }
    QImage OtazkovacIcoSibeniceVitezstvi() const {
        return obrazek(skin::Obrazek::OtazkovacIcoSibeniceVitezstvi);
    }
    QImage OtazkovacIcoSibeniceProhra() const { return obrazek(skin::Obrazek::OtazkovacIcoSibeniceProhra); }
    QImage RibbonPozadi() const { return obrazek(skin::Obrazek::RibbonPozadi); }
    QImage RibbonLeft() const { return obrazek(skin::Obrazek::RibbonLeft); }
    QImage RibbonRight() const { return obrazek(skin::Obrazek::RibbonRight); }
    QImage RibbonButtonN() const { return obrazek(skin::Obrazek::RibbonButtonN); }
    QImage RibbonButtonA() const { return obrazek(skin::Obrazek::RibbonButtonA); }
    QImage RibbonButtonD() const { return obrazek(skin::Obrazek::RibbonButtonD); }
    QImage RibbonLogo() const { return obrazek(skin::Obrazek::RibbonLogo); }
    QImage MenuBackGround() const { return obrazek(skin::Obrazek::MenuBackGround); }
    QImage MenuActive() const { return obrazek(skin::Obrazek::MenuActive); }
    QImage MenuButton() const { return obrazek(skin::Obrazek::MenuButton); }
    QImage MenuButtonActive() const { return obrazek(skin::Obrazek::MenuButtonActive); }
    QImage RibbonStatProgR() const { return obrazek(skin::Obrazek::RibbonStatProgR); }
    QImage RibbonStatProgW() const { return obrazek(skin::Obrazek::RibbonStatProgW); }
    QImage RibbonStatProgN() const { return obrazek(skin::Obrazek::RibbonStatProgN); }
    QImage RibbonStatProgL() const { return obrazek(skin::Obrazek::RibbonStatProgL); }
    QImage ScrollUpN() const { return obrazek(skin::Obrazek::ScrollUpN); }
    QImage ScrollUpD() const { return obrazek(skin::Obrazek::ScrollUpD); }
    QImage ScrollUpA() const { return obrazek(skin::Obrazek::ScrollUpA); }
    QImage ScrollDownN() const { return obrazek(skin::Obrazek::ScrollDownN); }
    QImage ScrollDownA() const { return obrazek(skin::Obrazek::ScrollDownA); }
    QImage ScrollDownD() const { return obrazek(skin::Obrazek::ScrollDownD); }
    QImage ScrollSliderBackgroundN() const { return obrazek(skin::Obrazek::ScrollSliderBackgroundN); }
    QImage ScrollSliderBackgroundD() const { return obrazek(skin::Obrazek::ScrollSliderBackgroundD); }
    QImage ScrollSliderBackgroundA() const { return obrazek(skin::Obrazek::ScrollSliderBackgroundA); }
    QImage ScrollBackground() const { return obrazek(skin::Obrazek::ScrollBackground); }
    QImage ScrollSliderCenterN() const { return obrazek(skin::Obrazek::ScrollSliderCenterN); }
    QImage ScrollSliderCenterA() const { return obrazek(skin::Obrazek::ScrollSliderCenterA); }
    QImage ScrollSliderCenterD() const { return obrazek(skin::Obrazek::ScrollSliderCenterD); }
    QImage ScrollSliderUpN() const { return obrazek(skin::Obrazek::ScrollSliderUpN); }
    QImage ScrollSliderUpA() const { return obrazek(skin::Obrazek::ScrollSliderUpA); }
    QImage ScrollSliderUpD() const { return obrazek(skin::Obrazek::ScrollSliderUpD); }
    QImage ScrollSliderDownN() const { return obrazek(skin::Obrazek::ScrollSliderDownN); }
    QImage ScrollSliderDownA() const { return obrazek(skin::Obrazek::ScrollSliderDownA); }
    QImage ScrollSliderDownD() const { return obrazek(skin::Obrazek::ScrollSliderDownD); }
    QImage GameBN() const { return obrazek(skin::Obrazek::GameBN); }
    QImage GameBA() const { return obrazek(skin::Obrazek::GameBA); }
    QImage GameBW() const { return obrazek(skin::Obrazek::GameBW); }
    QImage GameBR() const { return obrazek(skin::Obrazek::GameBR); }
    QImage GameBE() const { return obrazek(skin::Obrazek::GameBE); }
    QImage GameRazeDiverer() const { return obrazek(skin::Obrazek::GameRazeDiverer); }
    QImage GameMetamorphis() const { return obrazek(skin::Obrazek::GameMetamorphis); }
    QImage GameMetamorpisGame() const { return obrazek(skin::Obrazek::GameMetamorpisGame); }
    QImage GameWhatIsInTheWord() const { return obrazek(skin::Obrazek::GameWhatIsInTheWord); }
    QImage GameWhatIsInTheWordGame() const { return obrazek(skin::Obrazek::GameWhatIsInTheWordGame); }
    QImage GameHangMan() const { return obrazek(skin::Obrazek::GameHangMan); }
    QImage GameHangManGame() const { return obrazek(skin::Obrazek::GameHangManGame); }
    QImage GameHangmanCross() const { return obrazek(skin::Obrazek::GameHangmanCross); }
    QImage GameHangmanFlower() const { return obrazek(skin::Obrazek::GameHangmanFlower); }
    QImage GameXWord() const { return obrazek(skin::Obrazek::GameXWord); }
    QImage GameXWordGame() const { return obrazek(skin::Obrazek::GameXWordGame); }
    QImage GameXWordLegend() const { return obrazek(skin::Obrazek::GameXWordLegend); }

    // The tables: a slot that is not filled, a level of 0 or less, or an index outside the table gives
    // a null picture.
    QImage Uroven(int16_t aUroven) const;
    QImage UrovenSmall(int16_t aUroven) const;
    QImage UrovenSmallMask(int16_t aUroven) const;
    QImage RibbonButtonObr(int16_t Index) const { return zTabulky(skin::Tabulka::RibbonButtonObr, Index); }
    QImage RibbonButtonObrM(int16_t Index) const { return zTabulky(skin::Tabulka::RibbonButtonObrM, Index); }
    QImage PrehledObr(int16_t Index) const { return zTabulky(skin::Tabulka::PrehledObr, Index); }
    QImage IcoSlovicko(int16_t Index) const { return zTabulky(skin::Tabulka::IcoSlovicko, Index); }

    // The page background is large and drawn from its top left corner: Pozadi() is decoded only as far as
    // the windows reach, this one at least as far as `velikost`, both no further than the picture; a larger
    // corner is decoded when one is asked for.
    QImage PozadiAlespon(const QSize& velikost) const;
    // The background reaching over a piece to be cut out of it (twips), for a control that keeps its piece.
    QImage PozadiPod(const platform::drawing::PictureArea& vyrez) const;

    // The same pictures by table entry, for code that walks the skin format.
    QImage obrazek(skin::Obrazek obrazek) const;
    QImage zTabulky(skin::Tabulka tabulka, int index) const;

private:
    struct Nacteny {
        QImage obrazek;
        bool zeSouboru = false;
    };
    // The picture of a file of the format, decoded on the first call.
    Nacteny soubor(const QString& jmeno) const;

    int16_t m_okraj = kVychoziOkraj;
    std::unique_ptr<skin::NacitacObrazkuSkinu> m_nacitac;
    mutable QHash<QString, Nacteny> m_nactene;
    mutable QImage m_pozadi;
    mutable bool m_pozadiCele = false;
};

// The one skin that the whole program reads; null until start-up loads it.
C_Skiny* Skiny();
// The window margin of the skin (twips); the default margin while no skin is loaded.
int16_t OkrajSkinu();
// A background taken from the skin earlier, taken again to cover a window of `velikost` that outgrew it.
void ObnovPozadiPro(QImage& pozadi, const QSize& velikost);
// Replaces the skin (start-up, and the settings window after another skin was chosen); answers the skin
// it replaced, so that whoever installed one for a while can put the earlier one back.
std::unique_ptr<C_Skiny> NastavSkiny(std::unique_ptr<C_Skiny> skiny);
