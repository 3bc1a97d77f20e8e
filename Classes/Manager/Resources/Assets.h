#pragma once

#include "Prelude.h"

/// One-line loading of packaged art. A sheet is named by its path without an extension. Loading twice is cheap.
namespace assets {

/// Gives the engine the key of the packaged textures: the setting "TEXTURE_KEY", four words of eight hex digits.
void useTextureKey();

/// The frame list NAME.plist on the texture NAME.pvr.ccz.
void loadSheet(const std::string& name);
/// The frame list NAME.plist on the texture NAME.jpg.
void loadJpgSheet(const std::string& name);
/// The frame list NAME.plist on the colour image NAME.jpg with the alpha mask NAME_apl.png.
void loadAplSheet(const std::string& name);
/// An armature export, by its whole path.
void loadArmature(const std::string& file);
void removeArmature(const std::string& file);

void loadCommonSheets();
/// The hub's buildings and its six background pictures.
void loadHubBackgrounds();
/// The pictures that `loadHubBackgrounds` decodes side by side.
std::vector<std::string> hubBackgroundPictures();

/// The sheets of a hero's or monster's model, in 16-bit colour. An unknown model has none.
void loadModelSpriteFrames(int modelId);
/// The armature exports of the buffs.
void processLoadBuff();
/// Drops the sprite frames and then the textures that nothing uses.
void purgeUnused();

}  // namespace assets
