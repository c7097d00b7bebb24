#pragma once

#include <array>

/** The names in a saved state. Projects and preset files depend on them. */
namespace brindle::StateFormat
{
inline constexpr auto rootType = "PARAMETERS";

inline constexpr auto presetName = "uiCurrentPresetName";
inline constexpr auto presetIsUser = "uiCurrentPresetIsUser";
inline constexpr auto presetModified = "uiCurrentPresetModified";
inline constexpr auto windowWidth = "uiSavedWindowWidth";
inline constexpr auto windowHeight = "uiSavedWindowHeight";
inline constexpr auto windowSizeSet = "uiSavedWindowSizeSet";

/** The property in which the parameter state keeps each parameter's value. */
inline constexpr auto parameterValue = "value";

/** Every property that the plug-in may add to a tree that it has been given. */
inline constexpr std::array ownProperties { presetName,   presetIsUser,  presetModified, windowWidth,
                                            windowHeight, windowSizeSet, parameterValue };
} // namespace brindle::StateFormat
