// Runs the benchmarks with an offscreen Qt and prints, after the table, the
// ratios of the engine's frame to the same frame drawn by other means.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
        times_[run.benchmark_name()] = run.GetAdjustedCPUTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void PrintRatios() const {
    for (const char* size : {"largest:0", "largest:1"}) {
      const auto ours = times_.find(std::string("BM_ShowImage_Ours/") + size);
      if (ours == times_.end()) continue;
      std::printf("\n%s show, 1920x1080, ShowImage = %.1f us of CPU a frame:\n",
                  std::string(size) == "largest:1" ? "Largest" : "Default", ours->second);
      for (const char* other : {"OursPresented", "OursFullClear", "QPainter", "Cairo", "Floor"}) {
        const auto it = times_.find(std::string("BM_ShowImage_") + other + "/" + size);
        if (it == times_.end()) continue;
        std::printf("  %-14s %9.1f us   %6.2f x ours\n", other, it->second,
                    it->second / ours->second);
      }
    }
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
