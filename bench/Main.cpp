/*
 * Runs the registered benchmarks and, after the usual table, prints how some of their times
 * relate. ReportRuns() collects CPU times by name, and Finalize(), which the library calls after
 * the last results, divides pairs of them.
 */
#include <benchmark/benchmark.h>
#include <juce_events/juce_events.h>

#include <cstdio>
#include <map>

namespace
{
/** Follows the usual table with the ratios, which mean the same on any machine. */
class RatioReporter final : public benchmark::ConsoleReporter
{
public:
    RatioReporter() : ConsoleReporter (OO_None) {}

    void ReportRuns (const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns (runs);

        // Times are in each benchmark's own unit, so the two in a ratio must share one.
        for (const auto& run : runs)
            times[run.benchmark_name()] = run.GetAdjustedCPUTime();
    }

    void Finalize() override
    {
        // The reference is the numerator here, so 3.000 means that the signal path takes a third
        // of its time.
        printRatio ("Speed of the signal path against the plain reference", "stereoFrameOfPlainReference",
                    "stereoFrame");
        printRatio ("Cost of a tick in silence against a full repaint", "silentTick", "fullRepaint");
        printRatio ("Cost of a tick with both meters moving against a full repaint", "tickWithMovingMeters",
                    "fullRepaint");
        printRatio ("Cost of a knob step against a full repaint", "knobStep", "fullRepaint");
    }

private:
    void printRatio (const char* title, const char* numerator, const char* denominator) const
    {
        // A filter on the command line can leave either benchmark out, and then the ratio is
        // skipped.
        if (times.contains (numerator) && times.contains (denominator))
            std::printf ("%s: %.3f times\n", title, times.at (numerator) / times.at (denominator));
    }

    std::map<std::string, double> times;
};
} // namespace

int main (int argc, char* argv[])
{
    const juce::ScopedJuceInitialiser_GUI juceRuntime;
    RatioReporter reporter;

    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks (&reporter);
    benchmark::Shutdown();
}
