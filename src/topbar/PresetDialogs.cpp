#include "topbar/MenuBar.h"

#include "processor/PresetNaming.h"

/*  Saving, renaming and deleting user presets. A flow starts only with a processor, and a dialog goes on
    with it only while the bar and the processor are still there. Failures are silent.
*/
namespace brindle
{
namespace
{
/** String::quoted() would leave out a mark that the name itself has at either end. */
juce::String inQuotes (const juce::String& name)
{
    return "\"" + name + "\"";
}
} // namespace

void MenuBar::showSaveDialog()
{
    if (presettableProcessor != nullptr)
        askForName ({ "Save Preset", "Enter a name:", "Save" }, getDefaultSaveName(),
                    [this] (const juce::String& name) { savePresetAs (name); });
}

juce::String MenuBar::getDefaultSaveName() const
{
    const auto current = presettableProcessor->getCurrentPresetName().trim();
    return presettableProcessor->isCurrentPresetUser() && current.isNotEmpty() ? current
                                                                               : makeUniquePresetName ("MyPreset");
}

juce::String MenuBar::makeUniquePresetName (const juce::String& base) const
{
    const auto names = presettableProcessor->getUserPresetNames();

    for (int number = 0; number <= 9999; ++number)
        if (const auto name = number == 0 ? base : base + juce::String (number); ! names.contains (name, true))
            return name;

    return base + "_New";
}

bool MenuBar::userPresetExists (const juce::String& name) const
{
    return indexOfPreset (presettableProcessor->getUserPresetNames(), name) >= 0;
}

/** A file can go while a dialog is open, and the name of one that has gone can lead to another. */
bool MenuBar::isStillListed (const juce::String& name) const
{
    return presettableProcessor->getUserPresetNames().contains (name);
}

void MenuBar::savePresetAs (const juce::String& name)
{
    if (name.isEmpty())
        return;

    const auto save = [this, name]
    {
        if (presettableProcessor->saveUserPreset (name))
            reportSuccess ("Preset " + inQuotes (name) + " has been saved.");
    };

    if (userPresetExists (name))
        askToOverwrite (name, save);
    else
        save();
}

//==============================================================================
void MenuBar::showRenameDialog (const juce::String& name)
{
    askForName ({ "Rename Preset", "Enter a new name:", "Rename" }, name,
                [this, name] (const juce::String& newName) { renamePreset (name, newName); });
}

void MenuBar::renamePreset (const juce::String& oldName, const juce::String& newName)
{
    if (newName.isEmpty() || newName.equalsIgnoreCase (oldName.trim()) || ! isStillListed (oldName))
        return;

    const auto names = presettableProcessor->getUserPresetNames();
    const auto existing = indexOfPreset (names, newName);
    const auto message = "Preset " + inQuotes (oldName.trim()) + " was renamed to " + inQuotes (newName) + ".";

    const auto replace = [this, oldName, newName, message]
    {
        if (isStillListed (oldName) && renameReplacingExisting (oldName, newName))
            reportSuccess (message);
    };

    if (existing < 0)
    {
        if (presettableProcessor->renameUserPreset (oldName, newName))
            reportSuccess (message);
    }
    else if (existing != indexOfPreset (names, oldName))
    {
        askToOverwrite (newName, replace);
    }
}

bool MenuBar::renameReplacingExisting (const juce::String& oldName, const juce::String& newName)
{
    // With "Kick (2)" moved aside, that name leads to "Kick 2". Were that taken, there would be no way back.
    auto otherNames = presettableProcessor->getUserPresetNames();
    otherNames.remove (indexOfPreset (otherNames, newName));

    if (indexOfPreset (otherNames, newName) >= 0)
        return false;

    // The existing preset is only moved aside until the other has safely taken its place.
    auto backupName = newName + "__backup";

    for (int number = 1; userPresetExists (backupName); ++number)
        backupName = newName + "__backup" + juce::String (number);

    if (! presettableProcessor->renameUserPreset (newName, backupName))
        return false;

    if (! presettableProcessor->renameUserPreset (oldName, newName))
    {
        presettableProcessor->renameUserPreset (backupName, newName);
        return false;
    }

    presettableProcessor->deleteUserPreset (backupName);
    return true;
}

//==============================================================================
void MenuBar::showDeleteDialog (const juce::String& name)
{
    const auto remove = [this, name]
    {
        if (isStillListed (name) && presettableProcessor->deleteUserPreset (name))
            reportSuccess ("Preset " + inQuotes (name) + " has been deleted.");
    };

    askToConfirm ({ "Delete Preset?", "Are you sure you want to delete " + inQuotes (name) + "?", "Delete" }, remove);
}

//==============================================================================
void MenuBar::askToOverwrite (const juce::String& name, std::function<void()> onConfirm)
{
    // What is typed can lead to a preset of quite another name, and that is the one which would be lost.
    const auto names = presettableProcessor->getUserPresetNames();
    const auto& listedName = names[indexOfPreset (names, name)];
    const auto& shownName = listedName.equalsIgnoreCase (name) ? name : listedName;

    // By the time of the answer the name may lead to a preset that the question was not about.
    const auto confirm = [this, name, listedName, onConfirm]
    {
        const auto namesNow = presettableProcessor->getUserPresetNames();

        if (const auto index = indexOfPreset (namesNow, name); index < 0 || namesNow[index] == listedName)
            onConfirm();
    };

    askToConfirm ({ "Overwrite Preset?",
                    "A preset named " + inQuotes (shownName) + " already exists.\nDo you want to overwrite it?",
                    "Overwrite" },
                  confirm);
}

void MenuBar::reportSuccess (const juce::String& message)
{
    refreshPresetLabel();
    showInfoMessage ("Success", message);
}
} // namespace brindle
