#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "core/engine_fixture.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/input/input_recorder.h"
#include "platform/input/input_script.h"
#include "platform/input/key_names.h"
#include "platform/input/replay_recorder.h"
#include "platform/render/camera.h"
#include "platform/store/preferences_store.h"

namespace wk::test {
namespace {
using Kind = InputEvent::Kind;

// What game code could see in one frame.
struct Snapshot {
    std::vector<Touch> touches;
    std::vector<std::string> keysDown, keysHeld;
    bool paused = false;
    // Compares member by member, so anything added to the snapshot becomes part of the comparison.
    bool operator==(const Snapshot&) const = default;
};

// Touches and keys come from static queries, so this has to run right after the engine's frame and
// before another engine takes over.
Snapshot Take(const Engine& engine) {
    Snapshot s{Input::touches(), {}, {}, engine.applicationPaused()};
    for (const std::string& name : KeyNames::All()) {
        if (Input::GetKeyDown(name)) s.keysDown.push_back(name);
        if (Input::GetKey(name)) s.keysHeld.push_back(name);
    }
    return s;
}

// The quit is queued on frame 14, so this is the last frame of the session. A later live event
// would not be played.
constexpr int kFrames = 14;

// A person's session: live events at chosen frames plus a script with taps, strokes and a press.
std::vector<Snapshot> Play(std::ostream& recording) {
    // Time is static and outlives an engine, so each session resets it to begin at the same point.
    Time::Reset();
    Engine engine;
    Input& input = engine.AddSystem(std::make_unique<Input>(engine));
    // The recorder is added after Input, whose events it writes down.
    engine.AddSystem(std::make_unique<InputRecorder>(input, recording));
    engine.scene().CreateObject("Camera").AddComponent<Camera>();
    engine.scene().CreateObject("Red Dragon").transform().SetPosition({30, -40, 0});
    input.SetScript(
        InputScript::Parse("3 tap 300 400\n6 key Tab\n6 press Red Dragon\n9 background\n11 foreground\n").events);

    // Frame 4 lifts finger 0 and puts it down again, which one touch cannot show in a single
    // frame. Frame 5 lifts finger 4, which was never down. Frame 12 is a complete stroke within
    // one frame.
    std::map<int, std::vector<InputEvent>> live = {
        {1, {InputEvent::Finger(Kind::Down, 0, {100, 200})}},
        {2, {InputEvent::Finger(Kind::Move, 0, {110, 200}), InputEvent::Finger(Kind::Move, 0, {120.5f, 210})}},
        {4,
         {InputEvent::Finger(Kind::Up, 0, {120, 210}), InputEvent::Finger(Kind::Down, 0, {50, 60}),
          InputEvent::Named(Kind::KeyDown, "Escape"), InputEvent::Named(Kind::KeyUp, "Escape")}},
        {5, {InputEvent::Finger(Kind::Move, 0, {55, 60}), InputEvent::Finger(Kind::Up, 4, {1, 1})}},
        {8, {InputEvent::Finger(Kind::Down, 2, {700, 1200}), InputEvent::Named(Kind::KeyDown, "7")}},
        {12, {InputEvent::Finger(Kind::Down, 1, {9, 9}), InputEvent::Finger(Kind::Up, 1, {9, 9})}},
        {14, {InputEvent::Signal(Kind::Quit)}},
    };
    std::vector<Snapshot> seen;
    for (int frame = 1; frame <= kFrames; ++frame) {
        // Looking up a frame without events adds an empty list, which is why the map is not const.
        for (const InputEvent& e : live[frame]) input.Queue(e);
        engine.Frame(1.f / 60.f);
        seen.push_back(Take(engine));
    }
    return seen;
}

std::vector<Snapshot> Replay(const std::string& recording) {
    Time::Reset();
    Engine engine;  // no objects: presses come back as plain touches
    Input& input = engine.AddSystem(std::make_unique<Input>(engine));
    const auto parsed = InputScript::Parse(recording);
    EXPECT_FALSE(parsed.error) << parsed.error->line << ": " << parsed.error->message;
    input.SetScript(parsed.events);
    std::vector<Snapshot> seen;
    for (int frame = 1; frame <= kFrames; ++frame) {
        engine.Frame(1.f / 60.f);
        seen.push_back(Take(engine));
    }
    // The quit has to come back from the recording too, as the replay gets no live events.
    EXPECT_TRUE(engine.quitRequested());
    return seen;
}

TEST(RecordReplayTest, ARecordedSessionReplaysToTheSameTouchesAndKeysEveryFrame) {
    std::ostringstream recording;
    const std::vector<Snapshot> played = Play(recording);
    const std::vector<Snapshot> replayed = Replay(recording.str());
    ASSERT_EQ(replayed.size(), played.size());
    for (size_t i = 0; i < played.size(); ++i) EXPECT_EQ(replayed[i], played[i]) << "frame " << i + 1;

    // The session did what it meant to, so the comparison covers taps, presses, deferrals and pauses.
    EXPECT_EQ(played[5].touches.size(), 2u);  // the press's tap next to the finger still down
    EXPECT_EQ(played[5].keysDown, (std::vector<std::string>{"Tab"}));
    // Index 8 is frame 9, where the script goes to the background. Index 9 below is frame 10,
    // still paused because the return comes on frame 11.
    EXPECT_EQ(played[8].touches.back().phase, TouchPhase::Canceled);
    EXPECT_TRUE(played[9].paused);
    // Taps and presses are recorded as the touches they turned into, so a replay needs neither the
    // objects nor their places on screen.
    EXPECT_EQ(recording.str().find(" press "), std::string::npos);
    EXPECT_EQ(recording.str().find(" tap "), std::string::npos);
}

// A replay plays what it recorded and nothing else: a thumb on the screen meanwhile must not reach it, yet the
// window can still be closed, and once the replay has played live input counts again.
TEST(RecordReplayTest, LiveInputIsShutOutWhileAReplayPlays) {
    Time::Reset();
    PlayerPrefs::Install(PreferencesStore::OpenInMemory());
    Engine engine;
    Input& input = engine.AddSystem(std::make_unique<Input>(engine));
    ReplayRecorder& replays = engine.AddSystem(std::make_unique<ReplayRecorder>(engine, input, "test"));
    ReplayFile replay;
    replay.frameSeconds.assign(6, 1.f / 60.f);
    replay.events = InputScript::Parse("3 down 0 300 400\n").events;
    input.SetScript(replay.events);
    replays.PlayFromStart(replay);

    int heard = 0;
    input.SetShutOutListener([&heard](const InputEvent&) { ++heard; });
    std::vector<std::vector<Touch>> seen;
    for (int frame = 1; frame <= 8; ++frame) {
        if (frame == 2 || frame == 7) input.Queue(InputEvent::Finger(Kind::Down, 1, {50, 60}));
        if (frame == 5) input.Queue(InputEvent::Signal(Kind::Quit));
        engine.Frame(1.f / 60.f);
        seen.push_back(Input::touches());
    }
    EXPECT_TRUE(seen[1].empty()) << "a live touch during the replay reached it";
    EXPECT_EQ(heard, 1) << "the replay's own controls hear the touch it shut out";
    ASSERT_EQ(seen[2].size(), 1u);
    EXPECT_EQ(seen[2][0].fingerId, 0) << "the replay's own touch plays";
    EXPECT_TRUE(engine.quitRequested()) << "closing the window is never shut out";
    EXPECT_FALSE(replays.playing());
    EXPECT_EQ(seen[6].size(), 2u) << "live input counts again after the replay";
}

// Stopping a replay in the game goes back to the player's run on the player's store, whatever the replay wrote.
TEST(RecordReplayTest, AReplayStoppedByThePlayerGivesBackTheirStoreAndScene) {
    Time::Reset();
    auto players = PreferencesStore::OpenInMemory();
    players->SetInt("gold", 538);
    PlayerPrefs::Install(std::move(players));
    for (const char* name : {"Replayed", "PlayersRun"})
        if (!Scene::IsRegistered(name)) Scene::Register(name, [name](Scene& s) { s.CreateObject(name); });
    Engine engine;
    Input& input = engine.AddSystem(std::make_unique<Input>(engine));
    ReplayRecorder& replays = engine.AddSystem(std::make_unique<ReplayRecorder>(engine, input, "test"));
    ReplayFile replay;
    replay.scene = "Replayed";
    replay.store = {{"gold", PreferencesStore::Kind::Int, 3, 0, ""}};
    replay.frameSeconds.assign(100, 1.f / 60.f);
    bool told = false;
    replays.RequestPlayback(replay, "PlayersRun", [&told](bool) { told = true; });
    for (int frame = 1; frame <= 5; ++frame) {
        if (frame == 4) {
            ASSERT_TRUE(replays.playing());
            PlayerPrefs::Get().SetInt("gold", 999);  // what the replayed run earned
            replays.RequestCancel();
        }
        engine.Frame(1.f / 60.f);
    }
    EXPECT_FALSE(replays.playing());
    EXPECT_EQ(engine.scene().name(), "PlayersRun");
    EXPECT_EQ(PlayerPrefs::Get().GetInt("gold", 0), 538);
    EXPECT_FALSE(told) << "a stopped replay has no verdict";
}

}  // namespace
}  // namespace wk::test
