#pragma once

#include "processor/Parameters.h"
#include "processor/PresetNaming.h"
#include "processor/PresetStore.h"
#include "processor/PresettableProcessor.h"
#include "processor/Saturation.h"

#include <juce_dsp/juce_dsp.h>

#include <atomic>

namespace brindle
{
/** One instance of the transient shaper.

    processBlock() runs on the audio thread and everything else on the message thread, except where a
    comment says "any thread". Where locks nest, the order is: the callback lock, the parameter state's
    lock, currentPresetLock. Each group below is defined in the source file that heads it.
*/
class BrindleAudioProcessor final : public juce::AudioProcessor,
                                    public PresettableProcessor,
                                    private juce::AudioProcessorValueTreeState::Listener
{
public:
    //==============================================================================
    // BrindleAudioProcessor.cpp

    BrindleAudioProcessor();
    ~BrindleAudioProcessor() override;

    const juce::String getName() const override { return productConfig.productName; }
    double getTailLengthSeconds() const override { return 0.08; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    /** Mono or stereo, with the same layout in as out. */
    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    /** A parameter's plain value, or 0 for an unknown ID. Any thread; allocates nothing. */
    float getParameterValue (juce::StringRef id) const noexcept;

    /** Sets a parameter to the nearest legal plain value and tells the host, without a change gesture. */
    void setParameterValue (juce::StringRef id, float value);

    /** The switch and the two choices. Any thread. */
    bool isPowerOn() const noexcept;
    int getModeIndex() const noexcept;
    int getFocusIndex() const noexcept;

    //==============================================================================
    // ../Plugin.cpp

    bool hasEditor() const override { return true; }
    juce::AudioProcessorEditor* createEditor() override;

    //==============================================================================
    // SignalPath.cpp

    void prepareToPlay (double newSampleRate, int maximumBlockSize) override;
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&) override;
    using AudioProcessor::processBlock;

    /** A channel's meter position, 0 to 1 for -60 to 0 dB. Any thread. */
    float getInputLevel (int channel) const noexcept;
    float getOutputLevel (int channel) const noexcept;

    //==============================================================================
    // State.cpp

    void getStateInformation (juce::MemoryBlock& block) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    /** A snapshot of the parameters, the current preset and the remembered editor size. */
    juce::ValueTree createStateTree();

    /** Takes over a snapshot, holding the audio thread back meanwhile. The tree itself is left untouched. */
    void applyStateTree (const juce::ValueTree& tree, bool restorePresetInfo);

    /** Makes this the size at which the next editor opens. */
    void rememberWindowSize (float width, float height) noexcept;

    //==============================================================================
    // Undo.cpp

    /** Opens an undo step, unless one is open already. */
    void beginUndoTransaction (const juce::String& name);

    /** Closes the open step, and records it if the state has changed. */
    void commitUndoTransaction();

    bool canUndo() const override;
    bool canRedo() const override;
    void undo() override;
    void redo() override;

    //==============================================================================
    // CurrentPreset.cpp

    juce::String getCurrentPresetName() const override;
    juce::String getCurrentPresetDisplayName() const override;
    bool isCurrentPresetUser() const override;

    //==============================================================================
    // FactoryPresets.cpp

    juce::StringArray getFactoryPresetNames() const override;
    void loadFactoryPreset (const juce::String& name) override;

    //==============================================================================
    // UserPresets.cpp

    juce::StringArray getUserPresetNames() const override;
    bool saveUserPreset (const juce::String& name) override;
    bool loadUserPreset (const juce::String& name) override;
    bool deleteUserPreset (const juce::String& name) override;
    bool renameUserPreset (const juce::String& oldName, const juce::String& newName) override;

    //==============================================================================
    juce::AudioProcessorValueTreeState parameters;

    /** The remembered editor size, which is saved with the state. Any thread. */
    std::atomic<bool> savedWindowSizeSet { false };
    std::atomic<float> savedWindowWidth { 980.0f }, savedWindowHeight { 632.0f };

private:
    //==============================================================================
    // SignalPath.cpp

    static constexpr size_t maxChannels = 2;

    template <typename Value>
    using PerChannel = std::array<Value, maxChannels>;

    using Smoother = juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear>;

    struct EnvelopeState
    {
        float fast = 0.0f, slow = 0.0f;
    };

    struct ModeCoefficients
    {
        float fastAttack = 0.0f, fastRelease = 0.0f, slowAttack = 0.0f, slowRelease = 0.0f, gain = 1.0f;
    };

    /** The smoothed parameters at one sample. The amounts in the middle run from 0 to 1. */
    struct ShaperSettings
    {
        float attackDb, sustainDb, sensitivity, punch, clip, mix, outputGain;
    };

    struct SmootherSetting
    {
        Smoother& smoother;
        float target;
        double rampSeconds;
    };

    std::array<SmootherSetting, 8> readSmootherSettings() noexcept;
    void updateDetectorFilters();
    void updateModeTable();
    void resetDspState();
    void resetChannel (size_t channel);
    float detectorInput (float x, size_t channel, int focusIndex) noexcept;
    float softClip (float y, float clip) noexcept;
    float shapeSample (float x, size_t channel, const ShaperSettings&, int focusIndex,
                       const ModeCoefficients&) noexcept;
    void updateMeters (const PerChannel<float>& inputPeaks, const PerChannel<float>& outputPeaks, int numSamples);

    PerChannel<juce::dsp::IIR::Filter<float>> lowPassFilters, highPassFilters;
    PerChannel<EnvelopeState> envelopes;
    std::array<ModeCoefficients, 3> modeTable;
    SoftClipper clipper;
    double sampleRate = 44100.0;
    Smoother attackSmoother, sustainSmoother, sensitivitySmoother, punchSmoother, clipSmoother, mixSmoother,
        outputGainSmoother, powerSmoother;
    PerChannel<std::atomic<float>> inputMeterLevel {}, outputMeterLevel {};

    //==============================================================================
    // State.cpp

    /** Set while the plug-in itself moves the parameters to a stored state, which modifies no preset. */
    std::atomic<bool> applyingState { false };

    //==============================================================================
    // Undo.cpp

    class FullStateUndoAction;

    void discardPendingUndoSnapshot();
    void moveThroughHistory (bool (juce::UndoManager::*step)());

    juce::UndoManager undoManager;
    std::atomic<bool> undoRedoInProgress { false };
    bool undoTransactionOpen = false;
    juce::ValueTree undoSnapshot;

    //==============================================================================
    // CurrentPreset.cpp

    void setCurrentPreset (const juce::String& name, bool isUser, bool modified);
    void resetCurrentPreset();

    /** Any thread: host automation arrives on the audio thread. */
    void parameterChanged (const juce::String& id, float newValue) override;

    juce::CriticalSection currentPresetLock; ///< Guards the name and the user flag.
    juce::String currentPresetName { noPresetName };
    bool currentPresetIsUser = false;
    std::atomic<bool> currentPresetModified { false };

    //==============================================================================
    // UserPresets.cpp

    bool isCurrentUserPreset (const juce::String& name) const;

    PresetStore presetStore;

    //==============================================================================
    const ProductConfig productConfig = makeProductConfig();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BrindleAudioProcessor)
};
} // namespace brindle
