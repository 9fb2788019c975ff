#include "app/showcase_scene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/render/animation.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_quad.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/texture.h"
#include "platform/ui/anchor.h"
#include "platform/ui/button.h"
#include "platform/ui/fonts.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"
#include "platform/ui/panel.h"
#include "platform/ui/tooltip.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_texture.h"

namespace wk {
namespace {

constexpr float kTwoPi = 6.2831853f;

// Colours of the screen.
constexpr Color kBackdrop{0.09f, 0.08f, 0.13f, 1.f};
constexpr Color kInk{0.16f, 0.08f, 0.05f, 1.f};
constexpr Color kGold{1.f, 0.84f, 0.40f, 1.f};
constexpr Color kLanguageNameColour{0.93f, 0.78f, 0.52f, 1.f};
constexpr Color kHintColour{0.70f, 0.68f, 0.78f, 1.f};

// Draw order inside the UI: plates, then pictures, then texts, then effects.
constexpr int kPlateDepth = 0, kPictureDepth = 2, kTextDepth = 4, kEffectDepth = 10;

// Nine-slice borders of the UI kit, in texture pixels.
constexpr float kPanelBorder = 48.f, kSlotBorder = 40.f, kButtonBorder = 40.f, kTooltipBorder = 40.f;
// The fill is narrower than its frame by the inset in total, which is 4 units at each end when
// both are centred.
constexpr float kBarFrameBorder = 28.f, kBarFillBorder = 20.f, kBarFillInset = 8.f;

// --- Small behaviours of this screen only ---

// Slides the quad's picture sideways, seamlessly: the scenery goes by as the knight walks.
class TextureScroll final : public ComponentT<TextureScroll> {
public:
    // Picture widths a second.
    float rate = 0.03f;
    void Update() override {
        auto* quad = gameObject().GetComponent<MeshQuad>();
        if (!quad) return;
        Vector2 offset = quad->material().GetTextureOffset("_MainTex");
        // fmod keeps the offset below one picture width, so it does not grow without end and lose
        // float precision: 1.01 becomes 0.01, the same place in a repeating picture. At 0.03 a
        // second one round takes about 33 seconds.
        offset.x = std::fmod(offset.x + rate * Time::deltaTime(), 1.f);
        quad->material().SetTextureOffset("_MainTex", offset);
    }
};

// Fills and empties a bar, smoothly, over and over.
class FillSweep final : public ComponentT<FillSweep> {
public:
    // `period` is the seconds for one full sweep, up and down, and must not be 0 because Update
    // divides by it.
    float low = 0.15f, high = 1.f, period = 3.f;
    void Update() override {
        auto* bar = gameObject().GetComponent<UiSprite>();
        if (!bar) return;
        // The cosine is turned into a wave from 0 to 1 that starts at 0. With the defaults the
        // fill is 0.15 at time 0, 0.575 at 0.75 s, 1 at 1.5 s and 0.15 again at 3 s.
        const float wave = 0.5f - 0.5f * std::cos(kTwoPi * Time::time() / period);
        bar->fillAmount = low + (high - low) * wave;
    }
};

// Shows a text on the scene's tooltip while the finger is down on the object.
class HoldTooltip final : public ComponentT<HoldTooltip> {
public:
    std::string text;
    bool WantsPress() const override { return true; }
    void OnPress(bool isDown) override {
        if (isDown)
            Tooltip::Show(text);
        else
            Tooltip::Hide();
    }
};

// --- Building blocks ---

Label& Text(Transform& parent, std::string name, Vector2 position, std::string_view text, int size,
            Color colour = Color::white(), Vector2 pivot = {0.5f, 0.5f}, Font* font = nullptr) {
    Label& label = Ui::MakeLabel(parent, std::move(name), position, text, size, colour, font);
    // A pivot of {0, 0.5} makes `position` the left middle of the text, so rows of different
    // lengths line up; the default centres the text on it.
    label.pivot = pivot;
    label.depth = kTextDepth;
    return label;
}

Label& InkedText(Transform& parent, std::string name, Vector2 position, std::string_view text, int size,
                 Vector2 pivot = {0.5f, 0.5f}) {
    Label& label =
        Text(parent, std::move(name), position, text, size, Color::white(), pivot, Fonts::Default(FontWeight::Bold));
    label.effect = Label::Effect::Outline;
    label.effectColor = kInk;
    label.effectDistance = 3;
    return label;
}

UiSprite& Sliced(Transform& parent, std::string name, Vector2 position, std::string_view sprite, Vector2 size,
                 float border, int depth) {
    UiSprite& s = Ui::MakeSprite(parent, std::move(name), position, sprite, size, border);
    s.depth = depth;
    return s;
}

UiTexture& Picture(Transform& parent, std::string name, Vector2 position, std::string_view path, float size,
                   int depth) {
    UiTexture& picture = Ui::CreateObject(parent, std::move(name), position).AddComponent<UiTexture>();
    picture.mainTexture = Resources::LoadTexture(path);
    picture.width = picture.height = size;
    picture.depth = depth;
    return picture;
}

// A bar as the HUD draws one: a trough stretched sideways and a fill cut at its fill amount; returns the fill.
UiSprite& Bar(Transform& parent, std::string name, Vector2 position, float width, std::string_view fill) {
    GameObject& root = Ui::CreateObject(parent, std::move(name), position);
    UiSprite& trough = Ui::MakeSprite(root.transform(), "Frame", {}, "bar_frame", {width, 0});
    UiSprite& bar = Ui::MakeSprite(root.transform(), "Fill", {}, fill, {width - kBarFillInset, 0});
    for (auto [sprite, border, depth] :
         {std::tuple{&trough, kBarFrameBorder, kPictureDepth}, std::tuple{&bar, kBarFillBorder, kPictureDepth + 1}}) {
        sprite->type = UiSprite::Type::Sliced;
        sprite->border = {border, 0, border, 0};
        // Only the two ends get borders, so the caps keep their shape while the middle stretches
        // to the width. The height is the texture's own, or 0 when the texture is missing.
        sprite->height = sprite->texture ? sprite->texture->height() * Texture::kUnitsPerPixel : 0;
        sprite->depth = depth;
    }
    return bar;
}

ParticleEmitter& Sparks(Transform& parent, std::string name, Vector2 position, int burst, float speed, float spread,
                        Color colour) {
    ParticleEmitter& e = Ui::CreateObject(parent, std::move(name), position).AddComponent<ParticleEmitter>();
    e.texture = Resources::LoadFxSprite("spark");
    // No start on its own and no steady rate: particles come only from Play(), which lets them out
    // as one burst.
    e.playOnAwake = false;
    e.rate = 0;
    e.burst = burst;
    e.duration = 0.1f;
    e.lifetime = 0.8f;
    e.speed = speed;
    e.speedSpread = speed / 2;
    e.directionSpread = spread;
    // Gravity pulls the sparks down while they fade: the end colour is the start colour with alpha
    // 0.
    e.gravity = {0, -420};
    e.startColor = colour;
    e.endColor = {colour.r, colour.g, colour.b, 0};
    e.startSize = 26;
    e.endSize = 8;
    e.depth = kEffectDepth;
    return e;
}

// --- The sections, top to bottom ---

constexpr float kBandY = 540.f;
constexpr Vector2 kBandSize{720.f, 200.f};

// A world camera over a scrolling road band, with the knight walking on it and a bouncing coin whose landing
// is an animation event.
void Header(Scene& scene, Transform& ui) {
    GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.cullingMask = 1u;
    camera.clearBackground = true;
    camera.backgroundColor = kBackdrop;

    GameObject& band = scene.CreateObject("Scenery");
    band.transform().SetLocalPosition({0, kBandY, 0});
    MeshQuad& quad = band.AddComponent<MeshQuad>();
    quad.size = kBandSize;
    quad.material().mainTexture = Resources::LoadTexture("texture/map/map_01");
    band.AddComponent<TextureScroll>();

    InkedText(ui, "Title", {-336, 604}, "Showcase", 40, {0, 0.5f});

    UiTexture& knight = Picture(ui, "Knight", {-170, 446}, "texture/character/Knight M_1", 150, kPictureDepth);
    // The pivot is at the feet, so the tilt turns about the ground the knight stands on.
    knight.pivot = {0.5f, 0};
    AnimationClip walk("Walk", WrapMode::Loop);
    // The keys hold full positions, so moving the knight means changing the picture's place and
    // these keys together. It rises 8 units and falls back within half a second, while the tilt
    // takes a full second to go over and return.
    walk.Position(0, {-170, 446, 0}, Ease::Out)
        .Position(0.25f, {-170, 454, 0}, Ease::In)
        .Position(0.5f, {-170, 446, 0});
    walk.Rotation(0, -2.5f, Ease::InOut).Rotation(0.5f, 2.5f, Ease::InOut).Rotation(1.f, -2.5f);
    Animation& walking = knight.gameObject().AddComponent<Animation>();
    walking.AddClip(std::move(walk));
    walking.playAutomatically = true;

    constexpr Vector3 kCoinRest{60, 468, 0};
    // The label and the sparks are made before the clip because its event holds references to
    // them. They live in the same scene as the coin; removing either alone would leave the event
    // with a dangling reference.
    Label& counter = InkedText(ui, "EventLabel", {100, 468}, "event fired 0", 28, {0, 0.5f});
    ParticleEmitter& landing = Sparks(ui, "CoinSparks", {kCoinRest.x, kCoinRest.y - 24}, 16, 170, 70, kGold);
    UiSprite& coin = Ui::MakeSprite(ui, "Coin", kCoinRest.xy(), "coin_1", {60, 60});
    coin.depth = kPictureDepth;
    AnimationClip bounce("Bounce", WrapMode::Loop);
    bounce.Position(0, kCoinRest, Ease::Out)
        .Position(0.35f, kCoinRest + Vector3{0, 64, 0}, Ease::In)
        .Position(0.7f, kCoinRest);
    // The squash surrounds the landing: it starts at 0.68, is flattest at 0.74 and is over by 0.9,
    // so these times must move together with the landing at 0.7.
    bounce.Scale(0.68f, {1, 1, 1}).Scale(0.74f, {1.25f, 0.75f, 1}, Ease::Out).Scale(0.9f, {1, 1, 1});
    // The count sits behind a shared_ptr so that copies of the handler keep adding to the same
    // number; it is raised before it is shown, so the first landing reads "event fired 1". The
    // event time equals the last position key, the moment the coin is down.
    bounce.Event(0.7f, [&counter, &landing, fired = std::make_shared<int>(0)] {
        counter.text = "event fired " + std::to_string(++*fired);
        landing.Play();
    });
    Animation& bouncing = coin.gameObject().AddComponent<Animation>();
    bouncing.AddClip(std::move(bounce));
    bouncing.playAutomatically = true;

    // Anchored to the top right corner whatever the screen; quits the program (this is a developer screen).
    Button& close = Ui::MakeButton(ui, "CloseButton", {}, "button_red_round", {64, 64}, "", [] {
        if (Engine* engine = Engine::Current()) engine->RequestQuit();
    });
    close.gameObject().GetComponent<UiSprite>()->depth = kPictureDepth;
    Ui::MakeSprite(close.transform(), "Icon", {}, "icon_close", {34, 34}).depth = kPictureDepth + 1;
    // The Anchor places the button, hence the empty position given to MakeButton; the negative
    // offset moves it inwards from the corner.
    Anchor& corner = close.gameObject().AddComponent<Anchor>();
    corner.side = Anchor::Side::TopRight;
    corner.pixelOffset = {-44, -44};
}

// The sample sentence in every language, each in its language's own font, on a nine-sliced panel.
void Languages(Transform& ui) {
    constexpr float kTopRow = 404.f, kRowStep = 35.f;
    Sliced(ui, "LanguagePanel", {0, 182}, "panel_dark", {700, 500}, kPanelBorder, kPlateDepth);
    // A copy: the language changes under the reference in the loop.
    const std::string previous = Localization::language();  // NOLINT(performance-unnecessary-copy-initialization)
    for (size_t i = 0; i < Localization::kLanguages.size(); ++i) {
        const std::string language(Localization::kLanguages[i]);
        Localization::SetLanguage(language);
        const float y = kTopRow - kRowStep * static_cast<float>(i);
        Font* font = Fonts::ForLanguage(language);
        Text(ui, "Name" + language, {-318, y}, Localization::Get("LanguageName"), 22, kLanguageNameColour, {0, 0.5f},
             font);
        Label& sentence = Text(ui, "Sentence" + language, {-150, y}, Localization::Get("SampleSentence"), 28,
                               Color::white(), {0, 0.5f}, font);
        sentence.effect = Label::Effect::Shadow;
        sentence.effectColor = {0, 0, 0, 0.6f};
    }
    if (!previous.empty()) Localization::SetLanguage(previous);
}

// Two bars: a still one with its value on it, and one that fills and empties.
void Bars(Transform& ui) {
    constexpr float kBarX = 28.f, kBarWidth = 600.f;
    Ui::MakeSprite(ui, "HeartIcon", {-314, -104}, "icon_heart", {44, 44}).depth = kPictureDepth;
    // The fill amount 0.72 and the text "72 / 100" are separate constants; change them together.
    Bar(ui, "HpBar", {kBarX, -104}, kBarWidth, "bar_fill_hp").fillAmount = 0.72f;
    InkedText(ui, "HpValue", {kBarX, -104}, "72 / 100", 20);
    Ui::MakeSprite(ui, "ManaIcon", {-314, -150}, "icon_potion_mp", {44, 44}).depth = kPictureDepth;
    // FillSweep looks for a UiSprite on its own object, so it is added to the fill that Bar
    // returns, not to the bar's root.
    Bar(ui, "MpBar", {kBarX, -150}, kBarWidth, "bar_fill_mp").gameObject().AddComponent<FillSweep>();
}

// A grid of slots, each holding a sprite (or one a picture) and a tooltip while held.
void Slots(Transform& ui) {
    struct Slot {
        const char* name;
        const char* sprite;   // a UI kit sprite, or
        const char* picture;  // a texture path
        const char* tooltip;
    };
    // Each row gives either a sprite or a picture and leaves the other null. The tooltips carry
    // colour marks: six hex digits in brackets start a colour and [-] ends it.
    static constexpr Slot kSlots[] = {
        {"Gold", "icon_gold", nullptr, "[ffd040]Gold[-]\nsprite icon_gold"},
        {"Gem", "icon_gem", nullptr, "[c890ff]Gem[-]\nsprite icon_gem"},
        {"Key", "icon_key", nullptr, "[ffe08a]Key[-]\nsprite icon_key"},
        {"HealthPotion", "icon_potion_hp", nullptr, "[ff6a6a]Health potion[-]\nsprite icon_potion_hp"},
        {"ManaPotion", "icon_potion_mp", nullptr, "[6aa8ff]Mana potion[-]\nsprite icon_potion_mp"},
        {"Sword", "icon_sword", nullptr, "[f0f0f0]Strength[-]\nsprite icon_sword"},
        {"Artifact", nullptr, "texture/artifact/1", "[ffb060]Artifact 1[-]\ntexture texture/artifact/1"},
    };
    GameObject& row = Ui::CreateObject(ui, "Slots", {-300, -246});
    Grid& grid = row.AddComponent<Grid>();
    grid.cellWidth = grid.cellHeight = 100;
    for (const Slot& slot : kSlots) {
        // Cells are made without a position; the Grid on their parent lays them out in cells of
        // 100, which leaves 12 units between slots 88 wide.
        UiSprite& cell =
            Ui::MakeSprite(row.transform(), std::string("Slot") + slot.name, {}, "slot", {88, 88}, kSlotBorder);
        cell.depth = kPictureDepth;
        cell.gameObject().AddComponent<HoldTooltip>().text = slot.tooltip;
        cell.gameObject().AddComponent<Button>();
        if (slot.sprite)
            Ui::MakeSprite(cell.transform(), "Icon", {}, slot.sprite, {62, 62}).depth = kPictureDepth + 1;
        else
            Picture(cell.transform(), "Icon", {}, slot.picture, 74, kPictureDepth + 1);
    }
}

// A monster picture with a colour-marked text beside it, and two cards whose panel depth beats creation order.
void PictureAndDepth(Transform& ui) {
    constexpr float kRowY = -382.f;
    UiSprite& frame = Sliced(ui, "DragonSlot", {-270, kRowY}, "slot", {128, 128}, kSlotBorder, kPictureDepth);
    frame.gameObject().AddComponent<HoldTooltip>().text = "[ff5a40]Red Dragon[-]\ntexture texture/monster/Red Dragon_1";
    Picture(frame.transform(), "Dragon", {}, "texture/monster/Red Dragon_1", 120, kPictureDepth + 1);
    Text(ui, "Marks", {-190, kRowY}, "[ff6a48]Red Dragon[-]\n[ffd040]inline[-] [6ac0ff]colour[-] [8ee070]marks[-]", 26,
         Color::white(), {0, 0.5f})
        .spacingY = 6;

    // The card made first is drawn on top: its panel is deeper.
    struct Card {
        const char* name;
        Vector2 position;
        const char* sprite;
        int depth;
        Color text;
        float textY;  // on the part of the card left in sight
    };
    // The plates are 160 by 88, and their heights overlap between y -402 and -362. The back card's
    // text sits 12 below its centre, at -418, which keeps its middle under the front card's lower
    // edge. Both plates have the same sprite depth, so the panels decide which is on top.
    static constexpr Card kCards[] = {
        {"FrontCard", {250, kRowY + 24}, "panel", 2, kInk, 8},
        {"BackCard", {190, kRowY - 24}, "panel_dark", 1, Color::white(), -12},
    };
    for (const Card& card : kCards) {
        GameObject& panel = Ui::CreateObject(ui, card.name, card.position);
        panel.AddComponent<Panel>().depth = card.depth;
        Sliced(panel.transform(), "Plate", {}, card.sprite, {160, 88}, kPanelBorder, kPlateDepth);
        Label& label =
            Text(panel.transform(), "Label", {0, card.textY}, "depth " + std::to_string(card.depth), 26, card.text);
        label.font = Fonts::Default(FontWeight::Bold);
    }
}

// Buttons with press feedback: a sound, a burst of particles, and the next language for the localised texts.
void Buttons(Transform& ui) {
    constexpr float kRowY = -506.f;
    constexpr Vector2 kSize{210, 80};
    ParticleEmitter& burst = Sparks(ui, "BurstSparks", {0, kRowY + 20}, 48, 320, 180, {1.f, 0.92f, 0.6f, 1});

    Button& sound =
        Ui::MakeButton(ui, "SoundButton", {-232, kRowY}, "button_green_medium", kSize, "Play sound", {}, kButtonBorder);
    AudioSource& speaker = sound.gameObject().AddComponent<AudioSource>();
    // Set after the button exists, because the speaker it captures is a component on that button.
    // The clip is asked for at each press; without an audio system the press plays nothing.
    sound.onClick = [&speaker] {
        if (AudioSystem* audio = AudioSystem::Current()) speaker.PlayOneShot(audio->LoadClip(kShowcaseSound));
    };
    Ui::MakeButton(
        ui, "BurstButton", {0, kRowY}, "button_gold_medium", kSize, "Burst", [&burst] { burst.Play(); }, kButtonBorder);
    Ui::MakeButton(
        ui, "LanguageButton", {232, kRowY}, "button_blue_medium", kSize, "LanguageName",
        [] {
            const auto& languages = Localization::languages();
            if (languages.empty()) return;
            // The next index wraps round: with 5 languages, position 4 gives 5 % 5 = 0. A current
            // language missing from the list also leads to the first. The empty list has to be
            // left earlier, as a remainder by 0 is undefined.
            auto at = std::find(languages.begin(), languages.end(), Localization::language());
            const size_t next =
                at == languages.end() ? 0 : static_cast<size_t>(at - languages.begin() + 1) % languages.size();
            Localization::SetLanguage(languages[next]);
        },
        kButtonBorder);

    // Unlike the rows of the language panel, this label is given the key and not the looked-up
    // text, so it can follow the language button.
    Label& sentence = Ui::MakeLocalizedLabel(ui, "LocalizedSentence", {0, -580}, "SampleSentence", 30, kGold);
    sentence.depth = kTextDepth;
    sentence.effect = Label::Effect::Shadow;
    sentence.effectColor = {0, 0, 0, 0.7f};
}

void Footer(Transform& ui) {
    Label& hint = Text(ui, "Hint", {}, "hold a slot or the dragon for its tooltip", 20, kHintColour);
    // Anchored to the bottom edge, 22 units up, so the hint keeps its distance from the edge on
    // screens of another height.
    Anchor& bottom = hint.gameObject().AddComponent<Anchor>();
    bottom.side = Anchor::Side::Bottom;
    bottom.pixelOffset = {0, 22};
}

}  // namespace

void BuildShowcaseScene(Scene& scene) {
    Transform& ui = Ui::CreateRoot(scene);
    Header(scene, ui);
    Languages(ui);
    Bars(ui);
    Slots(ui);
    PictureAndDepth(ui);
    Buttons(ui);
    Footer(ui);
    Ui::MakeTooltip(ui, "tooltip", kTooltipBorder, 420);
}

void RegisterShowcaseScene() { Scene::Register(std::string(kShowcaseSceneName), BuildShowcaseScene); }

}  // namespace wk
