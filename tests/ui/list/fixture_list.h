// A list source for the list view's tests, the gallery and the benchmark: rows of texts and pictures with
// ids, no model behind them.
#pragma once

#include "core/list_source.h"

#include <QImage>
#include <QStringList>
#include <map>
#include <vector>

namespace testsupport {

struct FixtureItem final : core::ListItem {
    QStringList texty;
    std::map<int, QImage> obrazky;
    QString id;

    QString SeznamPolozka(int32_t k) const override {
        return k >= 0 && k < texty.size() ? texty[k] : QString();
    }
    QImage SeznamPolozkaObrazek(int32_t k) const override {
        const auto it = obrazky.find(k);
        return it == obrazky.end() ? QImage() : it->second;
    }
    QString ID() const override { return id; }
};

struct FixtureList final : core::ListSource {
    std::vector<FixtureItem> polozky;

    // Items whose text cell 0 is each name and whose id is "id" and the index.
    static FixtureList zeJmen(const QStringList& jmena) {
        FixtureList seznam;
        for (const QString& jmeno : jmena) {
            FixtureItem polozka;
            polozka.texty = {jmeno};
            polozka.id = QStringLiteral("id%1").arg(seznam.polozky.size());
            seznam.polozky.push_back(polozka);
        }
        return seznam;
    }
    static FixtureList ocislovane(int pocet) {
        QStringList jmena;
        for (int i = 0; i < pocet; ++i)
            jmena << QStringLiteral("polozka %1").arg(i);
        return zeJmen(jmena);
    }

    int32_t Count() const override { return static_cast<int32_t>(polozky.size()); }
    const core::ListItem* Item(int32_t i) const override {
        return i >= 0 && i < Count() ? &polozky[static_cast<size_t>(i)] : nullptr;
    }
};

} // namespace testsupport
