/*
 * Replaces one shipped word together with its forms and sentences. The three tables follow the
 * same pattern, a delete for the id and user 0 and then fresh inserts, and saveNaming runs the
 * whole lambda and reports a failure as a fault.
 */
#include "exchange/zapis_aktualizace.h"

#include "core/slova_popisu.h"
#include "platform/database/connection.h"

namespace Aktualizace {

std::optional<platform::db::DbFault> ZapisPolozku(platform::db::Connection& databaze,
                                                  const PolozkaAktualizace& p) {
    return platform::db::saveNaming(databaze, [&databaze, &p] {
        // For a word not stored yet the delete finds nothing, so new and changed words take the
        // same path.
        databaze.execute(QStringLiteral("DELETE FROM slovnik WHERE user = 0 AND idw = ?"), {p.id});
        databaze.insertRow(QStringLiteral("slovnik"),
                           {"idw", "idw_puvodni", "user", "slovo", "popis", "vysvetleni", "vyslovnost",
                            "obrazek", "zvuk", "druh", "uroven", "anglictina", "forma"},
                           {p.id, 0, 0, p.slovo, p.popis, p.vysvetleni, p.vyslovnost, p.obrazek, p.zvuk,
                            p.slovnidruh, p.uroven, p.anglictina, p.forma});
        core::zapisSlovaPopisu(databaze, p.id, 0, p.popis);
        // The old forms go even when p.tvary is empty, so a form dropped from the update does not
        // linger. The sentences below work alike.
        databaze.execute(QStringLiteral("DELETE FROM ntvary WHERE user = 0 AND idw = ?"), {p.id});
        for (const TvarAktualizace& t : p.tvary)
            databaze.insertRow(QStringLiteral("ntvary"),
                               {"idw", "tvar", "typ", "vyslovnost", "zvuk", "popis"},
                               {p.id, t.tvar, t.typ, t.vyslovnost, t.zvuk, t.popis});
        databaze.execute(QStringLiteral("DELETE FROM vety WHERE user = 0 AND idw = ?"), {p.id});
        for (const VetaAktualizace& v : p.vety)
            databaze.insertRow(QStringLiteral("vety"), {"idw", "veta", "preklad"}, {p.id, v.veta, v.preklad});
    });
}

} // namespace Aktualizace
