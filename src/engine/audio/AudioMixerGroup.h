#pragma once

#include "engine/core/Weak.h"

#include <optional>
#include <string>

namespace engine {

// A bus of the mixer: the sources sent to it, and the groups under it, share its
// volume. Volumes are in decibels; -80 dB or lower is silence.
class AudioMixerGroup final : public Tracked
{
public:
    static constexpr float kSilenceDb = -80;

    AudioMixerGroup(std::string name, AudioMixerGroup* parent) : m_name(std::move(name)), m_parent(parent) {}

    const std::string& Name() const { return m_name; }
    AudioMixerGroup* Parent() const { return m_parent; }
    // Names from the top group down, separated by '/'.
    std::string Path() const;

    // The volume the group was made with.
    float AuthoredVolumeDb() const { return m_authoredDb; }
    void SetAuthoredVolumeDb(float db) { m_authoredDb = db; }
    // An exposed parameter's value replaces the authored volume until cleared.
    float VolumeDb() const { return m_overrideDb.value_or(m_authoredDb); }
    void SetOverrideDb(std::optional<float> db) { m_overrideDb = db; }
    bool HasOverride() const { return m_overrideDb.has_value(); }

    // The linear gain of this group and every group above it.
    float Gain() const;
    static float DecibelsToGain(float db);

private:
    std::string m_name;
    AudioMixerGroup* m_parent;
    float m_authoredDb = 0;
    std::optional<float> m_overrideDb;
};

} // namespace engine
