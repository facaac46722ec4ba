// The test types the current user sees, sorted by name: the presets, each replaced by the user's own
// version where there is one. Loaded once, when the list is made; a caller that needs fresh rows makes a
// new list. The index of a type in this list is what user setting 5 remembers.
#pragma once

#include "learning/c_zkouseni.h"

#include <memory>
#include <vector>

class CDB_zkouseni;

class C_zkouseni_kolekce {
public:
    // Loads the list through the program's storage object, or through the one given.
    C_zkouseni_kolekce();
    explicit C_zkouseni_kolekce(CDB_zkouseni& uloziste);

    int Count() const { return static_cast<int>(m_polozky.size()); }
    // The type at an index from 0 to Count - 1; any other index writes a trace line and yields none.
    C_zkouseni* Item(int Index) const;

    // For the loader: empties the list, and appends a new empty type.
    void Vyprazdni() { m_polozky.clear(); }
    C_zkouseni& PridejNove();

private:
    std::vector<std::unique_ptr<C_zkouseni>> m_polozky;
};
