#include "processor/GuardedXml.h"

#include "platform/WholeFile.h"
#include "processor/StateFormat.h"

#include <bit>
#include <charconv>
#include <set>
#include <string_view>
#include <utility>

namespace brindle
{
namespace
{
using Text = std::string_view;

// The shortest document. This keeps out a lone UTF-8 byte-order mark, past whose end JUCE would read.
constexpr size_t minDocumentSize = Text ("<a/>").size();

// A state is about a kilobyte. The first limit keeps some other, huge file from being pulled into memory.
// The second is on what JUCE gets to see, as it takes quadratic time over distinct names and over references.
constexpr size_t maxDocumentSize = 16 * 1024 * 1024;
constexpr size_t maxFilteredSize = 64 * 1024;

constexpr int maxDepth = 64;

// JUCE takes quadratic time over an element's attributes.
constexpr size_t maxForeignAttributes = 256;

constexpr Text cdataOpening = "<![CDATA[";
constexpr Text whiteSpace = " \t\r\n";
constexpr Text nameCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_:0123456789-.";
constexpr Text nameStartCharacters = nameCharacters.substr (0, nameCharacters.find ('0'));

/** JUCE takes any bytes for the rest of a UTF-8 character, so a cut one would hide a quote from it, but not from us. */
bool hasOnlyWholeCharacters (Text text)
{
    int bytesOwed = 0;

    for (const auto byte : text)
    {
        const auto leadingOnes = std::countl_one ((unsigned char) byte);
        const auto isContinuation = leadingOnes == 1;

        if (isContinuation != (bytesOwed > 0))
            return false;

        bytesOwed = isContinuation ? bytesOwed - 1 : std::max (leadingOnes - 1, 0);
    }

    return bytesOwed == 0;
}

bool isCharacterCode (Text digits, int base)
{
    constexpr size_t maxDigits = 8;
    constexpr juce::uint32 lastCodePoint = 0x10ffff;

    juce::uint32 code = 0;
    const auto* end = digits.data() + digits.size();

    return digits.size() <= maxDigits && std::from_chars (digits.data(), end, code, base).ptr == end && code > 0
           && code <= lastCodePoint;
}

/** Whether the text between "&" and ";" stands for one character. */
bool isPlainReference (Text name)
{
    if (name.starts_with ("#x"))
        return isCharacterCode (name.substr (2), 16);

    if (name.starts_with ("#"))
        return isCharacterCode (name.substr (1), 10);

    return name == "amp" || name == "lt" || name == "gt" || name == "quot" || name == "apos";
}

bool hasOnlyPlainReferences (Text value)
{
    for (auto start = value.find ('&'); start != Text::npos; start = value.find ('&', start + 1))
    {
        const auto end = value.find (';', start);

        if (end == Text::npos || ! isPlainReference (value.substr (start + 1, end - start - 1)))
            return false;
    }

    return true;
}

/** Walks through a document and copies its tags, leaving out the header and comments. */
class TagFilter
{
public:
    TagFilter (Text document, CharacterData characterData)
        : rest (document),
          keepsCharacterData (characterData == CharacterData::keep)
    {
    }

    /** The root element's tags, or nothing if the document is refused. */
    std::optional<std::string> run()
    {
        do
            skipWhiteSpace();
        while (skipAside());

        return copyElement (1) ? std::optional (std::move (tags)) : std::nullopt;
    }

private:
    bool copyElement (int depth)
    {
        const auto start = rest;

        if (depth > maxDepth || ! skip ("<"))
            return false;

        const auto name = takeName();

        if (name.empty() || ! skipAttributes())
            return false;

        const auto isEmptyElement = skip ("/>");

        if (! isEmptyElement && ! skip (">"))
            return false;

        return copyFrom (start) && (isEmptyElement || copyContent (name, depth));
    }

    bool copyContent (Text name, int depth)
    {
        while (! skip ("</"))
            if (! copyChild (depth + 1))
                return false;

        const auto closingName = takeName();
        skipWhiteSpace();
        return closingName == name && skip (">") && copy ("</") && copy (name) && copy (">");
    }

