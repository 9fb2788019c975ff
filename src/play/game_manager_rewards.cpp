// What the run pays out and shows: gold, coins, gems, keys and potions thrown onto the road and credited when
// they reach their counters, a chest's contents, floating messages, and the hero's speech lines.
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "combat/character_manager.h"
#include "data/saved_state_catalogue.h"
#include "field/coin_manager.h"
#include "field/view_seam.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/resources.h"
#include "platform/core/time.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/render_group.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/fonts.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"
#include "play/angel_manager.h"
#include "play/caption_lanes.h"
#include "play/game_manager.h"
#include "play/gold_text.h"

namespace wk {

namespace {
constexpr float kThrownZ = -3.f;
constexpr float kNoticeSeconds = 1.f;
// Coin kinds 0…8 are worth 1 … 100,000,000; the digit table has one place per kind.
constexpr int kCoinKinds = 9;
constexpr int32_t kCoinKindValues[kCoinKinds] = {1,       10,        100,        1'000,      10'000,
                                                 100'000, 1'000'000, 10'000'000, 100'000'000};
// The picture of a coin kind; short enough to be built without the heap.
std::string CoinSprite(int kind) { return fmt::format("coin_{}", kind + 1); }
// Pushes of a throw: sideways −100…100, upwards 100…300 for coins and 100…250 for the rest.
constexpr float kSidePush = 100.f, kLiftLow = 100.f, kCoinLiftHigh = 300.f, kLootLiftHigh = 250.f;
constexpr float kUsedKeyLift = 30.f, kUsedKeySeconds = 0.5f;
// A chest: money of 1.5 times the level's drop, plus one, up to twice that; 30 % a gem, 10 % each potion.
constexpr float kChestMoneyFactor = 1.5f;
constexpr int32_t kChestGemChance = 30, kChestPotionTop = 9;
constexpr int32_t kDialogueLines = 31;
// Message kinds and how each looks.
constexpr int32_t kNotice = 0, kScorePop = 3;
constexpr int kMessageGroupDepth = 7, kScoreLabelDepth = 4, kMessageFontSize = 30, kRedFontSize = 40;
constexpr int32_t kBigScore = 1000, kHugeScore = 9999;
constexpr int kBigScoreFont = 40, kHugeScoreFont = 50;
constexpr float kScoreRise = 10.f, kBigScoreRise = 20.f, kHugeScoreRise = 30.f;
constexpr float kPlateMargin = 28.f;
constexpr int32_t kHpPotionGemsPerHeld = 3, kManaPotionGemsPerHeld = 2;

float Between(float low, float high) { return Random::Range(low, high); }

// The middle of what the main camera shows, in the coordinates of `parent`.
Vector3 ViewCentre(const Transform* parent) {
    const Camera* camera = Camera::main();
    if (!camera || !parent) return {};
    const Vector3 centre = parent->InverseTransformPoint(camera->transform().position());
    return {centre.x, centre.y, 0};
}

// A notice's dark plate spans its text with a margin on each side.
void FitPlate(GameObject& message, Label* label) {
    Transform* plate = message.transform().Find("background");
    auto* picture = plate ? plate->gameObject().GetComponent<SpriteRenderer>() : nullptr;
    if (!picture || !label) return;
    picture->size.x = label->printedWidth() + kPlateMargin * 2;
}

// A whole number from a score pop-up's text; anything else reads as 0, so it shows as a small one.
int64_t ParseWhole(std::string_view text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? value : 0;
}
}  // namespace

// --- Gold ---

void GameManager::AddGold(int64_t amount) {
    coinAmount += amount;
    if (amount > 0) resultData.goldAmount += amount;
    View::SetText(coinLabel, GoldText(coinAmount));
    CharacterManager* hero = Hero();
    if ((hero && hero->GetState() == CharState::DEAD) || gameState == GameState::SHOP) {
        SaveGold();
        // The run's gains go with it: the autosave skips both after a death.
        SaveAcquiredGold();
    }
}

void GameManager::SetHaveGold(int64_t gold) {
    coinAmount = gold;
    View::SetText(coinLabel, GoldText(coinAmount));
}

bool GameManager::SpendMoney(int64_t price) {
    if (price == 0) return false;
    if (coinAmount - price < 0) {
        DisplayError(Text::Get("NoGold"), kNoticeSeconds);
        return false;
    }
    AddGold(-price);
    return true;
}

bool GameManager::CheckMoney(int32_t price) const { return price != 0 && coinAmount - price >= 0; }

bool GameManager::SpendGem(int32_t amount) {
    CharacterManager* hero = Hero();
    if (!hero || int64_t{hero->GetGem()} - amount < 0) {
        DisplayError(Text::Get("NoGem"), kNoticeSeconds);
        return false;
    }
    hero->AddGem(-amount);
    return true;
}

// --- Throws ---

void GameManager::DropCoin(int32_t amount, Vector3 position) {
    // Single precision step by step, as the drop tables were tuned (7 at +50 % is 10.5, so 10), then cut
    // towards zero with the int range as its bounds.
    const float share = static_cast<float>(artifactAbility.getGoldRate + 100) * 0.01f;
    const float exact = share * static_cast<float>(amount);
    const int32_t total = exact >= 2147483648.f    ? INT32_MAX
                          : exact <= -2147483648.f ? INT32_MIN
                                                   : static_cast<int32_t>(exact);
    const std::string digits = std::to_string(total);
    if (total <= 0) {
        if (total < 0) Log::Warning("coin drop of {} came to {} (\"{}\"): nothing thrown", amount, total, digits);
        return;
    }
    // A total past the digit table throws its top part as coins of the largest kind, so the value is kept.
    const int32_t top = total / kCoinKindValues[kCoinKinds - 1];
    const int32_t rest = total % kCoinKindValues[kCoinKinds - 1];
    coin_count.fill(0);
    coin_count[kCoinKinds - 1] = top;
    for (int kind = 0; kind < kCoinKinds - 1; ++kind)
        coin_count[static_cast<size_t>(kind)] = rest / kCoinKindValues[kind] % 10;
    for (int kind = kCoinKinds - 1; kind >= 0; --kind)
        for (int32_t i = 0; i < coin_count[static_cast<size_t>(kind)]; ++i) PickupCoin(kind, position);
}

void GameManager::LoadPlayPictures() {
    for (const MonsterProperty& kind : monsterArray)
        for (const std::string* path : {&kind.texture1Path, &kind.texture2Path})
            if (!path->empty()) Resources::LoadTexture(*path);
    for (int kind = 0; kind < kCoinKinds; ++kind) Resources::LoadSprite(CoinSprite(kind));
    if (const auto* angel = objAngel ? objAngel->GetComponent<AngelManager>() : nullptr)
        for (const std::string& frame : angel->aniTexture.frames) Resources::LoadTexture(frame);
}

void GameManager::PickupCoin(int32_t kind, Vector3 position) {
    if (!coinPool || kind < 0 || kind >= kCoinKinds) return;
    GameObject* coin = coinPool->pop();
    temp = {position.x, position.y, kThrownZ};
    coin->transform().SetLocalPosition(temp);
    View::SetSpriteName(coin, CoinSprite(kind));
    auto* body = coin->GetComponent<Rigidbody>();
    if (body) {
        body->SetVelocity({});
        body->useGravity = true;
    }
    if (auto* pickup = coin->GetComponent<CoinManager>()) {
        pickup->coinAmount = kCoinKindValues[kind];
        pickup->Throw();
    }
    coin->SetActive(true);
    power = {Between(-kSidePush, kSidePush), Between(kLiftLow, kCoinLiftHigh), 0};
    if (body) body->AddForce(power);
}

namespace {
// Places, wakes and pushes one gem, key or potion from its pool.
void ThrowLoot(GameObjectPool* pool, Vector3 position, Vector3& temp, Vector3& power) {
    if (!pool) return;
    GameObject* loot = pool->pop();
    temp = {position.x, position.y, kThrownZ};
    loot->transform().SetLocalPosition(temp);
    auto* body = loot->GetComponent<Rigidbody>();
    if (body) {
        body->SetVelocity({});
        body->useGravity = true;
    }
    if (auto* pickup = loot->GetComponent<LootPickup>()) pickup->Throw();
    loot->SetActive(true);
    power = {Between(-kSidePush, kSidePush), Between(kLiftLow, kLootLiftHigh), 0};
    if (body) body->AddForce(power);
}
}  // namespace

void GameManager::DropGem(int32_t count, Vector3 position) {
    for (int32_t i = 0; i < count; ++i) PickupGem(position);
}

void GameManager::PickupGem(Vector3 position) { ThrowLoot(gemPool.get(), position, temp, power); }
void GameManager::PickupKey(Vector3 position) { ThrowLoot(keyPool.get(), position, temp, power); }
void GameManager::PickupPotion(Vector3 position) { ThrowLoot(potionPool.get(), position, temp, power); }
void GameManager::PickupManaPotion(Vector3 position) { ThrowLoot(manaPotionPool.get(), position, temp, power); }

void GameManager::PickupUsedKey(Vector3 position) {
    if (!usedKeyPool) return;
    GameObject* key = usedKeyPool->pop();
    key->transform().SetLocalPosition({position.x, position.y, kThrownZ});
    auto* body = key->GetComponent<Rigidbody>();
    if (body) body->SetVelocity({});
    key->SetActive(true);
    if (body) body->AddForce({power.x, kUsedKeyLift, 0});
    PushGO(*usedKeyPool, key, kUsedKeySeconds);
}

void GameManager::DropTreasure(Vector3 position) {
    PickupUsedKey(position);
    const size_t row =
        static_cast<size_t>(std::clamp<int32_t>(MonsterLevel - 1, 0, static_cast<int32_t>(monsterArray.size()) - 1));
    const int32_t money = monsterArray.empty() ? 0 : monsterArray[row].drop_money;
    const int32_t low = static_cast<int32_t>(static_cast<float>(money) * kChestMoneyFactor) + 1;
    const int32_t n = Random::Range(low, 2 * low + 1);
    const int32_t bonus =
        static_cast<int32_t>(static_cast<float>(int64_t{n} * artifactAbility.rateTreasureReward) / 100.f);
    DropCoin(n + bonus, position);
    if (Random::Range(0, 100) < kChestGemChance) PickupGem(position);
    if (Random::Range(0, 100) <= kChestPotionTop) PickupPotion(position);
    if (Random::Range(0, 100) <= kChestPotionTop) PickupManaPotion(position);
}

std::string GameManager::GetTreasureTexure(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= treasureTexture.size()) return {};
    return treasureTexture[static_cast<size_t>(index)];
}

// --- Arrivals ---

void GameManager::CreditLoot(LootKind kind, int32_t amount) {
    GameObject* counter = coinLabel;
    if (kind == LootKind::Coin) {
        AddGold(amount);
    } else if (CharacterManager* hero = Hero()) {
        const struct {
            void (CharacterManager::*add)(int32_t);
            GameObject* label;
        } credit[] = {{&CharacterManager::AddGem, hero->gemLabel},
                      {&CharacterManager::AddKey, hero->keyLabel},
                      {&CharacterManager::AddHPPotion, hero->hpPotionLabel},
                      {&CharacterManager::AddManaPotion, hero->manaPotionLabel}};
        const auto& row = credit[static_cast<int32_t>(kind) - static_cast<int32_t>(LootKind::Gem)];
        (hero->*row.add)(amount);
        counter = row.label;
    }
    // A small pulse on the counter that was just paid.
    View::PlayAnimation(counter, kCounterPulseClip);
}

// --- Messages and speech ---

void GameManager::StepAsideInLane(GameObject& message, const Label& label, size_t characters, float seconds) {
    const Camera* camera = Camera::main();
    Transform* parent = message.transform().parent();
    if (!camera || !parent) return;
    const Vector3 local = message.transform().localPosition();
    const Vector2 screen = camera->WorldToScreenPoint(parent->TransformPoint(local));
    const float halfWidth = LineWidthPixels(label, *camera, characters) / 2;
    const float halfHeight = LinesHeightRows(label, *camera, 1) / 2;
    const Rect placed =
        scoreStack.Place({screen.x - halfWidth, screen.y - halfHeight, screen.x + halfWidth, screen.y + halfHeight},
                         Time::time(), seconds);
    const Vector3 moved =
        parent->InverseTransformPoint(camera->ScreenToWorldPoint({(placed.x0 + placed.x1) / 2, screen.y}));
    message.transform().SetLocalPosition({moved.x, local.y, local.z});
}

void GameManager::PickupMessage(Vector3 position, std::string_view text, int32_t kind, float seconds) {
    if (!messagePool) return;
    GameObject* message = messagePool->pop();
    // Notices are placed from the middle of the view, which is where the play area's origin would be seen.
    if (kind == kNotice) position = position + ViewCentre(message->transform().parent());
    message->transform().SetLocalPosition({position.x, position.y, kThrownZ});
    auto* body = message->GetComponent<Rigidbody>();
    if (body) body->SetVelocity({});
    message->SetActive(true);
    Transform* labelAt = message->transform().Find("Label");
    GameObject* labelObject = labelAt ? &labelAt->gameObject() : nullptr;
    Label* label = labelObject ? labelObject->GetComponent<Label>() : nullptr;
    View::SetText(labelObject, text);
    if (label) label->fontSize = kMessageFontSize;
    if (auto* group = message->GetComponent<RenderGroup>()) group->depth = kMessageGroupDepth;
    switch (kind) {
        case kNotice:
            View::SetTint(labelObject, whiteColor);
            if (label)
                label->font = Localization::language() == "Korean" ? Fonts::ForLanguage("Korean") : Fonts::Current();
            ShowChild(message, "background", true);
            FitPlate(*message, label);
            break;
        case 1:
        case 2:
            View::SetTint(labelObject, kind == 1 ? orangeColor : redColor);
            if (kind == 2 && label) label->fontSize = kRedFontSize;
            ShowChild(message, "background", false);
            break;
        case kScorePop: {
            const int64_t value = ParseWhole(text);
            const bool huge = value > kHugeScore, big = !huge && value >= kBigScore;
            if (label) {
                label->depth = kScoreLabelDepth;
                label->fontSize = huge ? kHugeScoreFont : big ? kBigScoreFont : kMessageFontSize;
            }
            View::SetTint(labelObject, greenColor);
            ShowChild(message, "background", false);
            if (label) StepAsideInLane(*message, *label, text.size(), seconds);
            if (body) body->AddForce({0, huge ? kHugeScoreRise : big ? kBigScoreRise : kScoreRise, 0});
            break;
        }
        default:
            break;
    }
    PushGO(*messagePool, message, seconds);
}

void GameManager::DisplayError(std::string_view text, float seconds) {
    PickupMessage({}, text, kNotice, seconds);
    // The road's message is under the shop panel; the open shop repeats it where the player looks.
    if (objShop && objShop->activeSelf()) shop->ShowNotice(text, seconds);
}

std::string GameManager::PickupDialogue() {
    return Text::Get(fmt::format("Dialogue{}", Random::Range(1, kDialogueLines + 1)));
}

// --- The ending, artifacts and shop prices that monster deaths and the shop reach ---

// --- Artifacts ---

void GameManager::PlayEffectUseArtifact(int32_t number) { artifacts->PlayEffectUseArtifact(number); }
bool GameManager::IsAllArifactMaxLevel() const { return artifacts->IsAllArifactMaxLevel(); }
void GameManager::SetTechicArtifact() { artifacts->SetTechicArtifact(); }
void GameManager::SetDeathArtifact() { artifacts->SetDeathArtifact(); }
void GameManager::CheckPotionArtifact() { artifacts->CheckPotionArtifact(); }

// --- Shop prices ---

int32_t GameManager::GetRequiredGemHPPotion() const {
    return Hero() ? kHpPotionGemsPerHeld * Hero()->hpPotionCount : 0;
}

int32_t GameManager::GetRequiredGemManaPotion() const {
    return Hero() ? kManaPotionGemsPerHeld * Hero()->manaPotionCount : 0;
}

}  // namespace wk
