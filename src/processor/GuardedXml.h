#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace brindle
{
/** Reads XML that may come from anyone, giving an invalid tree for what it refuses.

    JUCE's parser trusts its input: entities can make it recurse without end or open other files, deep
    nesting overflows the stack, and some cut-off texts are read past their end or taken for complete.
    So only the tags of a well-formed document are handed on to it. Refused as well are document type
    declarations, names beyond ASCII, cut UTF-8 characters, "base64:" attributes, and nesting or
    attribute counts far beyond those of any state.
*/
juce::ValueTree readGuardedXml (const void* data, int sizeInBytes);
} // namespace brindle