    bool copyChild (int depth)
    {
        const auto start = rest;

        if (const auto text = take (rest.find ('<')); ! text.empty())
            return ! keepsCharacterData || (hasOnlyPlainReferences (text) && copy (text));

        if (skipAside())
            return ! keepsCharacterData || ! start.starts_with (cdataOpening) || copyFrom (start);

        return copyElement (depth);
    }

    /** Copies all that has been taken since the rest was at the start. */
    bool copyFrom (Text start) { return copy (start.substr (0, start.size() - rest.size())); }

    /** Each piece is checked alone, or cut characters either side of what is left out could join into a new one. */
    bool copy (Text text)
    {
        tags += text;
        return tags.size() <= maxFilteredSize && hasOnlyWholeCharacters (text);
    }

    bool skipAttributes()
    {
        std::set<Text> names;
        size_t numForeign = 0;

        for (;;)
        {
            skipWhiteSpace();
            const auto name = takeName();

            if (name.empty())
                return true;

            // Our own are not counted, so that what was accepted once is still accepted after we have saved it.
            if (std::ranges::count (StateFormat::ownProperties, name) == 0)
                ++numForeign;

            if (numForeign > maxForeignAttributes || name.starts_with ("base64:") || ! names.insert (name).second
                || ! skipAttributeValue())
                return false;
        }
    }

    bool skipAttributeValue()
    {
        skipWhiteSpace();

        if (! skip ("="))
            return false;

        skipWhiteSpace();
        const auto quote = take (1);

        return (quote == "\"" || quote == "'") && hasOnlyPlainReferences (take (rest.find (quote))) && skip (quote);
    }

    /** Skips a comment, processing instruction or CDATA section. One left open takes the rest of the text. */
    bool skipAside()
    {
        constexpr std::pair<Text, Text> brackets[] { { "<!--", "-->" }, { "<?", "?>" }, { cdataOpening, "]]>" } };

        for (const auto& [opening, closing] : brackets)
        {
            if (skip (opening))
            {
                take (rest.find (closing));
                return skip (closing);
            }
        }

        return false;
    }

    Text takeName()
    {
        const auto canStartName = ! rest.empty() && nameStartCharacters.find (rest.front()) != Text::npos;
        return take (canStartName ? rest.find_first_not_of (nameCharacters) : 0);
    }

    void skipWhiteSpace() { take (rest.find_first_not_of (whiteSpace)); }

    bool skip (Text expected) { return rest.starts_with (expected) && ! take (expected.size()).empty(); }

    Text take (size_t maxLength)
    {
        const auto taken = rest.substr (0, maxLength);
        rest.remove_prefix (taken.size());
        return taken;
    }

    Text rest;
    const bool keepsCharacterData;
    std::string tags;
};
} // namespace

std::unique_ptr<juce::XmlElement> parseGuardedXml (const juce::MemoryBlock& data, CharacterData characterData)
{
    if (data.getSize() < minDocumentSize || data.getSize() > maxDocumentSize)
        return nullptr;

    const auto document = juce::String::createStringFromData (data.getData(), (int) data.getSize());
    const auto tags = TagFilter (document.toRawUTF8(), characterData).run();

    return tags.has_value() ? juce::parseXML (juce::String (juce::CharPointer_UTF8 (tags->c_str()))) : nullptr;
}

std::unique_ptr<juce::XmlElement> loadGuardedXml (const juce::File& file, CharacterData characterData)
{
    const auto size = file.getSize();
    juce::MemoryBlock data;

    if (size <= 0 || std::cmp_greater (size, maxDocumentSize) || ! file.loadFileAsData (data))
        return nullptr;

    return parseGuardedXml (data, characterData);
}

bool saveGuardedXml (const juce::File& file, const juce::XmlElement& xml, CharacterData characterData)
{
    juce::MemoryOutputStream text;
    xml.writeTo (text);
    const auto data = text.getMemoryBlock();

    return parseGuardedXml (data, characterData) != nullptr && file.getParentDirectory().createDirectory().wasOk()
           && platform::writeWholeFile (file, data);
}
} // namespace brindle
