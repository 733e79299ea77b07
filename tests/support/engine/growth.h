#pragma once

#include <time.h>

#include <algorithm>

// How many times longer `work(8 * size)` takes than `work(size)`: about 8 for work that grows in proportion to its
// size, 64 for work that grows with its square. Each is timed by the processor time of this thread, the least of three
// tries, so neither the machine's speed nor what else it runs at the time counts.
template <class Work>
double Growth(Work&& work, int size) {
    const auto took = [&](int n) {
        double least = 1e30;
        for (int attempt = 0; attempt < 3; ++attempt) {
            timespec start{}, end{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
            work(n);
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
            least = std::min(least, double(end.tv_sec - start.tv_sec) + (end.tv_nsec - start.tv_nsec) * 1e-9);
        }
        return least;
    };
    return took(8 * size) / took(size);
}
