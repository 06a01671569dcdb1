/*
 * Expands two compact tables, one for music and one for effects, into the full list of sound
 * assets. The table a sound stands in decides its folder, its group and whether it loops, so
 * moving a row from one table to the other changes all three.
 */
#include "scene/Sounds.h"

#include "engine/audio/AudioClip.h"

#include <string>

namespace morsel {
namespace {

// One row of either table. The id is both the name of the asset and the name of its clip, so
// renaming one means renaming the file: "bgm_home" loads "Music/bgm_home".
struct Sound
{
    const char* id;
    float volume;
    int copies;
};

// Music sits under the effects; the music's second source lets a tune fade back in
// while it is still fading out.
constexpr Sound kMusic[] = {
    {"bgm_home", 0.7f, 2},
    {"bgm_game", 0.7f, 2},
    {"bgm_game_warning", 0.7f, 2},
    {"bgm_boss", 0.7f, 2},
};

// The last number limits how far an effect may overlap itself: sfx_hit can sound four times at
// once, while sfx_win has a single source.
constexpr Sound kEffects[] = {
    {"sfx_panel", 0.8f, 3},     {"sfx_button", 0.9f, 3}, {"sfx_hit", 1, 4},     {"sfx_attack", 1, 3},
    {"sfx_satisfaction", 1, 3}, {"sfx_drop", 0.9f, 4},   {"sfx_destroy", 1, 4}, {"sfx_shield", 1, 3},
    {"sfx_obstacle", 1, 4},     {"sfx_shuffle", 1, 2},   {"sfx_bin", 1, 1},     {"sfx_ingredient", 0.9f, 4},
    {"sfx_boss", 1, 1},         {"sfx_win", 1, 1},       {"sfx_lose", 1, 1},    {"sfx_stamp", 1, 2},
    {"sfx_notification", 1, 1}, {"sfx_reward", 1, 2},    {"sfx_type", 0.6f, 1},
};

} // namespace

std::vector<SoundAsset> SoundList()
{
    std::vector<SoundAsset> sounds;
    for (const Sound& music : kMusic)
        sounds.push_back({.id = music.id,
                          .clip = engine::AudioClip::Load(std::string("Music/") + music.id),
                          .volume = music.volume,
                          .maxSources = music.copies,
                          .loop = true,
                          .soundGroup = "Music"});
    for (const Sound& effect : kEffects)
        sounds.push_back({.id = effect.id,
                          .clip = engine::AudioClip::Load(std::string("Sounds/") + effect.id),
                          .volume = effect.volume,
                          .maxSources = effect.copies,
                          .loop = false,
                          .soundGroup = "Effects"});
    return sounds;
}

} // namespace morsel
