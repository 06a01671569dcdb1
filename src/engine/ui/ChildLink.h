#pragma once

#include "engine/core/Weak.h"

#include <string>

namespace engine {

class Object;

// A component's reference to an object inside its own object's subtree. A copy made
// with the component's object points to the matching object of the copied subtree.
class ChildLink
{
public:
    ChildLink() = default;
    // What a copy of `original`, held by a component of `originalOwner`, should use.
    ChildLink(const ChildLink& original, const Object& originalOwner);

    void Set(Object* target);
    // The target, found again below `owner` in a copy.
    Object* Get(const Object& owner) const;

private:
    mutable Weak<Object> m_target;
    std::string m_path; // below the owner, for a copy that has not looked it up yet
    bool m_isOwner = false;
};

} // namespace engine
