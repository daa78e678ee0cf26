#pragma once

#include <chrono>

class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since some fixed moment. Only differences between readings mean anything.
    virtual double Reading() const = 0;
};

/// Counts from its own creation, so neither midnight nor a change of the system time disturbs a game.
class SteadyClock final : public Clock {
public:
    double Reading() const override
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};
