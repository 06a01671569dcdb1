#pragma once

namespace engine {
class Object;
}

namespace morsel {

// The missions popup, and the banner of a mission just completed.
engine::Object& BuildMissionsLayout(engine::Object& canvas);
engine::Object& BuildMissionNotificationLayout(engine::Object& canvas);

} // namespace morsel
