/*
 * Lets a reference survive the copying of its owner: the copy holds a path of names and looks its
 * target up on first use.
 */
#include "engine/ui/ChildLink.h"

#include "engine/core/Object.h"

namespace engine {

ChildLink::ChildLink(const ChildLink& original, const Object& originalOwner)
{
    const Object* target = original.Get(originalOwner);
    if (!target)
        return;
    if (target == &originalOwner) {
        m_isOwner = true;
        return;
    }
    if (!target->IsChildOf(originalOwner)) {
        m_target = const_cast<Object*>(target); // outside the copied subtree: shared
        return;
    }
    // Built from the target upwards: Icon first, then Panel/Icon, with the owner's own name left
    // out.
    for (const Object* object = target; object != &originalOwner; object = object->Parent())
        m_path = m_path.empty() ? object->Name() : object->Name() + "/" + m_path;
}

void ChildLink::Set(Object* target)
{
    m_target = target;
    m_path.clear();
    m_isOwner = false;
}

Object* ChildLink::Get(const Object& owner) const
{
    if (m_isOwner)
        return const_cast<Object*>(&owner);
    // The result is kept, so the search is repeated only while there is no live target.
    if (!m_target && !m_path.empty())
        m_target = owner.Find(m_path);
    return m_target.Get();
}

} // namespace engine
