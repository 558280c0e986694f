// One frame step of a busy scene: 1,000 objects with components and running tweens.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace {

// A small per-frame component, like a timer or a blinking icon.
class Pulse : public eng::ComponentT<Pulse> {
 public:
  eng::Ref<eng::Image> image;
  float t = 0;
  void awake() override { image = object()->getComponent<eng::Image>(); }
  void update() override {
    t += runtime().time().deltaTime;
    if (eng::Image* img = image.get()) img->setFillAmount(t - float(int(t)));
  }
};

void bmFrameOf1000Objects(benchmark::State& state) {
  eng::FakeClock clock;
  eng::Random random{1};
  eng::Runtime rt(clock, random);
  const int count = int(state.range(0));
  rt.registerScene("bench", [&](eng::Scene& s) {
    eng::Object* canvas = s.createRoot("Canvas");
    canvas->setSize({1080, 1920});
    canvas->setLocalPosition({540, 960, 0});
    canvas->addComponent<eng::Canvas>();
    // Ten groups of rows, so that the hierarchy has some depth like a real screen.
    for (int g = 0; g < 10; ++g) {
      eng::Object* group = canvas->createChild("Group");
      for (int i = 0; i < count / 10; ++i) {
        eng::Object* o = group->createChild("Item");
        o->setLocalPosition({float(i * 7 % 1000) - 500, float(g * 150) - 700, 0});
        o->setSize({64, 64});
        o->addComponent<eng::Image>()->sprite = "Sprites/icon";
        o->addComponent<Pulse>();
        if (i % 4 == 0) o->addComponent<eng::Label>()->text = "12,345G";
      }
    }
  });
  rt.loadSceneAsync("bench");
  rt.step(1.0f / 60);
  rt.step(1.0f / 60);
  // Every object runs a looping tween, as the side menu, coins and move loops do.
  for (eng::Object* group : rt.find("Canvas")->children())
    for (eng::Object* o : group->children())
      eng::moveLocal(o, {0, 10, 0}, 2.0f).setRelative().setLoops(-1, eng::LoopType::Yoyo);

  for (auto _ : state) {
    clock.advance(1.0 / 60);
    rt.step(1.0f / 60);
  }
  state.counters["tweens"] = double(rt.service<eng::TweenManager>().liveCount());
}
BENCHMARK(bmFrameOf1000Objects)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
