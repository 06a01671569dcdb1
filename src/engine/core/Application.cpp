/*
 * Gives game code the current scene's settings and quit request; with no scene, settings go to a
 * static spare and Quit does nothing.
 */
#include "engine/core/Application.h"

#include "engine/core/Scene.h"

namespace engine {

ApplicationSettings& Application::Settings()
{
    static ApplicationSettings detached;
    Scene* scene = Scene::Current();
    return scene ? scene->Settings() : detached;
}

void Application::Quit(int exitStatus)
{
    if (Scene* scene = Scene::Current())
        scene->RequestQuit(exitStatus);
}

} // namespace engine
