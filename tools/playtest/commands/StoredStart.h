#pragma once

#include "commands/Commands.h"
#include "driver/Session.h"
#include "engine/platform/WallClock.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace playtest {

// A start of the game on the store's file, as a player's next launch: the wall clock goes on
// from `now` when given, or a first start begins on the session's own day. Null, with the
// failure told, when the store does not open or the game does not boot.
std::unique_ptr<Session> StartOnStore(const Common& common, const std::filesystem::path& store,
                                      std::optional<engine::LocalTime> now, std::string& failure);

// A player's quit: the host commits what was saved and the game is gone. Gives the time it
// happened.
engine::LocalTime Quit(std::unique_ptr<Session>& session);

} // namespace playtest
