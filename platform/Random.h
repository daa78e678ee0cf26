#pragma once

#include <cstdint>
#include <random>

/// The source of every draw. It is seeded once; the same seed replays the same draws on any machine.
class Random {
public:
    explicit Random(std::uint32_t seed) : engine(seed) {}

    /// One of 1 to n, each equally likely.
    int Draw(int n)
    {
        const double uniform = engine() / (std::mt19937::max() + 1.0);
        return static_cast<int>(uniform * n) + 1;
    }

private:
    std::mt19937 engine;
};
