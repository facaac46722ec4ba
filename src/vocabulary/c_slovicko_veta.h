// One example sentence of a word and one irregular form of a word: plain holders of their rows, with the
// dialog that edits each and the recording of a form.
#pragma once

#include "core/media_objects.h"

#include <QString>
#include <cstdint>

class C_slovicko_veta {
public:
    QString Veta() const { return m_veta; }
    void SetVeta(const QString& v) { m_veta = v; }
    QString Preklad() const { return m_preklad; }
    void SetPreklad(const QString& v) { m_preklad = v; }
    // The row id; stored ids may pass 32767.
    int32_t ID() const { return m_id; }
    void SetID(int32_t v) { m_id = v; }
    // Opens the sentence dialog; storing is the caller's task. True when the user confirmed.
    bool Edit();

private:
    QString m_veta;
    QString m_preklad;
    int32_t m_id = 0;
};

// The media service reads the form's recording name through TvarMedia.
class C_slovicko_tvary : public TvarMedia {
public:
    int32_t ID() const { return m_id; }
    void SetID(int32_t v) { m_id = v; }
    // 0 "-", 1 past tense, 2 participle, 3 plural, 4 other.
    int16_t Typ() const { return m_typ; }
    void SetTyp(int16_t v) { m_typ = v; }
    QString Tvar() const { return m_tvar; }
    void SetTvar(const QString& v) { m_tvar = v; }
    QString Vyslovnost() const { return m_vyslovnost; }
    void SetVyslovnost(const QString& v) { m_vyslovnost = v; }
    QString Zvuk() const override { return m_zvuk; }
    void SetZvuk(const QString& v) { m_zvuk = v; }
    QString Popis() const { return m_popis; }
    void SetPopis(const QString& v) { m_popis = v; }

    // An empty name counts as a recording; only "<none>" does not.
    bool ObsahujeZvuk() const;
    void PrehrajZvuk() const;
    // Opens the form dialog; storing is the caller's task. True when the user confirmed.
    bool Edit();

private:
    int32_t m_id = 0;
    int16_t m_typ = 0;
    QString m_tvar;
    QString m_vyslovnost;
    QString m_zvuk;
    QString m_popis;
};
