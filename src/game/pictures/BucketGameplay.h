#pragma once

#include "core/save/SaveDataManager.h"

/// The game's own saved values. The texts are in players' saves and must never change.
struct BucketGameplay final : BucketBase {
    static constexpr std::string_view BUCKET_KEY = "BUCKET_GAMEPLAY";

    /// The player's skill, from 0 to 1, as the choice of opponents sees it.
    static constexpr std::string_view PLAYER_LEVEL = "player_level";
    static constexpr std::string_view XP_LEVEL = "level";
    static constexpr std::string_view CURRENT_XP = "current_xp";
    static constexpr std::string_view LAST_WORDS = "last_words";
    static constexpr std::string_view CURRENT_PICTURE = "current_picture";
    static constexpr std::string_view FORCE_NEXT_WORD = "force_next_word";
    static constexpr std::string_view LAST_DRAWING_FILENAME = "last_drawing_filename";
    static constexpr std::string_view COMPLETE_FIRST_GAME = "completed_first_game";
    /// Followed by a picture id.
    static constexpr std::string_view COMPLETED_WORD = "completed_word";
    static constexpr std::string_view DYNAMIC_DIFFICULTY = "dynamic_difficulty";
    static constexpr std::string_view UNLOCKED_WORDS_LIST = "unlocked_words_list";
    /// Both are followed by a finishing place.
    static constexpr std::string_view CURRENT_EMOJI = "current_emoji";
    static constexpr std::string_view CURRENT_EMOJI_AI = "current_emoji_ai";
    static constexpr std::string_view LOCKED_WORDS_LIST = "locked_words_list";
    static constexpr std::string_view LAST_GAME_POSITION = "last_game_position";
    /// A completed level whose pictures have not been granted yet.
    static constexpr std::string_view PENDING_LEVEL = "pending_level";

    BucketGameplay()
        : BucketBase(BUCKET_KEY, {PLAYER_LEVEL, XP_LEVEL, CURRENT_XP, LAST_WORDS, CURRENT_PICTURE, FORCE_NEXT_WORD,
                                  LAST_DRAWING_FILENAME, COMPLETE_FIRST_GAME, COMPLETED_WORD, DYNAMIC_DIFFICULTY,
                                  UNLOCKED_WORDS_LIST, CURRENT_EMOJI, CURRENT_EMOJI_AI, LOCKED_WORDS_LIST,
                                  LAST_GAME_POSITION, PENDING_LEVEL}) {}
};

/// Adds the game's bucket to the save data.
class ProjectSaveDataInterface final : public SaveDataInterface {
public:
    void CreateProjectBuckets(BucketList& bucketsToAdd) override {
        bucketsToAdd.push_back(std::make_unique<BucketGameplay>());
    }
};
