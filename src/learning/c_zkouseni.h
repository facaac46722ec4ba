// A test type: its name, description and 32 settings, saving it as the user's own copy of its preset,
// restoring the preset, and copying a type into another. The same class is the running test, which asks
// and judges the selected words by these settings.
#pragma once

#include "learning/nastaveni_zkouseni.h"

#include <QString>
#include <cstdint>

class C_zkouseni {
public:
    C_zkouseni() = default;
    C_zkouseni(const C_zkouseni&) = delete;
    C_zkouseni& operator=(const C_zkouseni&) = delete;

    // The key of the row this type was loaded from. The stored key is 16-bit, but the database hands out
    // a new key at every save, so it is held wider.
    int32_t ID() const { return m_id; }
    void setID(int32_t id) { m_id = id; }
    // The key of the preset this type belongs to; a preset's own key.
    int32_t ID_puvodni() const { return m_idPuvodni; }
    void setID_puvodni(int32_t id) { m_idPuvodni = id; }
    const QString& Nazev() const { return m_nazev; }
    void setNazev(const QString& nazev) { m_nazev = nazev; }
    const QString& Popis() const { return m_popis; }
    void setPopis(const QString& popis) { m_popis = popis; }

    // Each setting is read and written by its name: Nastaveni().FiltrJenJednou.
    const NastaveniZkouseni& Nastaveni() const { return m_nastaveni; }
    NastaveniZkouseni& Nastaveni() { return m_nastaveni; }

    // Saves this type as the current user's version of its preset.
    void Uloz();
    // Drops the user's version and loads the preset into this object; when the preset is gone, says so
    // and keeps both the user's row and this object.
    void PuvodniNastaveni();
    // Takes the id, the name and all 32 settings of another type; keeps ID_puvodni and Popis.
    void NastavZkouseniPodle(const C_zkouseni& aZkouseni);

private:
    int32_t m_id = 0;
    int32_t m_idPuvodni = 0;
    QString m_nazev;
    QString m_popis;
    NastaveniZkouseni m_nastaveni;
};
