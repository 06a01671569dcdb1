/*
 * Lays out the game's groups on the scene's mixer on first use and hands back that same mixer
 * afterwards.
 */
#include "foundation/presentation/GameMixer.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"

namespace morsel {
namespace {

void AddGroup(engine::AudioMixer& mixer, const char* name, engine::AudioMixerGroup& parent)
{
    mixer.ExposeVolume(std::string("Volume") + name, mixer.AddGroup(name, &parent));
}

// Load takes the exposed name "MusicVolume" as the sign that this has run. Renaming it here alone
// would make Load build the groups again on every call.
void Build(engine::AudioMixer& mixer)
{
    // A parent group has to exist before the groups that are routed into it.
    engine::AudioMixerGroup& music = mixer.AddGroup("MusicSetting");
    mixer.ExposeVolume("MusicVolume", music);
    AddGroup(mixer, "Music", music);

    engine::AudioMixerGroup& sound = mixer.AddGroup("SoundSetting");
    mixer.ExposeVolume("EffectsVolume", sound);
    AddGroup(mixer, "Effects", sound);
    AddGroup(mixer, "Voices", sound);
}

} // namespace

engine::AudioMixer* GameMixer::Load()
{
    engine::Scene* scene = engine::Scene::Current();
    if (!scene)
        return nullptr;
    engine::AudioMixer& mixer = scene->System<engine::AudioSystem>().Mixer();
    // The mixer outlives a reload of the scene's objects: lay it out once.
    if (!mixer.GetFloat("MusicVolume"))
        Build(mixer);
    return &mixer;
}

} // namespace morsel
