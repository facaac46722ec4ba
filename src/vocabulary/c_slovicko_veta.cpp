/*
 * Hands the editing of a sentence or an irregular form to the window service, and the playing of a
 * form's recording to the media service. Each call is logged first, and Edit passes the dialog's
 * answer back unchanged.
 */
#include "vocabulary/c_slovicko_veta.h"

#include "core/main_hlavni.h"
#include "vocabulary/okna_slovicka.h"
#include "vocabulary/sluzba_medii.h"

bool C_slovicko_veta::Edit() {
    Main_hlavni::ZapisDoLogu(QStringLiteral("slovicko_veta"), QStringLiteral("edit"), QString());
    return Okna().EditujVetu(*this);
}

bool C_slovicko_tvary::ObsahujeZvuk() const {
    return m_zvuk != QStringLiteral("<none>");
}

void C_slovicko_tvary::PrehrajZvuk() const {
    Main_hlavni::ZapisDoLogu(QStringLiteral("slovicko_tvary"), QStringLiteral("prehrajzvuk"), QString());
    Media().PrehrajZvukTvaru(*this);
}

bool C_slovicko_tvary::Edit() {
    Main_hlavni::ZapisDoLogu(QStringLiteral("slovicko_tvary"), QStringLiteral("edit"), QString());
    return Okna().EditujTvar(*this);
}
