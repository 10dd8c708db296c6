// Times differ from machine to machine, so each limit is a ratio to a "floor": the least that the same kind of work
// could cost, measured in the same run.

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

/// `name` may cost at most `factor` times as much as `baseline`.
struct Limit {
    const char* name;
    double factor;
    const char* baseline;
};

constexpr Limit kLimits[] = {
    {"fire/burn/1000", 10, "floor/fire"},
    {"fire/burn/1000", 2, "fire/burn/250"},
    {"map/draw", 30, "floor/memcpy"},
    {"map/load", 100, "floor/memcpy"},
    {"wire/cells", 2, "floor/zlib"},
    {"game/step", 0.25, "floor/memcpy"},
    // A hundred times as many pending calls cost no more than the logarithms of their numbers allow.
    {"clock/call/100000", 2, "clock/call/1000"},
};

/// A counter of `name` may be at most `most`.
struct CounterLimit {
    const char* name;
    const char* counter;
    double most;
};

constexpr CounterLimit kCounterLimits[] = {
    {"map/draw", "bytes_per_cell", 128},
};

/// Passes the results on to be shown, and keeps each benchmark's CPU time: per item if it counts items.
class CostReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override { return display_.ReportContext(context); }
    void Finalize() override { display_.Finalize(); }

    void ReportRuns(const std::vector<Run>& runs) override {
        display_.ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0)
                continue;
            const auto rate = run.counters.find("items_per_second");
            const double seconds = rate != run.counters.end()
                                       ? 1 / rate->second.value
                                       : run.cpu_accumulated_time / static_cast<double>(run.iterations);
            // Other work on the machine only ever adds time, so the best repetition counts.
            double& best = costs_.try_emplace(run.run_name.function_name, seconds).first->second;
            best = std::min(best, seconds);
            for (const auto& [counter, value] : run.counters)
                counters_[run.run_name.function_name + ' ' + counter] = value.value;
        }
    }

    /// Prints the ratios of what was run, and tells whether all are within their limits.
    bool checkLimits() const {
        bool areAllMet = true;
        for (const Limit& limit : kLimits) {
            if (!costs_.contains(limit.name) || !costs_.contains(limit.baseline))
                continue;
            const double ratio = costs_.at(limit.name) / costs_.at(limit.baseline);
            const bool isMet = ratio <= limit.factor;
            std::fprintf(stderr, "%-16s %6.2f x %-16s limit %-4g %s\n", limit.name, ratio, limit.baseline, limit.factor,
                         isMet ? "ok" : "EXCEEDED");
            areAllMet &= isMet;
        }
        for (const CounterLimit& limit : kCounterLimits) {
            const auto found = counters_.find(std::string(limit.name) + ' ' + limit.counter);
            if (found == counters_.end())
                continue;
            const bool isMet = found->second <= limit.most;
            std::fprintf(stderr, "%-16s %6.2f %-19s limit %-4g %s\n", limit.name, found->second, limit.counter,
                         limit.most, isMet ? "ok" : "EXCEEDED");
            areAllMet &= isMet;
        }
        return areAllMet;
    }

private:
    benchmark::BenchmarkReporter& display_ = *benchmark::CreateDefaultDisplayReporter();
    std::map<std::string, double> costs_;
    std::map<std::string, double> counters_; ///< By benchmark and counter; the latest repetition's.
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    const QCoreApplication application(argc, argv);
    CostReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.checkLimits() ? 0 : 1;
}
