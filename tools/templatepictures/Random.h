#pragma once

#include <cstdint>

// Deterministic pseudo-random numbers: the pictures must come out byte for
// byte the same on every build, so nothing here depends on the library's
// distributions.
class Random
{
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    // Next 64 random bits (splitmix64).
    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    // Uniform in [a, b).
    double range(double a, double b) { return a + (b - a) * unit(); }
    // Uniform integer in [0, n).
    int below(int n) { return static_cast<int>(unit() * n); }

private:
    std::uint64_t state_;
};

// A hash of integer coordinates to [0, 1): the lattice of value noise.
inline double latticeValue(std::int64_t x, std::int64_t y, std::uint64_t seed)
{
    std::uint64_t h = seed ^ (static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ull)
                      ^ (static_cast<std::uint64_t>(y) * 0xC2B2AE3D27D4EB4Full);
    h = (h ^ (h >> 31)) * 0xBF58476D1CE4E5B9ull;
    h = (h ^ (h >> 29)) * 0x94D049BB133111EBull;
    h ^= h >> 32;
    return static_cast<double>(h & 0xFFFFFF) / 16777216.0;
}

// Smooth value noise in [0, 1) over a lattice of cell size 1.
double valueNoise(double x, double y, std::uint64_t seed);

// Fractal sum of value noise, about [0, 1).
double fractalNoise(double x, double y, int octaves, std::uint64_t seed);
