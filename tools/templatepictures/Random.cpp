/*
 * Smooth noise built on the lattice hash. valueNoise blends the four corner values of the cell
 * that holds a point. fractalNoise sums several layers of it, each at about twice the frequency
 * and half the weight of the last.
 */
#include "tools/templatepictures/Random.h"

#include <cmath>

namespace {

// Smoothstep: 0 and 1 at the ends with zero slope there, so neighbouring cells join without
// creases; smooth(0.5) is 0.5.
double smooth(double t) { return t * t * (3 - 2 * t); }

} // namespace

double valueNoise(double x, double y, std::uint64_t seed)
{
    const double fx = std::floor(x), fy = std::floor(y);
    const auto ix = static_cast<std::int64_t>(fx), iy = static_cast<std::int64_t>(fy);
    const double tx = smooth(x - fx), ty = smooth(y - fy);
    const double a = latticeValue(ix, iy, seed), b = latticeValue(ix + 1, iy, seed);
    const double c = latticeValue(ix, iy + 1, seed), d = latticeValue(ix + 1, iy + 1, seed);
    // Bilinear blend: the top edge runs a to b by tx, the bottom edge c to d by tx, then the two
    // are blended by ty; at x = 2.5, tx is 0.5, so the top value is the mean of a and b.
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

double fractalNoise(double x, double y, int octaves, std::uint64_t seed)
{
    double sum = 0, amplitude = 0.5, total = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amplitude * valueNoise(x, y, seed + static_cast<std::uint64_t>(o) * 1013);
        total += amplitude;
        x *= 2.03;
        y *= 2.03;
        amplitude *= 0.5;
    }
    // Dividing by the summed weights keeps the result in the range of a single layer; with 3
    // octaves the total is 0.875.
    return sum / total;
}
