/*
 * Opens the bar's dialogs for entering a name, confirming an action and showing a short message.
 * Each request builds a window with createDialog(), adds its buttons and fields, and passes it to
 * showDialog(), which returns at once; the answer arrives later in a callback. The windows are
 * owned by openDialogs, and the callback takes them out again whatever the result was.
 */
#include "topbar/MenuBar.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace brindle
{
namespace
{
// Zero is also what JUCE's exitModalState() passes by default, so a plain dismissal counts as
// cancelling.
constexpr int cancelled = 0, confirmed = 1;
constexpr int minDialogHeight = 175;
constexpr int infoMessageMs = 3000;
constexpr auto nameField = "presetName";

void addConfirmButton (juce::AlertWindow& dialog, const juce::String& text)
{
    dialog.addButton (text, confirmed, juce::KeyPress (juce::KeyPress::returnKey));
}

void addConfirmAndCancelButtons (juce::AlertWindow& dialog, const juce::String& confirmText)
{
    addConfirmButton (dialog, confirmText);
    dialog.addButton ("Cancel", cancelled, juce::KeyPress (juce::KeyPress::escapeKey));
}
} // namespace

void MenuBar::askForName (const DialogTexts& texts, const juce::String& initialName,
                          std::function<void (const juce::String&)> onConfirm)
{
    auto& dialog = createDialog (texts.title, texts.message, juce::MessageBoxIconType::NoIcon);
    dialog.addTextEditor (nameField, initialName, "Preset Name:");
    addConfirmAndCancelButtons (dialog, texts.confirmButton);

    // JUCE ranks the buttons first for the keyboard focus, and typing would go nowhere.
    dialog.getTextEditor (nameField)->setExplicitFocusOrder (1);

    // The reference still holds when this runs, because the window is removed after the confirm
    // action. The trimmed name can be empty, which is left to onConfirm.
    showDialog (dialog, [&dialog, onConfirm] { onConfirm (dialog.getTextEditorContents (nameField).trim()); });
}

void MenuBar::askToConfirm (const DialogTexts& texts, std::function<void()> onConfirm)
{
    auto& dialog = createDialog (texts.title, texts.message, juce::MessageBoxIconType::WarningIcon);
    addConfirmAndCancelButtons (dialog, texts.confirmButton);
    showDialog (dialog, std::move (onConfirm));
}

void MenuBar::showInfoMessage (const juce::String& title, const juce::String& message)
{
    auto& dialog = createDialog (title, message, juce::MessageBoxIconType::NoIcon);
    addConfirmButton (dialog, "OK");
    showDialog (dialog, nullptr);

    // The pointer turns null if the user closes the message before the delay is over.
    const auto close = [window = SafePointer (&dialog)]
    {
        if (window != nullptr)
            window.getComponent()->exitModalState (cancelled);
    };

    callAfterDelay (infoMessageMs, close);
}

juce::AlertWindow& MenuBar::createDialog (const juce::String& title, const juce::String& message,
                                          juce::MessageBoxIconType icon)
{
    auto* dialog = openDialogs.add (std::make_unique<juce::AlertWindow> (title, message, icon));
    dialog->setLookAndFeel (&dialogLookAndFeel);
    return *dialog;
}

void MenuBar::showDialog (juce::AlertWindow& dialog, std::function<void()> onConfirm)
{
    // The dialog belongs to the bar, so it is there for as long as the bar is.
    const auto onClose = [safeBar = SafePointer (this), &dialog, onConfirm] (int result)
    {
        auto* bar = safeBar.getComponent();

        // This test has to come before any use of dialog, which is destroyed along with the bar.
        if (bar == nullptr)
            return;

        // Hidden first, since the window is removed only after the action and would stay on screen
        // meanwhile.
        dialog.setVisible (false);

        // An info message passes no action, hence the null-checked call.
        if (result == confirmed && bar->presettableProcessor != nullptr)
            juce::NullCheckedInvocation::invoke (onConfirm);

        bar->openDialogs.removeObject (&dialog);
    };

    fitDialogToEditor (dialog);
    // The last argument stops JUCE from deleting the window on dismissal, as openDialogs already
    // owns it.
    dialog.enterModalState (true, juce::ModalCallbackFunction::create (onClose), false);
}

void MenuBar::fitDialogToEditor (juce::AlertWindow& dialog)
{
    Component* editor = findParentComponentOfClass<juce::AudioProcessorEditor>();

    // Outside a plug-in editor the top-level component serves instead. It is the bar itself if the
    // bar has no parent, so editor is not null below.
    if (editor == nullptr)
        editor = getTopLevelComponent();

    const auto available = editor->getScreenBounds();

    // The width can only shrink, while the height is first raised to the minimum and then capped.
    // A 400 by 140 dialog over a 350 by 160 editor becomes 350 by 160.
    dialog.centreAroundComponent (editor, std::min (dialog.getWidth(), available.getWidth()),
                                  std::min (std::max (dialog.getHeight(), minDialogHeight), available.getHeight()));
}
} // namespace brindle
