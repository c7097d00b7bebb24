#pragma once

#include <juce_core/juce_core.h>

namespace brindle
{
/** What becomes of the text between tags. A ValueTree cannot hold it. */
enum class CharacterData
{
    drop,
    keep
};

/** Reads XML that may come from anyone, in linear time, giving null for what it refuses.

    JUCE's parser trusts its input: entities can make it recurse without end or open other files, deep
    nesting overflows the stack, and some cut-off texts are read past their end or taken for complete.
    So only the elements of a well-formed document are handed on to it. Refused as well are document type
    declarations, names beyond ASCII, cut UTF-8 characters, "base64:" attributes, and sizes, nesting or
    attribute counts far beyond those of any state.
*/
std::unique_ptr<juce::XmlElement> parseGuardedXml (const juce::MemoryBlock& data, CharacterData characterData);

/** The same for a file. */
std::unique_ptr<juce::XmlElement> loadGuardedXml (const juce::File& file, CharacterData characterData);

/** Writes a file that loadGuardedXml() accepts, and its folder. Otherwise returns false and leaves it as it was. */
[[nodiscard]] bool saveGuardedXml (const juce::File& file, const juce::XmlElement& xml, CharacterData characterData);
} // namespace brindle
