/*
 * Divides the window among the panels, knobs, buttons and meters whenever its size changes.
 * resized() cuts strips off one shrinking rectangle, stores the resulting areas as members, and
 * hands three of them to helpers that place the controls inside. Painting later reads the same
 * stored areas, so captions and panels follow the controls. Positions are fractions of the window,
 * and scaled() gives line widths and text sizes that follow its shorter side.
 */
#include "editor/BrindleGUI.h"

#include "drawing/Drawing.h"

namespace brindle
{
namespace
{
constexpr size_t numLeftKnobs = 3;

/** A knob sits a little below the middle of its cell, clear of the caption. Both figures are of the cell's height. */
juce::Rectangle<int> knobBoundsIn (juce::Rectangle<float> cell, float size, float drop)
{
    // The side depends on height alone. A cell 100 high with size 0.7 and drop 0.05 gives a
    // 70-pixel square from 20 to 90.
    const auto side = size * cell.getHeight();
    return nearestPixels (cell.withSizeKeepingCentre (side, side).translated (0.0f, drop * cell.getHeight()));
}
} // namespace

float BrindleGUI::scaled (float fraction) const
{
    // The floor of one pixel keeps thin lines visible: 0.0014 of a 500-pixel side would be 0.7.
    return std::max (1.0f, fraction * (float) std::min (getWidth(), getHeight()));
}

void BrindleGUI::resized()
{
    const auto bounds = getLocalBounds().toFloat();
    const auto gap = 0.009f * bounds.getHeight();
    auto rest = reducedByFraction (bounds, 0.03f, 0.035f);

    headerArea = rest.removeFromTop (0.1f * rest.getHeight());

    // Each fraction applies to what the earlier cuts have left, so changing the order of these
    // steps changes the sizes.
    rightPanelArea = rest.removeFromRight (0.205f * rest.getWidth());
    rest.removeFromRight (gap);

    leftColumnArea = rest.removeFromLeft (0.18f * rest.getWidth());
    rest.removeFromLeft (gap);

    // The knob row and the display each give up half a gap, which leaves one whole gap between
    // them.
    knobRowArea = rest.removeFromBottom (0.245f * rest.getHeight()).withTrimmedTop (gap / 2.0f);
    displayPanelArea = rest.withTrimmedBottom (gap / 2.0f);
    displayArea = reducedByFraction (displayPanelArea, 0.033f, 0.044f);

    layoutLeftColumn();
    layoutKnobRow();
    layoutRightPanel();

    const auto powerSide = 0.04f * bounds.getWidth();
    powerButton.setBounds (nearestPixels (Area (powerSide, powerSide) + bounds.getRelativePoint (0.855f, 0.035f)));

    // The labels are placed from the knobs' bounds, so this must come after the knobs are laid
    // out.
    for (const auto& control : knobControls())
        placeValueLabel (control.label, control.knob.getBounds().toFloat());
}

void BrindleGUI::layoutLeftColumn()
{
    auto column = reducedByFraction (leftColumnArea, 0.12f, 0.03f);
    // Taken before the loop, because removeFromTop() shrinks the column with each row.
    const auto rowHeight = column.getHeight() / numLeftKnobs;

    for (size_t i = 0; i < numLeftKnobs; ++i)
    {
        knobAreas[i] = reducedByFraction (column.removeFromTop (rowHeight), 0.0f, i == 0 ? 0.03f : 0.04f);
        knobControls()[i].knob.setBounds (knobBoundsIn (knobAreas[i], 0.7f, 0.05f));
    }
}

void BrindleGUI::layoutKnobRow()
{
    auto row = reducedByFraction (knobRowArea, 0.08f, 0.01f);
    const auto cellWidth = row.getWidth() / (numKnobs - numLeftKnobs);

    // The index carries on from the left column, as knobAreas and knobControls() share one
    // numbering.
    for (auto i = numLeftKnobs; i < numKnobs; ++i)
    {
        knobAreas[i] = reducedByFraction (row.removeFromLeft (cellWidth), 0.1f, 0.0f);
        knobControls()[i].knob.setBounds (knobBoundsIn (knobAreas[i], 0.74f, 0.02f));
    }
}

void BrindleGUI::layoutRightPanel()
{
    auto rest = reducedByFraction (rightPanelArea, 0.1f, 0.06f);
    // Both sizes are fixed before any cut, so the two button columns match. Together with their
    // gaps they use 58% of the height, and the meters get the remaining 42%.
    const auto columnHeight = 0.245f * rest.getHeight();
    const auto gap = 0.045f * rest.getHeight();

    layoutButtonColumn (rest.removeFromTop (columnHeight), focusTitleArea, { &highButton, &fullButton, &lowButton });
    rest.removeFromTop (gap);

    layoutButtonColumn (rest.removeFromTop (columnHeight), modeTitleArea, modeButtons());
    rest.removeFromTop (gap);

    const auto meterWidth = 0.44f * rest.getWidth();
    inMeterArea = rest.removeFromLeft (meterWidth);
    outMeterArea = rest.removeFromRight (meterWidth);
}

void BrindleGUI::layoutButtonColumn (Area column, Area& titleArea, const ChoiceButtons& topToBottom)
{
    // The title takes 16% of the height and each button 6 + 22 = 28%, so three buttons fill the
    // column exactly and a fourth would have no height left.
    const auto height = column.getHeight();
    titleArea = column.removeFromTop (0.16f * height);

    for (auto* button : topToBottom)
    {
        column.removeFromTop (0.06f * height);
        button->setBounds (nearestPixels (reducedByFraction (column.removeFromTop (0.22f * height), 0.02f, 0.0f)));
    }
}
} // namespace brindle
