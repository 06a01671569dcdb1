#pragma once

#include "engine/core/Routine.h"
#include "engine/core/Weak.h"

#include <memory>
#include <string>
#include <string_view>

namespace morsel {

class Client;

// An attack a client plays when its countdown runs out. Attack objects are built with the
// client records that list them, shared by their copies, and hold no state between runs.
class ClientEffect
{
public:
    virtual ~ClientEffect() = default;
    ClientEffect(const ClientEffect&) = delete;
    ClientEffect& operator=(const ClientEffect&) = delete;

    // The attack of that name, matched exactly, or none for an unknown name. The obstacle
    // attacks take the parameter as the obstacle they throw, and give none without one;
    // the others ignore it.
    static std::shared_ptr<ClientEffect> GetEffect(std::string_view name, std::string_view parameter);
    // The text of the sheets that describes the attack of that name.
    static std::string GetDescription(std::string_view name);

    // The attack run on the attacking client, which its turn starts and waits for. Every
    // attack begins with this one-frame pause.
    virtual engine::Routine Apply(engine::Weak<Client> client);

protected:
    ClientEffect() = default;
};

} // namespace morsel
