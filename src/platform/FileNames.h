#pragma once

#include <juce_core/juce_core.h>

namespace brindle::platform
{
/** Looks a name up as Windows does, ignoring case, and gives its index or -1.
    Other systems can hold names that differ in case alone; among those the exact one wins.
*/
inline int indexOfFileName (const juce::StringArray& names, const juce::String& name)
{
    const auto exact = names.indexOf (name);
    return exact >= 0 ? exact : names.indexOf (name, true);
}
} // namespace brindle::platform
