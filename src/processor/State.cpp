#include "processor/BrindleAudioProcessor.h"

#include "processor/GuardedXml.h"
#include "processor/StateFormat.h"

namespace brindle
{
namespace
{
/** Reads what copyXmlToBinary() writes: a magic number, the length of the text, and the text. */
juce::ValueTree readStateBlock (const void* data, int sizeInBytes)
{
    constexpr juce::uint32 magicNumber = 0x21324356; // "VC2!"
    constexpr int headerSize = 8;

    if (data == nullptr || sizeInBytes <= headerSize)
        return {};

    juce::MemoryInputStream block (data, (size_t) sizeInBytes, false);
    const auto magic = (juce::uint32) block.readInt();
    const auto length = block.readInt();

    if (magic != magicNumber || length <= 0)
        return {};

    // A copy, because the host's memory need not be aligned for any kind of text.
    juce::MemoryBlock text;
    block.readIntoMemoryBlock (text, length);

    const auto xml = parseGuardedXml (text, CharacterData::drop);
    return xml != nullptr ? juce::ValueTree::fromXml (*xml) : juce::ValueTree();
}

/** Returns whether the block can be read again. */
bool writeStateBlock (const juce::ValueTree& state, juce::MemoryBlock& block)
{
    juce::AudioProcessor::copyXmlToBinary (*state.createXml(), block);
    return readStateBlock (block.getData(), (int) block.getSize()).isValid();
}

/** Only what the plug-in itself reads of a state, which is always small. */
juce::ValueTree makeBareCopy (const juce::ValueTree& state, const BrindleAudioProcessor& processor)
{
    constexpr int maxTextLength = 1024;

    juce::ValueTree copy (StateFormat::rootType);

    for (const auto* property : StateFormat::ownProperties)
        if (state.hasProperty (property))
            copy.setProperty (property, state[property].toString().substring (0, maxTextLength), nullptr);

    for (const auto* id : ParameterIds::all)
        copy.appendChild (
            { "PARAM", { { "id", id }, { StateFormat::parameterValue, processor.getParameterValue (id) } } }, nullptr);

    return copy;
}

/** JUCE gathers the digits of an exponent in an int, without looking for overflow. */
bool hasOverlongExponent (const juce::var& number)
{
    constexpr int maxDigits = 8;

    const auto exponent = number.toString().fromFirstOccurrenceOf ("e", false, true).trimCharactersAtStart ("+-0");
    return exponent.initialSectionContainingOnly ("0123456789").length() > maxDigits;
}

void removeUnlessFinite (juce::ValueTree tree, const juce::Identifier& property)
{
    if (hasOverlongExponent (tree[property]) || ! std::isfinite ((float) tree[property]))
        tree.removeProperty (property, nullptr);
}

/** A deep copy under our own root type, without the numbers that are not finite. */
juce::ValueTree makeSoundCopy (const juce::ValueTree& tree)
{
    juce::ValueTree copy (StateFormat::rootType);
    copy.copyPropertiesAndChildrenFrom (tree, nullptr);

    removeUnlessFinite (copy, StateFormat::windowWidth);
    removeUnlessFinite (copy, StateFormat::windowHeight);

    for (const auto& parameter : copy)
        removeUnlessFinite (parameter, StateFormat::parameterValue);

    return copy;
}
} // namespace

juce::ValueTree BrindleAudioProcessor::createStateTree()
{
    auto tree = parameters.copyState();

    {
        const juce::ScopedLock lock (currentPresetLock);
        tree.setProperty (StateFormat::presetName, currentPresetName, nullptr);
        tree.setProperty (StateFormat::presetIsUser, currentPresetIsUser, nullptr);
    }

    tree.setProperty (StateFormat::presetModified, currentPresetModified.load(), nullptr);
    tree.setProperty (StateFormat::windowWidth, (double) savedWindowWidth, nullptr);
    tree.setProperty (StateFormat::windowHeight, (double) savedWindowHeight, nullptr);
    tree.setProperty (StateFormat::windowSizeSet, savedWindowSizeSet.load(), nullptr);
    return tree;
}

void BrindleAudioProcessor::applyStateTree (const juce::ValueTree& tree, bool restorePresetInfo)
{
    if (! tree.isValid())
        return;

    // The parameter state adopts the tree it is given, so without the copy later edits would rewrite an undo step.
    const auto state = makeSoundCopy (tree);

    const auto presetName = state.getProperty (StateFormat::presetName, noPresetName).toString();
    const bool presetIsUser = state.getProperty (StateFormat::presetIsUser, false);
    const bool presetModified = state.getProperty (StateFormat::presetModified, false);
    const float width = state.getProperty (StateFormat::windowWidth, savedWindowWidth.load());
    const float height = state.getProperty (StateFormat::windowHeight, savedWindowHeight.load());
    const bool sizeSet = state.getProperty (StateFormat::windowSizeSet, savedWindowSizeSet.load());

    const juce::ScopedLock lock (getCallbackLock());

    applyingState = true;
    parameters.replaceState (state);
    applyingState = false;

    if (restorePresetInfo)
        setCurrentPreset (presetName, presetIsUser, presetModified);

    if (sizeSet)
        rememberWindowSize (width, height);
    else
        savedWindowSizeSet = false;
}

void BrindleAudioProcessor::rememberWindowSize (float width, float height) noexcept
{
    // The flag goes last: whoever sees it set also sees a size.
    savedWindowWidth = width;
    savedWindowHeight = height;
    savedWindowSizeSet = true;
}

void BrindleAudioProcessor::getStateInformation (juce::MemoryBlock& block)
{
    // Foreign content that only just got in can outgrow the limit as it is written. The settings must not go with it.
    if (const auto state = createStateTree(); ! writeStateBlock (state, block))
        writeStateBlock (makeBareCopy (state, *this), block);
}

void BrindleAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    const auto tree = readStateBlock (data, sizeInBytes);

    if (! tree.isValid())
        return;

    applyStateTree (tree, true);
    discardPendingUndoSnapshot();
    undoManager.clearUndoHistory();
}
} // namespace brindle
