#pragma once

// An area is a program that declares its targets, in as many source files as it likes:
//
//     const Targets targets{
//         {"look-up, against the library", OurLookUp, TheirLookUp, FasterBy(2)},
//         {"ten times the jobs", [] { return LoadJobs(1000); }, [] { return LoadJobs(100); }, AtMostTimes(12)},
//         {"memory", [] { return PeakMegabytes(LoadAll); }, Limit(100), AtMostTimes(1), Unit::Megabytes},
//     };
//
// The harness supplies main(), an off-screen application and a private home folder.

#include <functional>
#include <initializer_list>
#include <string>

namespace corvana::bench {

/// Takes one sample; less is better. It does its own set-up, and throws when the work went wrong.
using Measure = std::function<double()>;

/// Throws unless the work went right.
void Expect(bool condition);

/// How long a step takes by the clock on the wall. As in a new process, it gains nothing from memory used before.
double Seconds(const std::function<void()>& step);
/// The most memory that the whole process holds during a step. A target in megabytes takes each of its samples in a
/// process of its own, so what other targets leave behind does not count.
double PeakMegabytes(const std::function<void()>& step);
/// A fixed figure in the place of a measured reference.
Measure Limit(double figure);

struct Goal {
    bool faster;
    double factor;
};

constexpr Goal FasterBy(double factor) {
    return {true, factor};
}

constexpr Goal AtMostTimes(double factor) {
    return {false, factor};
}

enum class Unit { Seconds, Megabytes, Count };

/// Ours and the reference are sampled by turns, so that a busy machine slows both, and their medians are compared.
struct Target {
    std::string name;
    Measure ours;
    Measure reference;
    Goal goal;
    Unit unit = Unit::Seconds;
    int rounds = 9;
};

struct Targets {
    Targets(std::initializer_list<Target> targets);
};

/// Runs the declared targets, or those that --benchmark_filter names, and says whether all were met.
bool RunTargets();

}  // namespace corvana::bench
