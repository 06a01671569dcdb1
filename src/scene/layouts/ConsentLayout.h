#pragma once

namespace engine {
class Object;
}

namespace morsel {

// The consent popup: a question with two answers.
engine::Object& BuildConsentLayout(engine::Object& canvas);

} // namespace morsel
