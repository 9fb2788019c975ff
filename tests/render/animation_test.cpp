/*
 * Tests keyframe playback by stepping an engine frame by frame and reading back what a clip did to
 * its object. The fixture makes an object holding one clip; a test plays it, runs frames of 1/60 s
 * and checks position, events and playing state. Since most clips slide 0 to 100 along x in one
 * second, x doubles as a readout of clip time in hundredths. Cases in a loop share one scene and
 * the static time scale, so they hide their object or restore the scale before the next case.
 */
#include <cmath>
#include <string>
#include <vector>

#include "core/engine_fixture.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/anim_target.h"
#include "platform/render/animation.h"

namespace wk::test {
namespace {

// Stands in for a drawable: records what the animation told it.
class Painter final : public ComponentT<Painter>, public AnimTarget {
public:
    void SetAlpha(float a) override { alpha = a; }
    void SetSpriteName(std::string_view spriteName) override { sprites.emplace_back(spriteName); }
    // Starts outside the 0 to 1 range of the keys, so an alpha of 0 written by a clip differs from
    // none written.
    float alpha = -1;
    std::vector<std::string> sprites;
};

// 0 → 100 along x over one second.
AnimationClip Slide(const char* name, WrapMode wrap = WrapMode::Once, Ease ease = Ease::Linear) {
    AnimationClip clip(name, wrap);
    // The ease sits on the key that opens the segment and shapes the way to the next one.
    clip.Position(0, {0, 0}, ease).Position(1, {100, 0});
    return clip;
}

class AnimationTest : public EngineTest {
protected:
    Animation& Animated(AnimationClip clip, const char* objectName = "Animated") {
        // Each call makes a new object, so cases in a loop never share playback state.
        Animation& animation = scene().CreateObject(objectName).AddComponent<Animation>();
        animation.AddClip(std::move(clip));
        return animation;
    }
    static float X(const Animation& a) { return a.transform().localPosition().x; }
};

TEST_F(AnimationTest, PoseFollowsTheKeysAtTimes) {
    AnimationClip clip("path");
    // Rotation has a single key, at 2 s, and its value holds before it too: the angle is 90 from
    // frame 0.
    clip.Position(0, {0, 0})
        .Position(1, {100, 0})
        .Position(2, {100, 50})
        .Scale(0, {1, 1, 1})
        .Scale(2, {3, 3, 1})
        .Rotation(2, 90);
    Animation& animation = Animated(std::move(clip));
    Transform& t = animation.transform();
    animation.Play("path");
    const struct {
        int frame;
        Vector3 position;
        float scale;
        float rotation;
    } cases[] = {{0, {0, 0}, 1, 90},
                 {30, {50, 0}, 1.5f, 90},
                 {60, {100, 0}, 2, 90},
                 {90, {100, 25}, 2.5f, 90},
                 {150, {100, 50}, 3, 90}};
    int frame = 0;
    for (const auto& c : cases) {
        // Frames in the table count from Play, so only the difference is stepped and the rows must
        // ascend.
        Step(c.frame - frame);
        frame = c.frame;
        SCOPED_TRACE(c.frame);
        EXPECT_NEAR(t.localPosition().x, c.position.x, 1e-3f);
        EXPECT_NEAR(t.localPosition().y, c.position.y, 1e-3f);
        EXPECT_NEAR(t.localScale().x, c.scale, 1e-4f);
        EXPECT_NEAR(t.localEulerAngles().z, c.rotation, 1e-4f);
    }
    EXPECT_FALSE(animation.isPlaying());
}

TEST_F(AnimationTest, EasedKeysShapeTheMove) {
    const struct {
        Ease ease;
        // At t = 0.25, In gives t² = 0.0625, Out gives 1 - 0.75² = 0.4375 and InOut gives 3t² -
        // 2t³ = 0.15625, each times 100.
        float xAtQuarter;
    } cases[] = {{Ease::Linear, 25}, {Ease::In, 6.25f}, {Ease::Out, 43.75f}, {Ease::InOut, 15.625f}};
    for (const auto& c : cases) {
        Animation& animation = Animated(Slide("slide", WrapMode::Once, c.ease));
        animation.Play("slide");
        Step(15);
        EXPECT_NEAR(X(animation), c.xAtQuarter, 1e-3f) << static_cast<int>(c.ease);
        animation.gameObject().SetActive(false);
    }
}

TEST_F(AnimationTest, EventFiresOncePerPassAtItsTimeEvenWhenAFrameJumpsOverIt) {
    int atStart = 0, halfway = 0, atEnd = 0;
    AnimationClip loop = Slide("loop", WrapMode::Loop);
    loop.Event(0, [&] { ++atStart; }).Event(0.5f, [&] { ++halfway; });
    Animation& looping = Animated(std::move(loop));
    AnimationClip once = Slide("once");
    once.Event(1, [&] { ++atEnd; });
    Animation& single = Animated(std::move(once));
    looping.Play("loop");
    single.Play("once");

    // Clip time runs 0.25, 0.5, 0.85, 1.1 and 4.1 s. The last jump crosses the starts at 2, 3 and
    // 4 s, taking atStart from 2 to 5, and the halves at 1.5, 2.5 and 3.5 s, taking halfway from 1
    // to 4.
    const struct {
        float frame;
        int atStart, halfway;
        float timeScale = 1.f;
    } frames[] = {{0.25f, 1, 0},
                  {0.25f, 1, 1} /* lands on it */,
                  {0.35f, 1, 1},
                  {0.25f, 2, 1},
                  // The longest frame at nine times speed: 3 s of game time in one jump.
                  {Time::maximumDeltaTime, 5, 4, 9.f}};
    float played = 0;
    for (const auto& f : frames) {
        Time::SetTimeScale(f.timeScale);
        engine.Frame(f.frame);
        // Read after the frame has run, so it holds that frame's scaled delta rather than the
        // length asked for.
        played += Time::deltaTime();
        SCOPED_TRACE(Time::frameCount());
        EXPECT_EQ(atStart, f.atStart);
        EXPECT_EQ(halfway, f.halfway);
    }
    EXPECT_NEAR(looping.time(), std::fmod(played, 1.f), 1e-4f);
    EXPECT_EQ(atEnd, 1);
    EXPECT_FALSE(single.isPlaying());
    EXPECT_FLOAT_EQ(X(single), 100);
}

TEST_F(AnimationTest, AnEventThatStopsOrSwitchesTheAnimationEndsItsPass) {
    const struct {
        const char* what;
        void (*act)(GameObject&);
        bool otherPlays;
    } cases[] = {
        {"hide", [](GameObject& o) { o.SetActive(false); }, false},
        {"stop", [](GameObject& o) { o.GetComponent<Animation>()->Stop(); }, false},
        {"switch", [](GameObject& o) { o.GetComponent<Animation>()->Play("other"); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int later = 0;
        AnimationClip clip = Slide("main", WrapMode::Loop);
        clip.Event(0.2f, c.act).Event(0.3f, [&] { ++later; });
        Animation& animation = Animated(std::move(clip));
        animation.AddClip(Slide("other"));
        animation.Play("main");
        // Both events must fall within this one frame. Even held to the longest frame, a third of
        // a second, it passes 0.2 and 0.3 s, so only the first event's action can keep the second
        // from firing.
        engine.Frame(2.5f);
        EXPECT_EQ(later, 0);
        EXPECT_FALSE(animation.IsPlaying("main"));
        EXPECT_EQ(animation.IsPlaying("other"), c.otherPlays);
        animation.gameObject().SetActive(false);
    }
}

TEST_F(AnimationTest, SpeedScalesTheDurationAndZeroHolds) {
    const struct {
        float speed;
        int frames;
        bool playing;
        float x;
    } cases[] = {
        {1, 59, true, 98.333f}, {1, 61, false, 100}, {2, 29, true, 96.667f}, {2, 31, false, 100}, {0, 120, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << ", " << c.frames << " frames");
        Animation& animation = Animated(Slide("slide"));
        animation.SetSpeed("slide", c.speed);
        animation.Play("slide");
        Step(c.frames);
        EXPECT_EQ(animation.IsPlaying("slide"), c.playing);
        EXPECT_NEAR(X(animation), c.x, 1e-2f);
        animation.gameObject().SetActive(false);
    }
}

TEST_F(AnimationTest, LoopWrapsAndStopHoldsThePose) {
    int events = 0;
    AnimationClip clip = Slide("loop", WrapMode::Loop);
    clip.Event(0.9f, [&] { ++events; });
    Animation& animation = Animated(std::move(clip));
    animation.AddClip(Slide("other"));
    animation.Play("loop");
    // 75 frames are 1.25 s: one wrap, x back at 25, and the event at 0.9 s passed once.
    Step(75);
    EXPECT_TRUE(animation.IsPlaying("loop"));
    EXPECT_NEAR(X(animation), 25, 1e-2f);
    EXPECT_EQ(events, 1);

    // Stopping by name touches only that clip, so the loop that is playing goes on.
    animation.Stop("other");
    EXPECT_TRUE(animation.isPlaying());
    animation.Stop();
    EXPECT_FALSE(animation.isPlaying());
    // Had the loop gone on, it would pass 1.9 s here and fire the event a second time.
    Step(60);
    EXPECT_NEAR(X(animation), 25, 1e-2f);
    EXPECT_EQ(events, 1);

    // The capture must exist before the failing Play, whose message begins with the object's name.
    LogCapture log;
    EXPECT_FALSE(animation.Play("absent"));
    EXPECT_TRUE(log.Contains("Animated has no clip absent"));
}

TEST_F(AnimationTest, TimeScaleZeroFreezesAScaledClipButNotAnUnscaledOne) {
    for (const bool unscaled : {false, true}) {
        SCOPED_TRACE(unscaled ? "unscaled" : "scaled");
        Animation& animation = Animated(Slide("slide"));
        animation.unscaledTime = unscaled;
        animation.Play("slide");
        Time::SetTimeScale(0);
        Step(30);
        EXPECT_NEAR(X(animation), unscaled ? 50 : 0, 1e-2f);
        EXPECT_TRUE(animation.isPlaying());
        // The scale is static and outlives this object, so it is put back before the case ends.
        Time::SetTimeScale(1);
        animation.gameObject().SetActive(false);
    }
}

TEST_F(AnimationTest, AlphaAndSpriteKeysReachTheTargetAndAreIgnoredWithoutOne) {
    AnimationClip fade("fade");
    fade.Alpha(0, 0).Alpha(1, 1).Sprite(0, "heart_1").Sprite(0.5f, "heart_2").Position(0, {0, 0}).Position(1, {10, 0});
    Animation& painted = Animated(fade, "Painted");
    Painter& painter = painted.gameObject().AddComponent<Painter>();
    Animation& bare = Animated(fade, "Bare");
    painted.Play("fade");
    bare.Play("fade");
    // No frame has run yet: Play itself applies the pose at time 0.
    EXPECT_EQ(painter.alpha, 0);
    EXPECT_EQ(painter.sprites, std::vector<std::string>{"heart_1"});

    Step(15);
    EXPECT_NEAR(painter.alpha, 0.25f, 1e-4f);
    EXPECT_EQ(painter.sprites, std::vector<std::string>{"heart_1"});  // set once, not every frame
    // 45 frames in all, 0.75 s: past the second sprite key at 0.5 s, with x at 7.5 of 10.
    Step(30);
    EXPECT_EQ(painter.sprites, (std::vector<std::string>{"heart_1", "heart_2"}));
    EXPECT_NEAR(X(bare), 7.5f, 1e-3f);
}

TEST_F(AnimationTest, ACopyPlaysItsOwnClipAndItsEventsSeeTheCopy) {
    std::vector<std::string> seen;
    AnimationClip clip = Slide("fly");
    clip.Event(0.5f, [&](GameObject& o) { seen.push_back(o.name); });
    Animation& original = Animated(std::move(clip), "Angel");
    original.SetSpeed("fly", 0.5f);

    Animation& copy = *scene().Instantiate(original.gameObject()).GetComponent<Animation>();
    EXPECT_FALSE(copy.isPlaying());
    EXPECT_FLOAT_EQ(copy.speed("fly"), 0.5f);
    copy.Play("fly");
    // At the copied half speed, 61 frames advance the clip about 0.508 s, just past the event at
    // 0.5.
    Step(61);
    EXPECT_EQ(seen, std::vector<std::string>{"Angel(Clone)"});
    EXPECT_FALSE(original.isPlaying());
}

TEST_F(AnimationTest, PlayAutomaticallyStartsTheDefaultClipEachTimeTheObjectIsShown) {
    Animation& animation = Animated(Slide("open"), "Panel");
    // The clip added first is the default, so "close" has to come second.
    animation.AddClip(Slide("close"));
    animation.playAutomatically = true;
    Step();
    EXPECT_TRUE(animation.IsPlaying("open"));
    // The frame that started the clip did not advance it, so these 30 alone bring x to 50.
    Step(30);
    EXPECT_NEAR(X(animation), 50, 1e-2f);

    animation.gameObject().SetActive(false);
    EXPECT_FALSE(animation.isPlaying());
    animation.gameObject().SetActive(true);
    // Checked without a step: showing the object again restarts the clip at once, from its
    // beginning.
    EXPECT_TRUE(animation.IsPlaying("open"));
    EXPECT_EQ(X(animation), 0);
}

}  // namespace
}  // namespace wk::test
