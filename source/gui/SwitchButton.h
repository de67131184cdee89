#pragma once

#include "source/framework/Engine.h"

/// The player has pressed the switch "music" or "sound". The click comes first, so it is heard as
/// the sound goes off and not as it comes on.
void flipSwitch(const std::string& name);

/// Puts the button "music" or "sound" on top of `parent`, in place of any that is there, showing its switch's state.
std::shared_ptr<Button> placeSwitchButton(Sprite& parent, const TextureAtlas& atlas, const std::string& name, Point at);
