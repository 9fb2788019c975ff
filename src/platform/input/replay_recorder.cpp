#include "platform/input/replay_recorder.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene_dump.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/physics/physics_system.h"
#include "platform/store/preferences_store.h"

namespace wk {

// All three value fields go in whatever the kind, so a field the kind does not use still changes
// the digest.
void AddStoreToDigest(const PreferencesStore& store, Digest& digest) {
    for (const auto& e : store.Entries()) {
        digest.Add(e.key);
        digest.Add(static_cast<int64_t>(e.kind));
        digest.Add(static_cast<int64_t>(e.i));
        digest.Add(e.f);
        digest.Add(e.s);
    }
}

std::unique_ptr<PreferencesStore> ReplayStore(const std::vector<PreferencesStore::Entry>& entries) {
    auto store = PreferencesStore::OpenInMemory();
    for (const auto& e : entries) {
        switch (e.kind) {
            case PreferencesStore::Kind::Int:
                store->SetInt(e.key, e.i);
                break;
            case PreferencesStore::Kind::Float:
                store->SetFloat(e.key, e.f);
                break;
            case PreferencesStore::Kind::String:
                store->SetString(e.key, e.s);
                break;
        }
    }
    return store;
}

// Reads whichever store is installed in PlayerPrefs, so during a playback it must run before the
// player's store is put back.
std::string ReplayDigest(const Scene& scene) {
    Digest digest;
    AddSceneToDigestWithoutSurvivors(scene, digest);
    AddStoreToDigest(PlayerPrefs::Get(), digest);
    return "state " + digest.Hex();
}

namespace {
// An empty scene between the run that was and the one recorded: the old scene's last writes land in the store
// before the store is taken as the recording's beginning.
constexpr const char* kBetweenScene = "ReplayBetween";
}  // namespace

ReplayRecorder::ReplayRecorder(Engine& engine, Input& input, std::string gameVersion)
    : engine_(engine), input_(input), gameVersion_(std::move(gameVersion)) {
    // Nothing stands in it but its name.
    if (!Scene::IsRegistered(kBetweenScene))
        Scene::Register(kBetweenScene, [](Scene& s) { s.CreateObject(kBetweenScene); });
}

ReplayRecorder::~ReplayRecorder() {
    // A playback cut short by the end of the program still gives the player their store back.
    if (playerStore_) PlayerPrefs::Install(std::move(playerStore_));
}

ReplayRecorder* ReplayRecorder::Current() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetSystem<ReplayRecorder>() : nullptr;
}

void ReplayRecorder::RequestStart(std::string scene) {
    if (playing()) return;
    pending_ = Pending::Clear;
    pendingScene_ = std::move(scene);
}

// Without a recording the request is dropped and `done` is not called.
void ReplayRecorder::RequestStop(std::function<void(const ReplayFile&)> done) {
    if (!recording_) return;
    pending_ = Pending::Stop;
    onStopped_ = std::move(done);
}

void ReplayRecorder::RequestPlayback(ReplayFile replay, std::string sceneAfter, std::function<void(bool)> done) {
    if (recording_ || playing()) return;
    pending_ = Pending::Play;
    pendingPlayback_ = std::move(replay);
    sceneAfter_ = std::move(sceneAfter);
    onPlayed_ = std::move(done);
}

void ReplayRecorder::PlayFromStart(ReplayFile replay) {
    playback_ = std::move(replay);
    input_.ShutLiveInput(true);
    playedFrames_ = 0;
    sceneAfter_.clear();
}

void ReplayRecorder::RequestCancel() {
    if (!playing()) return;
    // A replay the program was started to play ends the program; one started in the game goes back to the run.
    if (sceneAfter_.empty())
        engine_.RequestQuit();
    else
        pending_ = Pending::Cancel;
}

void ReplayRecorder::EndPlayback() {
    playback_.reset();
    input_.SetShutOutListener(nullptr);
    input_.ShutLiveInput(false);
    if (!sceneAfter_.empty()) {
        // The replayed scene's last writes go to the replay's store, never to the player's.
        engine_.scene().LoadScene(kBetweenScene);
        engine_.scene().EndFrame();
        input_.SetScript({});
    }
    if (playerStore_) PlayerPrefs::Install(std::move(playerStore_));
    if (!sceneAfter_.empty()) engine_.scene().LoadScene(sceneAfter_);
}

// After two finished frames playedFrames_ is 2, and frameSeconds[2] is the length of the third.
std::optional<float> ReplayRecorder::NextFrameSeconds() const {
    if (!playback_ || playedFrames_ >= playback_->frameSeconds.size()) return std::nullopt;
    return playback_->frameSeconds[playedFrames_];
}

// Physics is renewed before the load, so the scene's colliders join a world whose serials start
// over; serials settle ties in point queries.
void ReplayRecorder::Restart(const std::string& scene, uint32_t seed) {
    // The same beginning as a run of the program: fresh clocks, the seed, then the scene built from nothing.
    Time::Reset();
    Random::InitState(seed);
    if (auto* physics = engine_.GetSystem<PhysicsSystem>()) physics->Renew(engine_.scene());
    engine_.scene().LoadScene(scene);
    engine_.scene().EndFrame();
}

void ReplayRecorder::EndFrame() {
    if (recording_) {
        current_.frameSeconds.push_back(Time::unscaledDeltaTime());
        for (const InputEvent& e : input_.applied()) current_.events.push_back({Time::frameCount(), e});
    }
    if (playback_ && pending_ == Pending::Cancel) {
        pending_ = Pending::None;
        Log::Info("replay: stopped by the player");
        EndPlayback();
    } else if (playback_ && ++playedFrames_ >= playback_->frameSeconds.size()) {
        const bool same = ReplayDigest(engine_.scene()) == playback_->digest;
        Log::Info("replay: {}", same ? "the run ended as recorded" : "the run ended differently than recorded");
        EndPlayback();
        if (onPlayed_) onPlayed_(same);
    }

    const Pending pending = std::exchange(pending_, Pending::None);
    if (pending == Pending::Clear) {
        engine_.scene().LoadScene(kBetweenScene);
        engine_.scene().EndFrame();
        pending_ = Pending::Start;
    } else if (pending == Pending::Start) {
        current_ = ReplayFile{};
        current_.gameVersion = gameVersion_;
        current_.seed = static_cast<uint32_t>(Random::Range(1, 1 << 30));
        current_.scene = pendingScene_;
        current_.store = PlayerPrefs::Get().Entries();
        recording_ = true;
        Restart(current_.scene, current_.seed);
    } else if (pending == Pending::Stop) {
        recording_ = false;
        current_.digest = ReplayDigest(engine_.scene());
        if (onStopped_) onStopped_(current_);
    } else if (pending == Pending::Play && pendingPlayback_) {
        engine_.scene().LoadScene(kBetweenScene);
        engine_.scene().EndFrame();
        playback_ = std::move(pendingPlayback_);
        pendingPlayback_.reset();
        playedFrames_ = 0;
        PlayerPrefs::Get().Commit();
        playerStore_ = PlayerPrefs::Release();
        PlayerPrefs::Install(ReplayStore(playback_->store));
        input_.SetScript(playback_->events);
        input_.ShutLiveInput(true);
        Restart(playback_->scene, playback_->seed);
    }
}

}  // namespace wk
