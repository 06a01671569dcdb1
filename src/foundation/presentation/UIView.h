#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

#include <any>
#include <string>

namespace engine {
class Animator;
class CanvasGroup;
} // namespace engine

namespace morsel {

// Base of every screen and popup: a component on the root object of the screen, which needs a
// CanvasGroup and may have an Animator with the states "Appear" and "Disappear" (otherwise it
// fades). A view opens with one untyped parameter, appears, is shown, disappears and hides
// again; its transitions run on real time, so they play while the game's time scale is 0.
//
// Screens look up their children in Initialize and override Open, Close, OpenComplete and
// CloseComplete, running the base operation from their override.
class UIView : public engine::Component
{
public:
    UIView() = default;
    UIView(const UIView& other);

    // Raised when the appear transition has ended, and when the disappear transition has.
    engine::Event<>& OnViewOpened() { return m_viewOpened; }
    engine::Event<>& OnViewClosed() { return m_viewClosed; }

    const std::string& Id() const { return m_viewId; }
    // From Open until the disappear transition has ended.
    bool IsOpened() const { return m_opened; }

    // Authored on the scene.
    void SetViewId(std::string id) { m_viewId = std::move(id); }
    float FadingTime() const { return m_fadingTime; }
    void SetFadingTime(float seconds) { m_fadingTime = seconds; }
    void SetTimeBeforeAppearance(float seconds) { m_timeBeforeAppearance = seconds; }
    void SetTimeAfterDisappearance(float seconds) { m_timeAfterDisappearance = seconds; }
    // The sound ids played through the sound manager when the view opens and when it starts
    // closing; "none" is silence.
    const std::string& OpeningSound() const { return m_openingSound; }
    void SetOpeningSound(std::string sound) { m_openingSound = std::move(sound); }
    const std::string& ClosingSound() const { return m_closingSound; }
    void SetClosingSound(std::string sound) { m_closingSound = std::move(sound); }

    // Creation: the rectangle goes to its anchors, the parts are found, then Initialize;
    // the view ends hidden and inactive.
    void OnCreate() final;

    virtual void Initialize() {}
    // Shows the view with a parameter that it keeps until the next Open. Catalog records go
    // by pointer (a const LevelData*), since the catalog owns them; a record made at run time,
    // such as the tutorial level, by shared pointer (a std::shared_ptr<const LevelData>);
    // other values go by value.
    virtual void Open(std::any parameters);
    // Starts the disappear transition; the view stays opened, swallowing touches, until it ends.
    virtual void Close();
    virtual void OpenComplete();
    virtual void CloseComplete();
    // Interactable or not; without an animator, also fully shown or hidden.
    virtual void Enable(bool enable);
    // The transition routine.
    virtual engine::Routine Appear(bool appear);

protected:
    const std::any& Parameters() const { return m_parameters; }
    engine::CanvasGroup& Group() const { return *m_group; }

private:
    engine::Routine Fade(bool appear);
    engine::Routine Animate(bool appear);

    engine::Event<> m_viewOpened;
    engine::Event<> m_viewClosed;
    std::string m_viewId;
    float m_fadingTime = 0.5f;
    float m_timeBeforeAppearance = 0;
    float m_timeAfterDisappearance = 0;
    std::string m_openingSound = "sfx_panel";
    std::string m_closingSound = "sfx_panel";
    std::any m_parameters;
    engine::CanvasGroup* m_group = nullptr;
    engine::Animator* m_animator = nullptr;
    bool m_opened = false;
};

} // namespace morsel
