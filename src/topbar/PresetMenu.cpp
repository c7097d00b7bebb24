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

juce::PopupMenu createPresetMenu (const PresettableProcessor& processor)
{
    const auto currentName = processor.getCurrentPresetName();
    const auto currentIsFactory = ! processor.isCurrentPresetUser();
    const auto factoryNames = processor.getFactoryPresetNames();
    const auto userNames = processor.getUserPresetNames();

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
    if (presettableProcessor != nullptr)
        showMenu (createPresetMenu (*presettableProcessor), presetButton, std::max (180.0f, 4.0f * (float) getHeight()),
                  &MenuBar::handlePresetMenuResult);
}

void MenuBar::handlePresetMenuResult (int result)
{
    if (presettableProcessor == nullptr || result < firstFactoryId)
        return;

    // A StringArray gives an empty name for an index that it lacks, as when files went while the menu was open.
    if (result < firstLoadId)
    {
        if (const auto name = presettableProcessor->getFactoryPresetNames()[result - firstFactoryId]; name.isNotEmpty())
        {
            presettableProcessor->loadFactoryPreset (name);
            refreshPresetLabel();
        }

        return;
    }

    const auto names = presettableProcessor->getUserPresetNames();
    const auto& toLoad = names[userIndex (firstLoadId, result)];
    const auto& toRename = names[userIndex (firstRenameId, result)];
    const auto& toDelete = names[userIndex (firstDeleteId, result)];

    if (toLoad.isNotEmpty() && presettableProcessor->loadUserPreset (toLoad))
        refreshPresetLabel();

    if (toRename.isNotEmpty())
        showRenameDialog (toRename);

    if (toDelete.isNotEmpty())
        showDeleteDialog (toDelete);
}
} // namespace brindle
