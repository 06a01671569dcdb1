#include "foundation/content/Localize.h"

#include "engine/text/Localization.h"

#include <cstdlib>
#include <fmt/format.h>

namespace morsel {
namespace {

engine::TextArgument ToEngine(const TextArgument& argument)
{
    if (const auto* text = std::get_if<std::string>(&argument))
        return *text;
    // Through its shortest decimal form, so that 0.7f shows as 0.7 and not as the double nearest it.
    const std::string shortest = fmt::format("{}", std::get<float>(argument));
    return std::strtod(shortest.c_str(), nullptr);
}

} // namespace

std::string Localize(const LocalizedText& text)
{
    const auto& texts = engine::Localization::Current();
    if (text.arguments.empty())
        return texts.Get(text.key);
    std::vector<engine::TextArgument> arguments;
    arguments.reserve(text.arguments.size());
    for (const auto& argument : text.arguments)
        arguments.push_back(ToEngine(argument));
    return engine::FormatText(texts.Get(text.key), arguments);
}

} // namespace morsel
