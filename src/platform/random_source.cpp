/*
 * Draws numbers from a seeded engine or a replayed list, and scales them to whole numbers.
 */
#include "platform/random_source.h"

#include <algorithm>

namespace platform {

int RandomSource::below(int n) {
    if (n <= 0)
        return 0;
    // With n = 6, a draw of 0.5 gives 3, and even a listed 1.0 gives 5.
    return std::min(n - 1, static_cast<int>(next() * n));
}

double SeededRandom::next() { return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine); }

double FixedRandom::next() {
    if (m_values.empty())
        return 0.0;
    const double v = m_values[m_pos];
    m_pos = (m_pos + 1) % m_values.size();
    return v;
}

} // namespace platform
