// Microbenchmarks: number fields, the widest layouts, the keyboard reader on
// long inputs, and a whole run driven in-process.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "calc/layouts.h"
#include "design/check_block.h"
#include "design/checks.h"
#include "design/figures.h"
#include "design/figures_json.h"
#include "io/keyboard_reader.h"
#include "io/memory_file_system.h"
#include "io/number_field.h"
#include "run.h"

namespace {

std::string example(const char* name) {
  std::ifstream in(std::string(HYDRODRIVE_SOURCE_DIR) + "/examples/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void FormatFixed(benchmark::State& state) {
  const float values[] = {0.2f, 11.666667f, 135846.0f, 0.0000499f, -0.06f, 3.4e38f, 1e-30f, 2016.0f};
  for (auto _ : state)
    for (float v : values) benchmark::DoNotOptimize(hd::formatFixed(v, 10, 1));
  state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(FormatFixed);

void RenderWidestLayouts(benchmark::State& state) {
  const hd::FieldValue six[] = {25.0f, 0.72f, 14.0f, 2.29f, 18.0f, 1.39f};
  const hd::FieldValue three[] = {1554.5f, 79035.1f, 17353.7f};
  for (auto _ : state) {
    benchmark::DoNotOptimize(hd::renderLines(hd::layouts::kActualSpeeds, six));
    benchmark::DoNotOptimize(hd::renderLines(hd::layouts::kLossesAlong, three));
    benchmark::DoNotOptimize(hd::renderLines(hd::layouts::kCylinderNote, {}));
  }
}
BENCHMARK(RenderWidestLayouts);

/// A keyboard reader on a fixed text.
struct Keyboard {
  explicit Keyboard(const std::string& text) : source(text), input(source), screen(sink), keys(input, screen, false) {}
  hd::StringSource source;
  hd::LineInput input;
  hd::StringSink sink;
  hd::ScreenChannel screen;
  hd::KeyboardReader keys;
};

/// Reads one real after `state.range(0)` megabytes of `filler`.
void readAfter(benchmark::State& state, char filler) {
  const std::string text = std::string(static_cast<std::size_t>(state.range(0)) << 20, filler) + "16\n";
  for (auto _ : state) {
    Keyboard kb(text);
    float p = 0;
    kb.keys.read({p});
    benchmark::DoNotOptimize(p);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void ReaderBlankLines(benchmark::State& state) { readAfter(state, '\n'); }
void ReaderBlanks(benchmark::State& state) { readAfter(state, ' '); }
BENCHMARK(ReaderBlankLines)->Arg(16);
BENCHMARK(ReaderBlanks)->Arg(16);

void ReaderDiscardsLongLine(benchmark::State& state) {
  const std::string text = "16 " + std::string(static_cast<std::size_t>(state.range(0)) << 20, 'x') + "\n17\n";
  for (auto _ : state) {
    Keyboard kb(text);
    float a = 0, b = 0;
    kb.keys.read({a});
    kb.keys.read({b});
    benchmark::DoNotOptimize(b);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(ReaderDiscardsLongLine)->Arg(16);

void WholeCylinderRun(benchmark::State& state) {
  const std::string answers = example("cylinder.txt");
  for (auto _ : state) {
    hd::StringSource keyboard(answers);
    hd::StringSink screen, errors;
    hd::MemoryFileSystem files;
    hd::ProgramIo io{keyboard, screen, errors, files, {"r.txt"}, false};
    benchmark::DoNotOptimize(hd::runProgram(io));
  }
}
BENCHMARK(WholeCylinderRun);

/// The same run with what --check and --figures add after it: the checks and
/// suggestions, the figures file and the block (bench/check_cost.py times the
/// whole processes).
void WholeCylinderRunWithChecks(benchmark::State& state) {
  const std::string answers = example("cylinder.txt");
  for (auto _ : state) {
    hd::StringSource keyboard(answers);
    hd::StringSink screen, errors;
    hd::MemoryFileSystem files;
    hd::RunFigures figures;
    hd::ProgramIo io{keyboard, screen, errors, files, {"r.txt"}, false, &figures};
    const int status = hd::runProgram(io);
    const hd::design::Assessment assessment = hd::design::assess(figures);
    benchmark::DoNotOptimize(hd::design::figuresJson(status, std::nullopt, figures, assessment));
    benchmark::DoNotOptimize(hd::design::checkBlock(assessment));
  }
}
BENCHMARK(WholeCylinderRunWithChecks);

/// The checks and the proposed design of a run (one judging run of its own):
/// what --check adds to a run, against WholeCylinderRun and a process start.
void AssessCylinderRun(benchmark::State& state) {
  const std::string answers = example("cylinder.txt");
  hd::RunFigures figures;
  hd::StringSource keyboard(answers);
  hd::StringSink screen, errors;
  hd::MemoryFileSystem files;
  hd::ProgramIo io{keyboard, screen, errors, files, {"r.txt"}, false};
  io.statements = &figures;
  hd::runProgram(io);
  for (auto _ : state) benchmark::DoNotOptimize(hd::design::assess(figures));
}
BENCHMARK(AssessCylinderRun);

}  // namespace

BENCHMARK_MAIN();
