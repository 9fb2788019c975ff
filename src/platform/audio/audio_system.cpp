/*
 * Owns the mixer, loads clips by name on first request and passes each frame's real time to the
 * attached sources. Sources join at their first sound and leave when disabled or destroyed, and
 * the destructor detaches those still listed. While the application is paused, both the mixer and
 * the sources' positions hold, which keeps the two in step.
 */
#include "platform/audio/audio_system.h"

#include <algorithm>
#include <array>
#include <set>
#include <system_error>

#include "platform/audio/audio_source.h"
#include "platform/audio/null_mixer.h"
#include "platform/audio/sdl_mixer.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace wk {
namespace {

// Tried in this order, so a .wav wins over an .ogg of the same name.
constexpr std::array<std::string_view, 2> kExtensions{".wav", ".ogg"};

std::unique_ptr<Mixer> OpenMixer(AudioOutput output) {
    if (output == AudioOutput::Silent) return std::make_unique<NullMixer>(AudioSystem::kChannels);
    std::string whyNot;
    if (auto device = SdlMixer::Open(AudioSystem::kChannels, whyNot)) return device;
    Log::Info("audio: no sound device ({}), playing silently", whyNot);
    return std::make_unique<NullMixer>(AudioSystem::kChannels);
}

}  // namespace

AudioSystem::AudioSystem(AudioOutput output) : mixer_(OpenMixer(output)) {}

AudioSystem::~AudioSystem() {
    // Walks a copy, because DetachSystem calls back into Detach, which erases from `sources_`.
    const auto sources = sources_;
    for (AudioSource* s : sources) s->DetachSystem();
}

AudioSystem* AudioSystem::Current() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetSystem<AudioSystem>() : nullptr;
}

const AudioClip* AudioSystem::LoadClip(std::string_view name) {
    // Names that failed are kept as null, so asking again neither reads the disk nor repeats the
    // warning.
    if (auto it = clips_.find(name); it != clips_.end()) return it->second.get();
    std::unique_ptr<AudioClip> clip;
    bool found = false;
    for (std::string_view extension : kExtensions) {
        const auto file = root_ / kSoundFolder / (std::string(name) + std::string(extension));
        if (const auto bytes = AudioClip::ReadFile(file)) {
            // Decode logs its own failures, so even a null clip counts as found here and the other
            // extension is not tried.
            found = true;
            clip = AudioClip::Decode(*bytes, file, std::string(name), *mixer_);
            break;
        }
        // A file that exists but could not be read ends the search with its own warning, not the
        // one for a missing sound.
        if (std::error_code error; std::filesystem::exists(file, error)) {
            found = true;
            Log::Warning("audio: cannot read {}", file.string());
            break;
        }
    }
    if (!found) Log::Warning("audio: no sound named {} in {}", name, (root_ / kSoundFolder).string());
    return clips_.emplace(std::string(name), std::move(clip)).first->second.get();
}

std::vector<const AudioClip*> AudioSystem::LoadAllClips() {
    // The set lists a name once even when both extensions exist, and sorts names whatever order
    // the folder gives.
    std::set<std::string> names;
    // With an error code, a folder that cannot be opened yields no entries instead of throwing.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(root_ / kSoundFolder, error)) {
        const auto extension = entry.path().extension().string();
        if (entry.is_regular_file() &&
            std::find(kExtensions.begin(), kExtensions.end(), extension) != kExtensions.end())
            names.insert(entry.path().stem().string());
    }
    if (error) Log::Warning("audio: cannot list {} ({})", (root_ / kSoundFolder).string(), error.message());
    std::vector<const AudioClip*> loaded;
    for (const std::string& name : names)
        if (const AudioClip* clip = LoadClip(name)) loaded.push_back(clip);
    return loaded;
}

void AudioSystem::BeginFrame() {
    if (paused_) return;
    const float seconds = Time::unscaledDeltaTime();
    // Advance drops voices but never attaches or detaches a source, so the list does not change
    // during this loop.
    for (AudioSource* s : sources_) s->Advance(seconds);
}

void AudioSystem::OnApplicationPause(bool paused) {
    paused_ = paused;
    mixer_->SetPaused(paused);
}

void AudioSystem::Attach(AudioSource& source) {
    // A source listed twice would be advanced twice a frame, and its sounds would end early.
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void AudioSystem::Detach(AudioSource& source) { std::erase(sources_, &source); }

}  // namespace wk
