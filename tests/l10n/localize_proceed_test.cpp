// The play scene's language choice: the font and sizes its listed labels take, the key that changes in Endless,
// and the artifact HUD laid out after its caption.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/fonts.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"
#include "platform/ui/localize.h"
#include "play/play_fixture.h"

namespace wk::test {
namespace {

// Runs the game's SetLanguage on a play scene with a small table made in memory, so the expected
// texts do not depend on the shipped translations.
class LocalizeProceedTest : public PlayTest {
protected:
    LocalizeProceedTest() {
        std::string header = "KEY", pants = "pantsLabel", gloves = "glovesLabel", caption = "ArtifactHud";
        // Header and rows grow in the same loop, which keeps the columns aligned. Each pants and
        // gloves cell carries its language's name, so a text such as "Pants Korean" proves which
        // column was read.
        for (std::string_view language : Localization::kLanguages) {
            header += "," + std::string(language);
            pants += ",Pants " + std::string(language);
            gloves += ",Gloves " + std::string(language);
            caption += language == "Korean" ? ",장착한 유물" : ",Artifacts";
        }
        Localization::Load(header + "\n" + pants + "\n" + gloves + "\n" + caption);
    }
    // The override, the current font and the table are static, so they are cleared for the tests
    // that follow.
    ~LocalizeProceedTest() override {
        Device::SetLanguageOverride("");
        Fonts::SetCurrent(nullptr);
        Localization::Clear();
    }

    // The scene owns the label, and the reference stays good only as long as its object does.
    Label& MakeLabel(const char* name, Transform* parent, const char* key, int size) {
        Label& label = scene().CreateObject(name, parent).AddComponent<Label>();
        label.fontSize = size;
        label.gameObject().AddComponent<Localize>(std::string(key));
        return label;
    }

    // Builds the run, adds the labels the shop and the artifact HUD bring, and lets the device's language in.
    void Start(const std::string& mode, const char* systemLanguage) {
        BuildPlay(mode);
        // This label borrows the pants key because the table has just three; the tests look only
        // at its font and size.
        shop = &MakeLabel("ShopCaption", nullptr, "pantsLabel", 26);
        game->labelShop = &shop->gameObject();
        pants = &MakeLabel("labelPatns", nullptr, "pantsLabel", 28);
        game->labelPatns = &pants->gameObject();
        GameObject& hud = scene().CreateObject("Artifact");
        caption = &MakeLabel("Label", &hud.transform(), "ArtifactHud", 24);
        // With the pivot at the left edge the caption grows to the right, so its printed width
        // tells where the pictures can begin.
        caption->pivot = {0, 0.5f};
        // The unusual y and z let the last test see that the layout moves the pictures along x
        // alone.
        for (const char* n : {"1", "2", "3"})
            scene().CreateObject(n, &hud.transform()).transform().SetLocalPosition({0, 7, -1});
        Step();
        // The override must be in place before SetLanguage, which makes the choice that the tests
        // check.
        Device::SetLanguageOverride(systemLanguage);
        game->SetLanguage();
    }

    float PictureX(const char* n) { return scene().Find("Artifact")->transform().Find(n)->localPosition().x; }

    // Null until Start has run, so each test calls it first.
    Label* shop = nullptr;
    Label* pants = nullptr;
    Label* caption = nullptr;
};

TEST_F(LocalizeProceedTest, OtherLanguagesGiveListedLabelsTheirFontAndSizes) {
    Start("", "Korean");
    EXPECT_EQ(Localization::language(), "Korean");
    EXPECT_EQ(game->pickupFont, game->fonts.krFont);
    for (Label* label : {shop, pants, caption}) EXPECT_EQ(label->font, game->fonts.krFont) << label->gameObject().name;
    EXPECT_EQ(shop->fontSize, 40);
    EXPECT_EQ(caption->fontSize, 30);
    EXPECT_EQ(pants->fontSize, 28) << "a label with no size of its own in the list keeps its size";
    EXPECT_EQ(pants->text, "Pants Korean") << "Story titles the sixth slot as pants";
    EXPECT_EQ(caption->text, "장착한 유물");
}

// The system name given here is not English, yet English is what must come out. Sizes stay at 26
// and 24, where Korean gives 40 and 30.
TEST_F(LocalizeProceedTest, EnglishGivesTheLatinFontAndKeepsEverySize) {
    Start("", "ChineseSimplified");
    EXPECT_EQ(Localization::language(), "English");
    EXPECT_EQ(game->pickupFont, game->fonts.enFont);
    for (Label* label : {shop, pants, caption}) EXPECT_EQ(label->font, game->fonts.enFont);
    EXPECT_EQ(shop->fontSize, 26);
    EXPECT_EQ(caption->fontSize, 24);
}

TEST_F(LocalizeProceedTest, EndlessTitlesTheSixthSlotAsGloves) {
    Start("Endless", "German");
    // The label was made with "pantsLabel", so both the key and the shown text must have been
    // replaced.
    EXPECT_EQ(pants->gameObject().GetComponent<Localize>()->key(), "glovesLabel");
    EXPECT_EQ(pants->text, "Gloves German");
}

TEST_F(LocalizeProceedTest, ArtifactPicturesFollowTheCaption80Apart) {
    Start("", "Korean");
    // The first picture stands 20 past the caption's end: a caption 130 wide would put the three
    // at 150, 230 and 310.
    const float x = caption->printedWidth() + 20;
    // Guards the checks below, which would also hold for a caption that printed nothing.
    EXPECT_GT(caption->printedWidth(), 60.f);
    EXPECT_FLOAT_EQ(PictureX("1"), x);
    EXPECT_FLOAT_EQ(PictureX("2"), x + 80);
    EXPECT_FLOAT_EQ(PictureX("3"), x + 160);
    const Vector3 third = scene().Find("Artifact")->transform().Find("3")->localPosition();
    EXPECT_FLOAT_EQ(third.y, 7);
    EXPECT_FLOAT_EQ(third.z, -1);
}

}  // namespace
}  // namespace wk::test
