// Runs the benchmarks with an offscreen Qt and prints, after the table, the
// ratios of the engine's frame to the same frame drawn by other means.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

// Keeps each benchmark's CPU time and pixel count under its full name while the usual table
// prints, so that PrintRatios can compare them once every run has been reported.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // Aggregates such as mean or median are left out, as are failed runs. A repeated benchmark
      // keeps its last repetition, since the name is the key.
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
        Result& r = results_[run.benchmark_name()];
        r.time = run.GetAdjustedCPUTime();
        const auto differing = run.counters.find("differing");
        // -1 means that no count was reported, as for BM_OursShowImage, and PrintRatios then
        // leaves the pixel text out.
        r.differing = differing == run.counters.end() ? -1.0 : differing->second.value;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void PrintRatios() const {
    for (const char* show : {"0", "1"}) {
      for (const char* changed : {"0", "1"}) {
        // Must spell the names as the library builds them from ArgNames, for example
        // BM_Ours/largest:0/changed:1.
        const std::string args = std::string("/largest:") + show + "/changed:" + changed;
        const auto ours = results_.find("BM_Ours" + args);
        // A command-line filter may have left this benchmark out, and without it there is nothing
        // to divide by.
        if (ours == results_.end()) continue;
        std::printf("\n%s show, 1920x1080, %s: ours %.1f us of CPU a frame\n",
                    show[0] == '1' ? "Largest" : "Default",
                    changed[0] == '1' ? "clearing the changed rectangles" : "clearing it all",
                    ours->second.time);
        for (const char* other : {"OursShowImage", "QPainter", "Cairo", "Floor"}) {
          const auto it = results_.find(std::string("BM_") + other + args);
          if (it == results_.end()) continue;
          std::printf("  %-14s %9.1f us   ours %5.2fx faster", other, it->second.time,
                      it->second.time / ours->second.time);
          if (it->second.differing >= 0)
            std::printf("   %8.0f pixels differ from ours", it->second.differing);
          std::printf("\n");
        }
      }
    }
  }

 private:
  struct Result {
    double time = 0.0;
    double differing = -1.0;
  };
  std::map<std::string, Result> results_;
};

}  // namespace

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Qt picks its platform while this object is built, so the variable is set first; the 0 above
  // keeps a value that the caller has already set.
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
