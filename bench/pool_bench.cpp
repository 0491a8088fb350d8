// The object pool under a crowd: N copies handed out, then all returned, then
// handed out again. Returns must stay linear in N (a board of big levels returns
// thousands of cells at once).
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Scene.h"
#include "screens/PoolManager.h"

namespace {

void BM_ReturnAll(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Scene scene;
    auto& pool = scene.createObject("PoolManager").addComponent<PoolManager>();
    const engine::Prefab cell{"Cell", nullptr};
    std::vector<engine::GameObject*> objects(count);
    for (auto _ : state) {
        for (auto& object : objects) object = &pool.Spwan(cell, true);
        for (auto* object : objects) pool.Despawn(object);
    }
    state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_ReturnAll)->RangeMultiplier(4)->Range(1000, 16000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
