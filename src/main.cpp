#include "engine/core/Log.h"

int main()
{
    engine::Log::Info("Morsel");
    return 0;
}
