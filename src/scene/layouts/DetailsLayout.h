#pragma once

namespace engine {
class Object;
}

namespace morsel {

// The details popups of one client and of one ingredient.
engine::Object& BuildClientDetailsLayout(engine::Object& canvas);
engine::Object& BuildIngredientDetailsLayout(engine::Object& canvas);

} // namespace morsel
