#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace brindle
{
/** The top bar's button. It shows its text if it has one, else its drawable, else a built-in icon. */
class IconButton final : public juce::Button
{
public:
    enum class IconKind
    {
        none,
        gear,
        undoArrow,
        redoArrow
    };

    /** The name identifies the button and is never painted. */
    explicit IconButton (const juce::String& name);

    /** Sets the caption, which is also what a screen reader announces. */
    void setText (const juce::String& newText);

    /** Sets an icon that takes the place of the built-in one. */
    void setDrawable (std::unique_ptr<juce::Drawable> newDrawable);

    /** Chooses the built-in icon. */
    void setIconKind (IconKind newKind);

    /** Bounds the icon in pixels, instead of by its default share of the button. */
    void setIconSize (float width, float height);

    /** Whether an icon gets a round highlight under the pointer. */
    bool hoverHighlight = true;

private:
    void paintButton (juce::Graphics& g, bool highlighted, bool down) override;
    void paintText (juce::Graphics& g) const;
    void paintHoverHighlight (juce::Graphics& g, juce::Rectangle<float> area, bool down) const;
    void paintGear (juce::Graphics& g, juce::Rectangle<float> icon) const;
    void paintPlate (juce::Graphics& g, juce::Rectangle<float> plate, bool highlighted, bool down) const;
    void paintArrow (juce::Graphics& g, juce::Rectangle<float> icon) const;

    juce::Rectangle<float> getIconArea (juce::Rectangle<float> available, float defaultShare) const;
    float getOpacity() const { return isEnabled() ? 1.0f : 0.35f; }

    juce::String text;
    std::unique_ptr<juce::Drawable> drawable;
    IconKind iconKind = IconKind::none;
    bool customIconSize = false;
    float iconWidth = 0.0f, iconHeight = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (IconButton)
};
} // namespace brindle
