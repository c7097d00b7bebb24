#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <stdexcept>

/** Finding components as a user does, by what they are and what they say. */
namespace brindle::test
{
/** All the components of a type inside a parent, in the order in which they were added. */
template <typename Type>
std::vector<Type*> findAll (const juce::Component& parent)
{
    std::vector<Type*> found;

    for (auto* child : parent.getChildren())
    {
        if (auto* match = dynamic_cast<Type*> (child))
            found.push_back (match);

        std::ranges::copy (findAll<Type> (*child), std::back_inserter (found));
    }

    return found;
}

/** The component of a type that has a name or, if it is a button, a text. Throws if there is none. */
template <typename Type>
Type& find (const juce::Component& parent, const juce::String& name = {})
{
    for (auto* component : findAll<Type> (parent))
    {
        const auto* button = dynamic_cast<const juce::Button*> (component);

        if (name.isEmpty() || component->getName() == name || (button != nullptr && button->getButtonText() == name))
            return *component;
    }

    throw std::runtime_error ("There is no component " + name.quoted().toStdString());
}

inline juce::Image takePicture (juce::Component& component)
{
    return component.createComponentSnapshot (component.getLocalBounds());
}

/** How many pixels of an area satisfy a predicate on their position. */
inline int countPixels (juce::Rectangle<int> area, const std::function<bool (int x, int y)>& predicate)
{
    int count = 0;

    for (auto y = area.getY(); y < area.getBottom(); ++y)
        for (auto x = area.getX(); x < area.getRight(); ++x)
            count += predicate (x, y) ? 1 : 0;

    return count;
}

inline int countDifferences (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area)
{
    return countPixels (area, [&] (int x, int y) { return a.getPixelAt (x, y) != b.getPixelAt (x, y); });
}
} // namespace brindle::test
