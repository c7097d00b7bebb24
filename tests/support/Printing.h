#pragma once

#include <juce_graphics/juce_graphics.h>

#include <ostream>

/** How the framework's types appear in a failed expectation. */
namespace juce
{
inline void PrintTo (const String& text, std::ostream* out)
{
    *out << '"' << text.toRawUTF8() << '"';
}

inline void PrintTo (const Rectangle<int>& rectangle, std::ostream* out)
{
    *out << rectangle.toString().toRawUTF8();
}

inline void PrintTo (const Colour& colour, std::ostream* out)
{
    *out << colour.toString().toRawUTF8();
}
} // namespace juce

namespace brindle::test
{
/** A StringArray as a container that the matchers understand. */
inline std::vector<juce::String> listOf (const juce::StringArray& strings)
{
    return { strings.begin(), strings.end() };
}
} // namespace brindle::test
