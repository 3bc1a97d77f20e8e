#pragma once

#include "Scene/Mount/MountRules.h"

inline constexpr Color3 kMountLabelColor{241, 236, 208};

/// Adds the eight attributes in two columns of four. The first name ends at `first`, and its value follows it.
void addMountBonuses(Node* parent, const AttributeBonuses& bonuses, Vec2 first, float columnSpacing);
