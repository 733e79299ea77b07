/*
 * Fills a table of 55 numbers from the seed, then draws each new number as the difference of two
 * entries, writing it over the first. The two positions advance together, so a result depends on
 * how many draws came before it.
 */
#include "features/events/sales_challenge/seeded_random.h"

#include <cstdlib>
#include <limits>

namespace {

// The sums wrap around as the generator was published, where a signed type would overflow.
int32_t Wrapping(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value)); }

}  // namespace

SeededRandom::SeededRandom(int32_t seed) {
    // The lowest int has no positive counterpart, so MBIG stands in. A seed and its negative give
    // the same sequence.
    const int32_t sub = seed == std::numeric_limits<int32_t>::min() ? MBIG : std::abs(seed);
    int32_t mj = Wrapping(int64_t{161803398} - sub), mk = 1;
    _seedArray[55] = mj;
    for (int i = 1; i < 55; ++i) {
        const int ii = 21 * i % 55;
        _seedArray[ii] = mk;
        mk = Wrapping(int64_t{mj} - mk);
        if (mk < 0) mk = Wrapping(int64_t{mk} + MBIG);
        mj = _seedArray[ii];
    }
    for (int pass = 0; pass < 4; ++pass)
        for (int i = 1; i < 56; ++i) {
            _seedArray[i] = Wrapping(int64_t{_seedArray[i]} - _seedArray[1 + (i + 30) % 55]);
            if (_seedArray[i] < 0) _seedArray[i] = Wrapping(int64_t{_seedArray[i]} + MBIG);
        }
}

int32_t SeededRandom::Step() {
    if (++_next >= 56) _next = 1;
    if (++_partner >= 56) _partner = 1;
    int32_t r = Wrapping(int64_t{_seedArray[_next]} - _seedArray[_partner]);
    // Draws stay below MBIG, which keeps Sample under 1.
    if (r == MBIG) --r;
    if (r < 0) r = Wrapping(int64_t{r} + MBIG);
    _seedArray[_next] = r;
    return r;
}

int32_t SeededRandom::Next(int32_t lo, int32_t hi) {
    const int64_t range = int64_t{hi} - lo;
    // Wider ranges take two draws, the second giving the first its sign.
    if (range <= MBIG) return static_cast<int32_t>(lo + static_cast<int64_t>(Sample() * static_cast<double>(range)));
    int32_t r1 = Step();
    if (Step() % 2 == 0) r1 = -r1;
    const double sample = (static_cast<double>(r1) + 2147483646.0) / 4294967293.0;
    return Wrapping(int64_t{lo} + static_cast<int64_t>(sample * static_cast<double>(range)));
}
