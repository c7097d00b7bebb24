#pragma once

#include "tests/support/Components.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/User.h"

/** Reading and working whichever menu or dialog is in front. What is not there throws, and so fails the test. */
namespace brindle::test
{
inline bool isAnythingModal()
{
    return juce::Component::getNumCurrentlyModalComponents() > 0;
}

inline juce::Component& frontMenu()
{
    const auto isMenuInFront = []
    { return isAnythingModal() && juce::Component::getCurrentlyModalComponent()->getName() == "menu"; };

    if (! runUntil (isMenuInFront))
        throw std::runtime_error ("No menu has opened");

    return *juce::Component::getCurrentlyModalComponent();
}

/** The rows of the menu as a screen reader has them: "[ticked]" in brackets, and a separator empty. */
inline juce::StringArray readMenu()
{
    juce::StringArray rows;

    for (auto* row : frontMenu().getChildren())
    {
        const auto* handler = row->getAccessibilityHandler();
        rows.add (handler->getCurrentState().isChecked() ? "[" + handler->getTitle() + "]" : handler->getTitle());
    }

    return rows;
}

inline juce::Component& menuRow (const juce::String& text)
{
    for (auto* row : frontMenu().getChildren())
        if (row->getAccessibilityHandler()->getTitle() == text)
            return *row;

    throw std::runtime_error ("The menu has no " + text.quoted().toStdString());
}

inline void openSubMenu (const juce::String& text)
{
    const auto* parent = &frontMenu();
    user::moveTo (menuRow (text));

    if (! runUntil ([parent] { return &frontMenu() != parent; }))
        throw std::runtime_error ("No submenu has opened");
}

inline void chooseFromMenu (const juce::String& text)
{
    user::moveTo (menuRow (text));
    runFor (260); // JUCE ignores clicks for a menu's first quarter of a second.
    user::click();
}

inline juce::AlertWindow* frontDialog()
{
    return dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());
}

/** The dialog's title and message, as "Title. Message", or nothing if none is open. */
inline juce::String readDialog()
{
    return frontDialog() != nullptr ? frontDialog()->getDescription() : juce::String();
}

/** The open dialog, once it is ready for the keyboard. */
inline juce::AlertWindow& dialog()
{
    if (! runUntil ([] { return frontDialog() != nullptr && frontDialog()->hasKeyboardFocus (true); }))
        throw std::runtime_error ("No dialog has the keyboard focus");

    return *frontDialog();
}

inline void clickInDialog (const juce::String& buttonText)
{
    takePicture (dialog()); // The buttons get their places as the dialog is painted.
    user::click (find<juce::Button> (dialog(), buttonText));
}

inline void pressInDialog (const char* key)
{
    dialog();
    user::pressKey (key);
}

/** Types over the name that the dialog offers, and confirms with Return. */
inline void enterName (const juce::String& name)
{
    pressInDialog ("BackSpace");
    user::type (name);
    user::pressKey ("Return");
}
} // namespace brindle::test
