/*
 * Builds a small scene in which a counter is driven by a coroutine and a repeating call, and a box
 * falls onto a trigger again and again. Both draw from the same Random functions, so the order of
 * jumps and landings decides which numbers each gets. Their totals come out through DebugText.
 */
#include "app/placeholder_scene.h"

#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/resources.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_root.h"

namespace wk {
namespace {
// The height the box starts from and returns to after each landing.
constexpr float kDropHeight = 5.f;

// Counts up in a timed step and, on a delayed call, jumps by a random amount; T freezes or thaws game time.
class PlaceholderCounter final : public ComponentT<PlaceholderCounter> {
public:
    // Raised by both the coroutine and the repeating jump.
    int count = 0;
    // Set by the jump but seen only at the next CountUp step, which is what moves the object.
    float height = 0;
    Label* label = nullptr;
    void Start() override {
        StartCoroutine(CountUp());
        InvokeRepeating("Jump", 1.f, 1.f, [this] {
            count += Random::Range(10, 20);
            height = Random::Range(-100.f, 100.f);
        });
    }
    void Update() override {
        // Comparing with exactly 0 works because this toggle sets exactly 0 or 1. Thawing relies
        // on Update still being called while game time is frozen.
        if (Input::GetKeyDown("T")) Time::SetTimeScale(Time::timeScale() == 0 ? 1.f : 0.f);
    }
    std::string DebugText() const override { return std::to_string(count); }

private:
    // Runs without end and waits before it counts, so the label keeps its first text for a quarter
    // of a second. Without jumps, one second of game time brings the count, and the x position, to
    // 4.
    Task CountUp() {
        for (;;) {
            co_await WaitForSeconds{0.25f};
            ++count;
            if (label) label->text = "count " + std::to_string(count);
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
        // The new x stays within 2 of the centre and the ground is 20 wide, so the box cannot miss
        // the sensor.
        transform().SetPosition({Random::Range(-2.f, 2.f), kDropHeight, 0});
        // Without this the box would keep the speed of its last fall and come down faster each
        // time.
        if (auto* body = gameObject().GetComponent<Rigidbody>()) body->SetVelocity({0, 0, 0});
    }
    std::string DebugText() const override { return std::to_string(landings); }
};

// A plain block of colour for the placeholder's shapes.
std::shared_ptr<Texture> WhiteTexture() {
    // One opaque white pixel: the sprite's size stretches it and its colour tints it.
    static const uint8_t white[4] = {255, 255, 255, 255};
    return Resources::CreateTexture("placeholder/white", 1, 1, white);
}

// Sets the drawn size only; a collider's size is given separately and has to be kept equal by the
// caller.
void AddBlock(GameObject& object, Vector2 size, Color color) {
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.texture = WhiteTexture();
    sprite.size = size;
    sprite.color = color;
}

void BuildPlaceholder(Scene& scene) {
    GameObject& cameraObject = scene.CreateObject("Camera");
    cameraObject.tag = "MainCamera";
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographicSize = 8;
    camera.clearBackground = true;
    camera.backgroundColor = {0.16f, 0.2f, 0.3f, 1};
    // Clears the interface layer's bit, so this camera leaves the labels out.
    camera.cullingMask = ~(1u << UiRoot::kLayer);

    Transform& ui = Ui::CreateRoot(scene);
    Ui::MakeLabel(ui, "Title", {0, 580}, "Wendelkin engine check: press T to freeze time", 26, Color::white());
    auto& counter = scene.CreateObject("Counter").AddComponent<PlaceholderCounter>();
    // The label is attached after the counter has been created, which is why CountUp tests it for
    // null.
    counter.label = &Ui::MakeLabel(ui, "CounterLabel", {0, 520}, "0", 40, {1, 0.85f, 0.3f, 1});

    GameObject& box = scene.CreateObject("Box");
    box.transform().SetPosition({0, kDropHeight, 0});
    box.AddComponent<BoxCollider>().size = {1, 1};
    box.AddComponent<Rigidbody>();
    box.AddComponent<PlaceholderBox>();
    AddBlock(box, {1, 1}, {0.95f, 0.55f, 0.2f, 1});

    GameObject& ground = scene.CreateObject("Ground");
    ground.transform().SetPosition({0, -3, 0});
    auto& sensor = ground.AddComponent<BoxCollider>();
    sensor.size = {20, 1};
    // As a trigger the ground reports the contact rather than holding the box up, and that report
    // is what starts the next fall.
    sensor.isTrigger = true;
    AddBlock(ground, {20, 1}, {0.3f, 0.65f, 0.35f, 1});
}
}  // namespace

void RegisterPlaceholderScene() { Scene::Register("Placeholder", BuildPlaceholder); }

}  // namespace wk
