#pragma once
// The thirty achievements: the threshold tables the unlock operations walk, the single ones, and the slots of
// the local record with what their screen shows. Entries are the identifiers' constant names (see GPGSIds).
#include <array>
#include <cstdint>
#include <string_view>

namespace wk {

struct Achievements {
    static constexpr std::array<std::string_view, 4> ForDragon{"achievement_dragon_hunter", "achievement_dragon_slayer",
                                                               "achievement_dragon_destroyer",
                                                               "achievement_dragon_butcher"};
    static constexpr std::array<int32_t, 4> DragonRequired{1, 10, 50, 100};
    static constexpr std::array<std::string_view, 2> ForArtifact{"achievement_artifact_collector",
                                                                 "achievement_complete_artifact_collection"};
    static constexpr std::array<int32_t, 2> ArtifactRequired{10, 20};
    static constexpr std::array<std::string_view, 3> ForOption{
        "achievement_add_option_beginner", "achievement_add_option_expert", "achievement_add_option_master"};
    static constexpr std::array<int32_t, 3> OptionRequired{1, 10, 50};
    static constexpr std::array<std::string_view, 3> ForMagic{"achievement_magic_beginner", "achievement_magic_expert",
                                                              "achievement_magic_master"};
    static constexpr std::array<int32_t, 3> MagicRequired{10, 50, 100};
    static constexpr std::array<std::string_view, 3> ForAir{
        "achievement_air_combo_beginner", "achievement_air_combo_expert", "achievement_air_combo_master"};
    static constexpr std::array<int32_t, 3> AirRequired{5, 10, 20};
    static constexpr std::array<std::string_view, 3> ForKill{"achievement_monster_hunter", "achievement_monster_slayer",
                                                             "achievement_monster_butcher"};
    static constexpr std::array<int32_t, 3> KillRequired{5, 10, 20};
    static constexpr std::array<std::string_view, 2> ForAngel{"achievement_i_like_the_angel",
                                                              "achievement_i_love_the_angel"};
    static constexpr std::array<int32_t, 2> AngelRequired{5, 10};
    static constexpr std::array<std::string_view, 3> ForCandle{
        "achievement_candle_in_the_wind_i", "achievement_candle_in_the_wind_ii", "achievement_candle_in_the_wind_iii"};
    static constexpr std::array<int32_t, 3> CandleRequired{1, 10, 20};

    static constexpr std::string_view ArtifactMaster = "achievement_artifact_master";
    static constexpr std::string_view ItsBeginning = "achievement_its_beginning";
    static constexpr std::string_view MeetPrincess = "achievement_meeting_with_the_princess";
    static constexpr std::string_view Pacifist = "achievement_the_pacifist";
    static constexpr std::string_view GoldStone = "achievement_look_at_gold_like_stone";
    static constexpr std::string_view AngelStone = "achievement_look_at_the_angel_like_stone";
    static constexpr std::string_view NotAfraid = "achievement_im_not_afraid_of_death";

    // The local record's slots, in order.
    static constexpr std::array<std::string_view, 30> Slots{
        ForDragon[0],   ForDragon[1], ForDragon[2], ForDragon[3], ForArtifact[0], ForArtifact[1],
        ArtifactMaster, ForOption[0], ForOption[1], ForOption[2], ItsBeginning,   MeetPrincess,
        ForMagic[0],    ForMagic[1],  ForMagic[2],  ForAir[0],    ForAir[1],      ForAir[2],
        ForKill[0],     ForKill[1],   ForKill[2],   Pacifist,     GoldStone,      ForAngel[0],
        ForAngel[1],    AngelStone,   ForCandle[0], ForCandle[1], ForCandle[2],   NotAfraid};

    // What the achievements screen shows for a constant name: the steps the service counts (the tier's
    // required count, 1 for single ones) and the localisation key of its description, which holds "{0}" for
    // the count. Unknown names give 1 step and an empty key.
    struct Presentation {
        int32_t steps = 1;
        std::string_view descriptionKey;
    };
    static Presentation PresentationOf(std::string_view name);
};

}  // namespace wk
