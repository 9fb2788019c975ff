#include "services/saved_game_picker.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/device/device.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_texture.h"
#include "services/service_ui_kit.h"

namespace wk {
namespace {
constexpr float kFrameWidth = 660, kMinFrameHeight = 560, kHeaderHeight = 110, kFooterHeight = 150;
constexpr float kEmptyNoteHeight = 110, kNewButtonHeight = 120;
// "New saved game" is a phrase in most languages: its button is as wide as a card allows.
constexpr float kNewButtonWidth = 440;
constexpr Vector2 kCard{580, 310};
constexpr Vector2 kCover{144, 256};
// The step is the card's height and a gap: 310 + 20 = 330.
constexpr float kCardStep = 330, kTextX = -110;

// The one outcome of an open picker, however it ends.
struct Pending {
    GamesService::Picked done;
    void Finish(ServiceStatus status, std::optional<SavedGameEntry> entry) {
        // The callback is moved out and cleared before it runs, so a second Finish, even one made
        // from inside the callback, finds nothing to call. An empty callback is accepted too.
        if (auto call = std::exchange(done, nullptr)) call(status, std::move(entry));
    }
};

void Card(Transform& parent, const SavedGameEntry& entry, float y, bool allowDelete, const std::function<void()>& pick,
          const std::function<void()>& remove) {
    Transform& c = ServiceUi::Plate(parent, "Entry", {0, y}, kCard).transform();
    ServiceUi::Picture(c, "CoverFrame", {-196, 0}, "slot", kCover + Vector2{20, 20}, 1);
    // An entry whose cover yields no texture gets the cloud icon in the same place.
    if (auto cover = Resources::TextureFromPng("cover", entry.coverPng)) {
        UiTexture& picture = Ui::CreateObject(c, "Cover", {-196, 0}).AddComponent<UiTexture>();
        picture.mainTexture = std::move(cover);
        picture.width = kCover.x;
        picture.height = kCover.y;
        picture.depth = 2;
    } else {
        ServiceUi::Picture(c, "Cover", {-196, 0}, "icon_cloud", {96, 96}, 2);
    }
    Label& description = ServiceUi::Text(c, "Description", {kTextX, 96}, entry.description, 28, Color::white(), true);
    // Text was called without a maximum width, so the description does not shrink; it has a fixed
    // width and grows in height instead.
    description.overflow = Label::Overflow::ResizeHeight;
    description.width = 380;
    ServiceUi::Text(c, "Modified", {kTextX, 24},
                    ServiceUi::Localized("ServiceModified", {ServiceUi::DateText(entry.modifiedAtMs)}), 24,
                    ServiceUi::kSoftText, true, 380);
    ServiceUi::PillButton(c, "SelectButton", {kTextX + 90, -80}, "green", true, "ServiceSelect", pick);
    if (allowDelete)
        ServiceUi::PillButton(c, "DeleteButton", {kTextX + 260, -80}, "red", true, "ServiceDelete", remove);
}

// A saved game the player asked to create: its name is new and unique enough for one player's device.
SavedGameEntry FreshEntry() {
    SavedGameEntry entry;
    entry.name = "save-" + Device::FileTimeStamp();
    return entry;
}

GameObject& Fill(Scene& scene, GamesService& service, const SavedGamePicker& picker,
                 std::vector<SavedGameEntry> entries, const std::shared_ptr<Pending>& pending) {
    // The frame fits what it holds: the title, the entries (or a note that there are none), "new", "close".
    const float content = static_cast<float>(entries.size()) * kCardStep + (entries.empty() ? kEmptyNoteHeight : 0) +
                          (picker.allowCreate ? kNewButtonHeight : 0);
    const Vector2 frame{kFrameWidth, std::max(kMinFrameHeight, kHeaderHeight + content + kFooterHeight)};
    GameObject& panel = ServiceUi::OpenPanel(scene, "SavedGamesPanel", frame, picker.title, "icon_cloud",
                                             [pending] { pending->Finish(ServiceStatus::UserCanceled, std::nullopt); });
    Transform& p = panel.transform();
    GameObject* self = &panel;
    float top = frame.y / 2 - kHeaderHeight;
    for (const SavedGameEntry& entry : entries) {
        Card(
            p, entry, top - kCardStep / 2, picker.allowDelete,
            [pending, self, entry] {
                ServiceUi::Close(*self);
                pending->Finish(ServiceStatus::Selected, entry);
            },
            // A deleted copy is gone for good: the picker asks first.
            [&scene, &service, picker, pending, name = entry.name] {
                ServiceUi::OpenQuestion(
                    scene, "DeleteSavedGameQuestion", ServiceUi::Localized("ServiceDeleteAsk"), "ServiceDelete",
                    [&scene, &service, picker, pending, name] {
                        service.Delete(name, {});
                        std::vector<SavedGameEntry> left = service.SavedGames();
                        if (picker.maxEntries >= 0 && left.size() > static_cast<size_t>(picker.maxEntries))
                            left.resize(static_cast<size_t>(picker.maxEntries));
                        Fill(scene, service, picker, std::move(left), pending);
                    });
            });
        top -= kCardStep;
    }
    if (entries.empty()) {
        ServiceUi::Text(p, "Empty", {0, top - kEmptyNoteHeight / 2}, ServiceUi::Localized("ServiceNoSaves"), 32,
                        ServiceUi::kParchmentInk)
            .effect = Label::Effect::None;
        top -= kEmptyNoteHeight;
    }
    if (picker.allowCreate) {
        Button& create = ServiceUi::PillButton(p, "NewButton", {0, top - kNewButtonHeight / 2}, "gold", false,
                                               "ServiceNewSave", [pending, self] {
                                                   ServiceUi::Close(*self);
                                                   pending->Finish(ServiceStatus::Selected, FreshEntry());
                                               });
        ServiceUi::Widen(create, kNewButtonWidth);
    }
    return panel;
}
}  // namespace

GameObject& OpenSavedGamePicker(Scene& scene, GamesService& service, const SavedGamePicker& picker,
                                std::vector<SavedGameEntry> entries, GamesService::Picked done) {
    auto pending = std::make_shared<Pending>();
    pending->done = std::move(done);
    return Fill(scene, service, picker, std::move(entries), pending);
}

}  // namespace wk
