// The scene's effects: pools filled to their sizes at once and never grown, a copy per showing, names without
// a template showing nothing, every name the game asks for backed by a template, and a hit's weight.
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "core/engine_fixture.h"
#include "field/fx_manager.h"
#include "field/fx_templates.h"
#include "field/hit_flash.h"
#include "field/particle_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_renderer.h"

namespace wk::test {
namespace {

// A scene with a filled effect manager, a holder for the waiting copies and a target to show
// effects on.
class FxManagerTest : public EngineTest {
protected:
    FxManagerTest() {
        holder = &scene().CreateObject("ObjectPool").transform();
        fx = &scene().CreateObject("FxManager").AddComponent<FxManager>();
        // Set before LoadFx, which fills the pools and puts their copies under it.
        fx->holder = holder;
        fx->LoadFx();
        target = &scene().CreateObject("Target");
    }
    // Empties the scene while the engine and this fixture still stand, so no component outlives
    // what it was built with.
    ~FxManagerTest() override { scene().Clear(); }
    Transform* holder = nullptr;
    FxManager* fx = nullptr;
    GameObject* target = nullptr;
};

TEST_F(FxManagerTest, EveryPoolIsFilledToItsSizeWhenTheSceneIsBuilt) {
    const std::pair<const char*, size_t> sizes[] = {
        {"FX_Explosion", 15},  {"FX_Heal", 15},       {"FX_Jump", 5},       {"FX_Lightning", 5}, {"FX_Artifact", 5},
        {"FX_UseArtifact", 5}, {"FX_HiddenJewel", 5}, {"FX_BossDeath", 1},  {"FX_Attack", 30},   {"FX_Attack_Way", 30},
        {"FX_Ghost", 30},      {"FX_Destroy001", 30}, {"FX_Destroy005", 30}};
    size_t total = 0;
    // Works the total out from every template's capacity. The list above names 13 of the 16, so
    // the rest are checked through this sum.
    for (const FxTemplate& t : FxTemplates()) total += static_cast<size_t>(FxCapacity(t.name));
    for (const auto& [name, size] : sizes) {
        ASSERT_NE(fx->pool(name), nullptr) << name;
        EXPECT_EQ(fx->pool(name)->size(), size) << name;
    }
    EXPECT_EQ(FxTemplates().size(), 16u);
    EXPECT_EQ(fx->madeCount(), total);
    EXPECT_EQ(static_cast<size_t>(holder->childCount()), total) << "every copy waits under the holder";
}

TEST_F(FxManagerTest, ShowingPastAPoolsSizeShowsNothingAndMakesNothing) {
    const size_t made = fx->madeCount();
    GameObject* first = FxManager::Show("FX_BossDeath", *target, 1.1f);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->activeSelf());
    // The pool holds one copy and it is out: a second showing gets null rather than a newly made
    // object.
    EXPECT_EQ(FxManager::Show("FX_BossDeath", *target, 1.1f), nullptr);
    EXPECT_EQ(fx->madeCount(), made);
    // Back after its stay, it shows again.
    Step(70);
    // 70 frames are about 1.17 s, past the 1.1 s stay. The next showing must hand out the very
    // same object.
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(FxManager::Show("FX_BossDeath", *target, 1.1f), first);
}

TEST_F(FxManagerTest, TwoShowingsWithinTheStayUseTwoCopiesThatBothGoBack) {
    target->transform().SetLocalPosition({120, -40, 0});
    GameObject* a = FxManager::Show("FX_Ghost", *target, 1.1f);
    GameObject* b = FxManager::Show("FX_Ghost", *target, 1.1f);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_FLOAT_EQ(a->transform().localPosition().x, 120.f);
    EXPECT_FLOAT_EQ(a->transform().localPosition().z, -5.f) << "drawn in front of the road";
    // Half a second in, both copies are still out; 40 frames more pass the stay.
    Step(30);
    EXPECT_TRUE(a->activeSelf());
    Step(40);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    // Both returned, so the pool is back at its full 30.
    EXPECT_EQ(fx->pool("FX_Ghost")->size(), 30u);
}

TEST_F(FxManagerTest, ANameWithoutATemplateShowsNothingAndItsReturnIsIgnored) {
    EXPECT_EQ(FxManager::Show("FX_Destroy006", *target, 1.01f), nullptr);
    EXPECT_EQ(fx->Play_Fx("FX_Nothing", {}), nullptr);
    EXPECT_EQ(FxManager::ShowAt(DecoBreakEffect(5), {}, 1.f), nullptr);
    // A null object is accepted and ignored, whether or not the name has a pool.
    fx->PushGO("FX_Attack", nullptr, 1.f);
    fx->PushGO("FX_Nothing", nullptr);
    // A copy handed back under a name it has no pool for stays out rather than joining a wrong pool.
    GameObject* copy = fx->Play_Fx("FX_Attack");
    fx->PushGO("FX_Nothing", copy);
    // One of the 30 is out and has not come back, neither here nor to another pool.
    EXPECT_EQ(fx->pool("FX_Attack")->size(), 29u);
}

TEST_F(FxManagerTest, WithoutAManagerNothingShows) {
    scene().Destroy(fx->gameObject());
    // Destruction completes at the end of this frame, and the shared instance pointer is cleared
    // with it.
    Step(1);
    EXPECT_EQ(FxManager::instance, nullptr);
    // Show is static and reaches its manager through instance, so callers need no check of their
    // own.
    EXPECT_EQ(FxManager::Show("FX_Attack", *target, 0.6f), nullptr);
}

// Scans the game's own sources for quoted effect names, so a new call with a misspelt or missing
// template fails here without the effect having to be played.
TEST(FxTemplates, EveryEffectTheGameAsksForHasATemplate) {
    std::set<std::string> asked;
    const std::regex literal("\"(FX_[A-Za-z0-9_]+)\"");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(WENDELKIN_SOURCE_DIR "/src")) {
        // The file that defines the templates is skipped, since its names would prove nothing
        // about who asks for them.
        if (entry.path().extension() != ".cpp" || entry.path().filename() == "fx_templates.cpp") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        for (std::sregex_iterator it(source.begin(), source.end(), literal), end; it != end; ++it)
            asked.insert((*it)[1]);
    }
    // These names are chosen by number at run time, so they are added by calling the function for
    // kinds 0 to 4.
    for (int kind = 0; kind < 5; ++kind) asked.insert(DecoBreakEffect(kind));
    // Guards against a scan that finds next to nothing, which would let the loop below pass
    // without testing much.
    EXPECT_GE(asked.size(), 14u) << "the callers were found";
    for (const std::string& name : asked) EXPECT_NE(FindFxTemplate(name), nullptr) << name;
    EXPECT_EQ(DecoBreakEffect(0), "FX_Destroy001");
    EXPECT_EQ(FindFxTemplate(DecoBreakEffect(5)), nullptr);
}

