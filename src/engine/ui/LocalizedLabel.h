#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <string>

namespace engine {

// Shows the text of a key in its object's label, and shows it anew whenever the
// language changes.
class LocalizedLabel : public Component
{
public:
    LocalizedLabel() = default;
    explicit LocalizedLabel(std::string key) : m_key(std::move(key)) {}
    LocalizedLabel(const LocalizedLabel& other) : Component(other), m_key(other.m_key) {}

    const std::string& Key() const { return m_key; }
    void SetKey(std::string key);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    std::string m_key;
    Subscription m_languageChanged;
};

} // namespace engine
