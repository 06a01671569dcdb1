#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace morsel {

// Opens the link under a click on the rich text of its object: a web page or a mail link.
class LinkClicker : public engine::Component, public engine::PointerClickHandler
{
public:
    void OnPointerClick(engine::PointerEventData& data) override;
};

} // namespace morsel
