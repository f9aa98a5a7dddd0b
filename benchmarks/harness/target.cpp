/*
 * Registers the declared targets with Google Benchmark, samples both sides of each and compares
 * their medians with the goal. Targets objects at namespace scope do this before main(), so a
 * child process knows the same measures as its parent. The library supplies the loop and the
 * filter, while the figures come from the measures themselves and reach RowReporter as finished
 * rows, in a label or an error message. One miss or exception clears allMet for the whole run.
 */
#include "harness/target.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <map>
#include <stdexcept>
#include <vector>

#include <QCoreApplication>
#include <QProcess>
#include <QString>

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace corvana::bench {
namespace {

bool allMet = true;

/// Followed by the name of a measure, this makes the program print one sample of it and end.
constexpr char SampleOption[] = "--sample";

// Built on first use, because Targets objects in other source files may register measures before
// the globals of this one are initialised.
std::map<QString, Measure>& IsolatedMeasures() {
    static std::map<QString, Measure> measures;
    return measures;
}

/// Takes each sample in a new process, whose heap owes nothing to the samples before it.
Measure Isolated(const std::string& name, Measure measure) {
    const QString key = QString::fromStdString(name);
    // The name is the only link between parent and child, so it has to be unique: emplace() keeps
    // the first measure of a name and drops a second.
    IsolatedMeasures().emplace(key, std::move(measure));
    return [key] {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QCoreApplication::applicationFilePath(), {SampleOption, key});
        // Waits without a time limit. A child that did not start, crashed or reported failure has
        // to throw here, since its missing output would be read as 0, the best figure there is.
        Expect(process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0);
        return process.readAllStandardOutput().toDouble();
    };
}

bool PrintSample(const QString& key) {
    try {
        // An unknown name makes at() throw, which ends as a failure like that of the measure
        // itself.
        std::cout << IsolatedMeasures().at(key)();
        return true;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return false;
    }
}

double Median(std::vector<double> samples) {
    std::ranges::sort(samples);
    // Of 9 samples the fifth, of an even number the upper of the middle two. Without samples at()
    // throws.
    return samples.at(samples.size() / 2);
}

QString Figure(double value, Unit unit) {
    if (unit == Unit::Count) return QString::number(value);
    if (unit == Unit::Megabytes) return QString::asprintf("%.1f MB", value);
    if (value < 1e-3) return QString::asprintf("%.2f us", value * 1e6);
    return value < 1 ? QString::asprintf("%.2f ms", value * 1e3) : QString::asprintf("%.2f s", value);
}

QString Row(const QString& name, const QString& ours, const QString& reference, const QString& ratio,
            const QString& goal, const QString& verdict) {
    return name.leftJustified(60) + ours.rightJustified(11) + reference.rightJustified(12) + ratio.rightJustified(16) +
           goal.rightJustified(17) + "  " + verdict;
}

QString Judge(const Target& target, double ours, double reference) {
    const auto [faster, factor] = target.goal;
    const double ratio = faster ? reference / ours : ours / reference;
    // With FasterBy(2), 1 s against 3 s is met, as 1 * 2 <= 3, and the row shows 3.00x faster.
    // With AtMostTimes(1.5), 3 s against 2 s is just met. The products decide, not the rounded
    // ratio of the row.
    const bool met = faster ? ours * factor <= reference : ours <= reference * factor;
    allMet &= met;
    const QString times = faster ? "x faster" : "x";
    return Row(target.name.c_str(), Figure(ours, target.unit), Figure(reference, target.unit),
               QString::number(ratio, 'f', 2) + times, (faster ? ">= " : "<= ") + QString::number(factor) + times,
               met ? "met" : "MISSED");
}

void Sample(benchmark::State& state, const Target& target) {
    std::vector<double> ours;
    std::vector<double> reference;
    try {
        while (state.KeepRunning()) {
            ours.push_back(target.ours());
            reference.push_back(target.reference());
        }
        state.SetLabel(Judge(target, Median(ours), Median(reference)).toStdString());
    } catch (const std::exception& error) {
        allMet = false;
        state.SkipWithError(qPrintable(Row(target.name.c_str(), error.what(), {}, {}, {}, "MISSED")));
    }
}

class RowReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override {
        // The headings go through Row() as well, which keeps them above their columns.
        Print(Row("", "ours", "reference", "ratio", "target", "").toStdString());
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            Print(run.error_occurred ? run.error_message : run.report_label);
        }
    }

private:
    void Print(const std::string& row) const { GetOutputStream() << row << std::endl; }
};

}  // namespace

void Expect(bool condition) {
    if (!condition) throw std::runtime_error("Wrong result");
}

double Seconds(const std::function<void()>& step) {
    // Hands free heap memory back to the system before the clock starts, so that the step pays for
    // its own pages.
    malloc_trim(0);
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double PeakMegabytes(const std::function<void()>& step) {
    // Forget the peak of the set-up.
    malloc_trim(0);
    // The temporary stream is closed at the end of this statement, so the reset reaches the kernel
    // before the step runs.
    std::ofstream("/proc/self/clear_refs") << "5";
    step();

    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        // The kernel counts in units of 1024 bytes, a megabyte here is a million bytes: 102,400
        // becomes 104.9 MB.
        if (double kibibytes = 0; word == "VmHWM:" && status >> kibibytes) return kibibytes * 1024 / 1e6;
    }
    throw std::runtime_error("The peak memory is not known");
}

Measure Limit(double figure) {
    return [figure] { return figure; };
}

Targets::Targets(std::initializer_list<Target> targets) {
    // A copy, because the elements of an initialiser list are const and the measures may be
    // replaced below.
    for (Target target : targets) {
        if (target.unit == Unit::Megabytes) {
            target.ours = Isolated("ours: " + target.name, target.ours);
            target.reference = Isolated("reference: " + target.name, target.reference);
        }
        // The fixed number of iterations keeps the library from choosing its own, so each side
        // gets `rounds` samples.
        benchmark::RegisterBenchmark(target.name.c_str(), Sample, target)->Iterations(target.rounds);
    }
}

bool RunTargets() {
    const QStringList arguments = QCoreApplication::arguments();
    // Comes before the reporter, since the parent reads the whole output of a child as one number.
    if (arguments.value(1) == SampleOption) return PrintSample(arguments.value(2));

    RowReporter reporter;
    // A filter that matches no target runs nothing, and that counts as a failure.
    return benchmark::RunSpecifiedBenchmarks(&reporter) > 0 && allMet;
}

}  // namespace corvana::bench
