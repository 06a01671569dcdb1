/*
 * Finds a button once, at binding time, and hands the subscription to its clicks over to the
 * caller.
 */
#include "screens/widgets/ButtonBinding.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace morsel {

engine::Subscription BindButton(engine::Object& root, std::string_view path, std::function<void()> action)
{
    engine::Object& object = path.empty() ? root : root.Get(path);
    return object.Require<engine::Button>().OnClick.Subscribe(std::move(action));
}

} // namespace morsel
