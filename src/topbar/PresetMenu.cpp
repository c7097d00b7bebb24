#include "topbar/MenuBar.h"

namespace brindle
{
namespace
{
/*  An item's ID is the first of its range plus the preset's index. A range holds 3000 user presets,
    and each further 3000 take the same ranges again, a million higher.
*/
constexpr int firstFactoryId = 1000;
constexpr int firstLoadId = 2000;
constexpr int firstRenameId = 5000;
constexpr int firstDeleteId = 8000;
constexpr int presetsPerPage = 3000;
constexpr int idsPerPage = 1'000'000;

int userItemId (int firstId, int index)
{
    return index / presetsPerPage * idsPerPage + firstId + index % presetsPerPage;
}

/** The index of the user preset that an ID stands for, or -1 if the ID belongs to another range. */
int userIndex (int firstId, int id)
{
    const auto offset = id % idsPerPage - firstId;
    return juce::isPositiveAndBelow (offset, presetsPerPage) ? id / idsPerPage * presetsPerPage + offset : -1;
}

juce::PopupMenu createUserPresetMenu (int index)
{
    juce::PopupMenu menu;
    menu.addItem (userItemId (firstLoadId, index), "Load");
    menu.addItem (userItemId (firstRenameId, index), "Rename");
    menu.addItem (userItemId (firstDeleteId, index), "Delete");
    return menu;
}

juce::PopupMenu createPresetMenu (const PresettableProcessor& processor, const juce::StringArray& userNames)
{
    const auto currentName = processor.getCurrentPresetName();
    const auto currentIsFactory = ! processor.isCurrentPresetUser();
    const auto factoryNames = processor.getFactoryPresetNames();

    juce::PopupMenu menu;
    menu.addSectionHeader ("Factory Presets");

    for (int i = 0; i < factoryNames.size(); ++i)
        menu.addItem (firstFactoryId + i, factoryNames[i], true, currentIsFactory && factoryNames[i] == currentName);

    if (userNames.isEmpty())
        return menu;

    menu.addSeparator();
    menu.addSectionHeader ("User Presets");

    for (int i = 0; i < userNames.size(); ++i)
        menu.addSubMenu (userNames[i], createUserPresetMenu (i));

    return menu;
}
} // namespace

void MenuBar::showPresetMenu()
{
    if (presettableProcessor == nullptr)
        return;

    const auto userNames = presettableProcessor->getUserPresetNames();

    showMenu (createPresetMenu (*presettableProcessor, userNames), presetButton,
              std::max (180.0f, 4.0f * (float) getHeight()),
              [this, userNames] (int result) { handlePresetMenuResult (result, userNames); });
}

void MenuBar::handlePresetMenuResult (int result, const juce::StringArray& shownUserNames)
{
    if (presettableProcessor == nullptr || result < firstFactoryId)
        return;

    // A StringArray gives an empty name for an index that it lacks.
    if (result < firstLoadId)
    {
        if (const auto name = presettableProcessor->getFactoryPresetNames()[result - firstFactoryId]; name.isNotEmpty())
        {
            presettableProcessor->loadFactoryPreset (name);
            refreshPresetLabel();
        }

        return;
    }

    // Files may have come and gone while the menu was open, and the name of one that has gone can lead to another.
    const auto chosenIn = [&, names = presettableProcessor->getUserPresetNames()] (int firstId)
    {
        const auto& name = shownUserNames[userIndex (firstId, result)];
        return names.contains (name) ? name : juce::String();
    };

    if (const auto name = chosenIn (firstLoadId); name.isNotEmpty() && presettableProcessor->loadUserPreset (name))
        refreshPresetLabel();

    if (const auto name = chosenIn (firstRenameId); name.isNotEmpty())
        showRenameDialog (name);

    if (const auto name = chosenIn (firstDeleteId); name.isNotEmpty())
        showDeleteDialog (name);
}
} // namespace brindle
