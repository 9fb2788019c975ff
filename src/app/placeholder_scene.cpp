#include "app/placeholder_scene.h"

#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"

namespace wk {
namespace {
constexpr float kDropHeight = 5.f;

// Counts up in a timed step and, on a delayed call, jumps by a random amount; T freezes or thaws game time.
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
    void Update() override {
        if (Input::GetKeyDown("T")) Time::SetTimeScale(Time::timeScale() == 0 ? 1.f : 0.f);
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

// A falling box: each time it reaches the ground sensor it starts again from a random place above.
class PlaceholderBox final : public ComponentT<PlaceholderBox> {
public:
    int landings = 0;
    void OnTriggerEnter(Collider& /*other*/) override {
        ++landings;
        transform().SetPosition({Random::Range(-2.f, 2.f), kDropHeight, 0});
        if (auto* body = gameObject().GetComponent<Rigidbody>()) body->SetVelocity({0, 0, 0});
    }
    std::string DebugText() const override { return std::to_string(landings); }
};

void BuildPlaceholder(Scene& scene) {
    scene.CreateObject("Counter").AddComponent<PlaceholderCounter>();

    GameObject& box = scene.CreateObject("Box");
    box.transform().SetPosition({0, kDropHeight, 0});
    box.AddComponent<BoxCollider>().size = {1, 1};
    box.AddComponent<Rigidbody>();
    box.AddComponent<PlaceholderBox>();

    GameObject& ground = scene.CreateObject("Ground");
    ground.transform().SetPosition({0, -3, 0});
    auto& sensor = ground.AddComponent<BoxCollider>();
    sensor.size = {20, 1};
    sensor.isTrigger = true;
}
}  // namespace

void RegisterPlaceholderScene() { Scene::Register("Placeholder", BuildPlaceholder); }

}  // namespace wk
