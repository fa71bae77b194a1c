// One HUD-sized canvas (nested panels of images, labels and buttons) on the headless output: a whole
// frame with its overlay pass, and the event system's hit test alone, against the frame without UI.
#include "bench/RatioReporter.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/graphics/Renderer2D.h"
#include "engine/input/InputSystem.h"
#include "engine/render/HeadlessBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// Builds a fresh World for each benchmark and times it from inside the loop, so scene construction
// stays out of the figures. The HUD benchmarks call BuildHud and then step the application once
// before timing starts; the bare one steps an application with no canvas. Afterwards main takes
// the two frame means from the reporter and prints their ratio, while the hit test shows up only
// in the table.
constexpr int Panels = 20;
constexpr int ImagesPerPanel = 10;
constexpr int LabelsPerPanel = 2;

struct World {
    World() : app(std::make_unique<engine::ManualClock>()), renderer(app, backend), input(app) {
        input.SetScreenSize(backend.OutputSize());
        // Created even when no HUD follows, so the bare frame carries the event system's cost too
        // and the ratio reflects the canvas alone.
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    }

    void BuildHud() {
        auto& canvasObject = engine::GameObject::Create("Canvas");
        canvasObject.AddComponent<engine::Canvas>();
        canvasObject.AddComponent<engine::CanvasScaler>();
        for (int p = 0; p < Panels; ++p) {
            auto& panel = engine::GameObject::Create("Panel", canvasObject.transform());
            auto& rect = panel.AddComponent<engine::RectTransform>();
            // Lays the panels out in four columns and five rows. Panel 7 has column 3 and row 1,
            // giving x = 600 - 300 = 300 and y = 300 - 600 = -300. The steps of 200 and 300 leave
            // a gap of 20 around the 180 by 280 panels.
            rect.SetAnchoredPosition({static_cast<float>(p % 4 * 200 - 300), static_cast<float>(p / 4 * 300 - 600)});
            rect.SetSizeDelta({180, 280});
            panel.AddComponent<engine::Image>().SetColor(engine::Color::gray());
            for (int i = 0; i < ImagesPerPanel; ++i) {
                auto& image = engine::GameObject::Create("Icon", panel.transform());
                image.AddComponent<engine::RectTransform>().SetSizeDelta({40, 40});
                image.AddComponent<engine::Image>().SetColor(engine::Color::white());
                // One button per panel, on its first icon.
                if (i == 0) image.AddComponent<engine::Button>();
            }
            for (int i = 0; i < LabelsPerPanel; ++i) {
                auto& label = engine::GameObject::Create("Label", panel.transform());
                label.AddComponent<engine::RectTransform>().SetSizeDelta({160, 40});
                // Each label gets its own text: the second label of panel 3 reads "Score 31".
                label.AddComponent<engine::Text>().SetText("Score " + std::to_string(p * 10 + i));
            }
        }
    }

    // The order of these members matters: renderer and input are constructed from app and backend,
    // so both must be declared first.
    engine::Application app;
    engine::HeadlessBackend backend;
    engine::Renderer2D renderer;
    engine::InputSystem input;
};

void BM_FrameWithoutUi(benchmark::State& state) {
    World world;
    for (auto _ : state) world.app.Step();
}
BENCHMARK(BM_FrameWithoutUi)->Unit(benchmark::kMicrosecond);

void BM_FrameWithHud(benchmark::State& state) {
    World world;
    world.BuildHud();
    // An untimed frame, so work done only on the first step after building does not enter the
    // mean.
    world.app.Step();
    for (auto _ : state) world.app.Step();
    // Counts 20 * (1 + 10 + 2) = 260 elements per frame; the canvas object itself is left out.
    state.SetItemsProcessed(state.iterations() * Panels * (1 + ImagesPerPanel + LabelsPerPanel));
}
BENCHMARK(BM_FrameWithHud)->Unit(benchmark::kMicrosecond);

void BM_HudRaycast(benchmark::State& state) {
    World world;
    world.BuildHud();
    world.app.Step();
    // Relies on the event system that World's constructor created.
    const engine::EventSystem& events = *engine::EventSystem::current();
    for (auto _ : state) benchmark::DoNotOptimize(events.Raycast({270, 480}));
}
BENCHMARK(BM_HudRaycast)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The final 0 keeps a driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    bench::RatioReporter reporter;
    if (!bench::RunBenchmarks(argc, argv, reporter)) return 1;
    const double bare = reporter.Mean("BM_FrameWithoutUi");
    const double hud = reporter.Mean("BM_FrameWithHud");
    // Mean gives 0 for a benchmark that was filtered out or failed, so no ratio is printed then.
    if (bare > 0.0 && hud > 0.0) {
        std::printf("HUD frame / bare frame ratio: %.2f (%.0f us against %.0f us, %d elements)\n", hud / bare, hud,
                    bare, Panels * (1 + ImagesPerPanel + LabelsPerPanel));
    }
    return 0;
}
