#include "engine/text/FontLibrary.h"

namespace engine {

FontLibrary::FontLibrary(Scene& /*scene*/) {}

std::shared_ptr<Font> FontLibrary::Get(const std::string& name)
{
    auto found = m_fonts.find(name);
    if (found == m_fonts.end())
        // A font that fails stays null, so it is reported once.
        found = m_fonts.emplace(name, Font::Load(m_folder + "/Fonts/" + name + ".ttf")).first;
    return found->second;
}

} // namespace engine
