#include "RootOfUnity.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace orux::fft {

RootOfUnity RootOfUnity::of(std::size_t k, std::size_t span)
{
    // Fold the angle into the first octant, where sin and cos are evaluated
    // on the smallest argument; the symmetries then give the other octants
    // exactly, including the zeros at multiples of a quarter turn.
    k &= span - 1;
    const std::size_t octant = span >= 8 ? span / 8 : 0;
    std::size_t quarterTurns = 0;
    if (octant == 0) {
        // span 1, 2 or 4: every root is 1, -i, -1 or i.
        quarterTurns = span == 1 ? 0 : k * 4 / span;
        k = 0;
    } else {
        quarterTurns = k / (2 * octant);
        k %= 2 * octant;
    }
    // Remaining angle 2 pi k / span lies in [0, pi/2).
    bool mirror = k > octant;
    if (mirror)
        k = 2 * octant - k;
    const double angle = 2.0 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(span);
    double c = k == 0 ? 1.0 : std::cos(angle);
    double s = k == 0 ? 0.0 : std::sin(angle);
    if (mirror)
        std::swap(c, s);
    // e^(-i a) = (cos a, -sin a); each quarter turn multiplies by -i.
    RootOfUnity w{c, -s};
    for (std::size_t q = 0; q < quarterTurns; ++q)
        w = {w.im, -w.re};
    return w;
}

} // namespace orux::fft
