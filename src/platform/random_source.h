// The one source of random numbers; seeded once by the program, replaced by a fixed sequence in tests.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace platform {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A value in [0, 1), as the program's Rnd gives it.
    virtual double next() = 0;
    // Starts a new sequence from the seed; the program seeds once at start-up, from the clock.
    virtual void seed(uint64_t seed) = 0;
    // A whole number in [0, n) taken from next(); 0 when n <= 0.
    int below(int n);
};

class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(uint64_t seed) : m_engine(seed) {}
    double next() override;
    void seed(uint64_t seed) override { m_engine.seed(seed); }

private:
    std::mt19937_64 m_engine;
};

// Plays back a fixed list of values, starting again at the front when it runs out. Seeding leaves the
// sequence as it is, so a test's sequence survives the program's start-up.
class FixedRandom final : public RandomSource {
public:
    explicit FixedRandom(std::vector<double> values) : m_values(std::move(values)) {}
    double next() override;
    void seed(uint64_t) override {}

private:
    std::vector<double> m_values;
    std::size_t m_pos = 0;
};

} // namespace platform