TEST_F(FxManagerTest, AStruckPictureFlashesWhiteForAMomentAndKeepsItsOwnColour) {
    auto& picture = target->AddComponent<SpriteRenderer>();
    picture.color = {0.5f, 1.f, 1.f, 0.8f};
    auto& flash = target->AddComponent<HitFlash>();
    HitFlash::Strike(*target);
    EXPECT_TRUE(flash.flashing());
    EXPECT_FLOAT_EQ(picture.flash, 1.f) << "white at the blow";
    // Six frames are 0.1 s, part of the way through the fade.
    Step(6);
    EXPECT_GT(picture.flash, 0.f);
    EXPECT_LT(picture.flash, 1.f) << "fading";
    HitFlash::Strike(*target);  // a second blow mid-flash starts it over
    EXPECT_FLOAT_EQ(picture.flash, 1.f);
    // Ten frames, about 0.17 s after the second blow, outlast the whole flash.
    Step(10);
    EXPECT_FALSE(flash.flashing());
    EXPECT_EQ(picture.flash, 0.f);
    EXPECT_EQ(picture.color, (Color{0.5f, 1.f, 1.f, 0.8f})) << "the tint is never touched";
    // Hidden mid-flash, it comes back unlit.
    HitFlash::Strike(*target);
    target->SetActive(false);
    // Hiding the object clears the flash at once, with no frame in between.
    EXPECT_EQ(picture.flash, 0.f);
}

TEST_F(FxManagerTest, AHitPauseHoldsGameTimeForItsFramesOnly) {
    Step(1);
    const float before = Time::time();
    const float realBefore = Time::realtimeSinceStartup();
    Time::HoldFrames(4);
    Time::HoldFrames(2);  // a shorter hold does not cut the longer one
    // The longer request wins, so all four frames leave game time where it was while real time
    // runs on; the fifth moves it again.
    Step(4);
    EXPECT_FLOAT_EQ(Time::time(), before);
    EXPECT_GT(Time::realtimeSinceStartup(), realBefore);
    Step(1);
    EXPECT_GT(Time::time(), before);
}

}  // namespace
}  // namespace wk::test

namespace wk::test {
namespace {

TEST_F(FxManagerTest, TheSceneryWaterfallPlaysOnlyWithinTheBandAroundTheView) {
    GameObject& fall = scene().CreateObject("Waterfall");
    fall.AddComponent<ParticleManager>();
    // The manager finds its effect by this child name, so the object must carry it.
    GameObject& water = scene().CreateObject(std::string(ParticleManager::kEffectChild), &fall.transform());
    auto& emitter = water.AddComponent<ParticleEmitter>();
    emitter.loop = true;
    // With both emitters kept from starting by themselves, any playing seen below is the manager's
    // doing.
    emitter.playOnAwake = false;
    auto& spray = scene().CreateObject("Spray", &water.transform()).AddComponent<ParticleEmitter>();
    spray.loop = true;
    spray.playOnAwake = false;
    Step(1);
    EXPECT_TRUE(emitter.IsPlaying()) << "in view at the centre";
    EXPECT_TRUE(spray.IsPlaying()) << "children too";
    // The position alone decides: 1.95 lies outside the band and stops both emitters, while -1.9
    // on the other side lies inside and starts them again.
    fall.transform().SetLocalPosition({1.95f, 0, 0});
    Step(1);
    EXPECT_FALSE(emitter.IsPlaying());
    EXPECT_FALSE(spray.IsPlaying());
    fall.transform().SetLocalPosition({-1.9f, 0, 0});
    Step(1);
    EXPECT_TRUE(emitter.IsPlaying());
}

}  // namespace
}  // namespace wk::test
