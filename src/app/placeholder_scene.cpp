#include "app/placeholder_scene.h"

#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"

namespace wk {
namespace {

// Counts up in a timed step and, on a delayed call, jumps by a random amount.
class PlaceholderCounter final : public ComponentT<PlaceholderCounter> {
public:
    int count = 0;
    float height = 0;
    void Start() override {
        StartCoroutine(CountUp());
        InvokeRepeating("Jump", 1.f, 1.f, [this] {
            count += Random::Range(10, 20);
            height = Random::Range(-100.f, 100.f);
        });
    }
    std::string DebugText() const override { return std::to_string(count); }

private:
    Task CountUp() {
        for (;;) {
            co_await WaitForSeconds{0.25f};
            ++count;
            transform().SetLocalPosition({static_cast<float>(count), height, 0});
        }
    }
};

void BuildPlaceholder(Scene& scene) {
    GameObject& counter = scene.CreateObject("Counter");
    counter.AddComponent<PlaceholderCounter>();
}
}  // namespace

void RegisterPlaceholderScene() { Scene::Register("Placeholder", BuildPlaceholder); }

}  // namespace wk
