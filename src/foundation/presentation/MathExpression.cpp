/*
 * Reads a curve from JSON text into a MathExpression that starts out with its defaults. Missing
 * and null fields leave those defaults alone, while a field of the wrong type rejects the whole
 * curve. The formula is only copied as text; nothing is evaluated here.
 */
#include "foundation/presentation/MathExpression.h"

#include <nlohmann/json.hpp>

namespace morsel {
namespace {

using Json = nlohmann::json;

// Writes the field only when the key holds a value. A value that cannot convert to T throws, which
// FromJson catches.
template <typename T> void Read(const Json& object, const char* key, T& field)
{
    const auto found = object.find(key);
    if (found != object.end() && !found->is_null())
        field = found->get<T>();
}

std::vector<MathFixedValue> ReadValues(const Json& object, const char* key)
{
    std::vector<MathFixedValue> values;
    const auto found = object.find(key);
    // Anything but an array counts as no points and raises no error, unlike a scalar field of the
    // wrong type.
    if (found == object.end() || !found->is_array())
        return values;
    // Points keep the order of the array; they are neither sorted nor checked for a repeated X. An
    // entry without "X" lands at 0.
    for (const Json& entry : *found) {
        MathFixedValue value;
        Read(entry, "X", value.X);
        Read(entry, "Value", value.Value);
        values.push_back(value);
    }
    return values;
}

} // namespace

std::optional<MathExpression> MathExpression::FromJson(std::string_view json)
{
    // With exceptions turned off, malformed text yields a discarded value, which is not an object
    // and so fails the next check.
    const Json document = Json::parse(json, nullptr, false);
    if (!document.is_object())
        return std::nullopt;
    MathExpression curve;
    try {
        Read(document, "Expression", curve.Expression);
        Read(document, "RoundingStep", curve.RoundingStep);
        // The bounds are read one by one: {"min": 0} sets the minimum and leaves the maximum at
        // the largest float.
        if (const auto clamp = document.find("Clamp"); clamp != document.end() && clamp->is_object()) {
            Read(*clamp, "min", curve.Clamp.min);
            Read(*clamp, "max", curve.Clamp.max);
        }
        curve.FixedValues = ReadValues(document, "FixedValues");
        Read(document, "Precompute", curve.Precompute);
        if (const auto range = document.find("PrecomputeRange");
            range != document.end() && range->is_object()) {
            Read(*range, "min", curve.PrecomputeRange.min);
            Read(*range, "max", curve.PrecomputeRange.max);
        }
        curve.PrecomputedValues = ReadValues(document, "PrecomputedValues");
    } catch (const Json::exception&) {
        // A field of the wrong kind: not a curve.
        return std::nullopt;
    }
    return curve;
}

} // namespace morsel
