// Opening and closing the audio device, as a window run does at start-up and
// at the end. On a machine without sound this is the failing path, which must
// not hold up the first frame.
#include <benchmark/benchmark.h>

#include "engine/audio/audio_engine.hpp"
#include "engine/base/log.hpp"

namespace {

void BM_OpenAudioDevice(benchmark::State& state) {
  engine::setLogQuiet(true);
  engine::AudioEngine& audio = engine::AudioEngine::instance();
  for (auto _ : state) {
    state.counters["opened"] = audio.openDevice();
    audio.closeDevice();
  }
}
BENCHMARK(BM_OpenAudioDevice)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
