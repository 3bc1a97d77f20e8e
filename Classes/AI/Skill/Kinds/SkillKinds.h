#pragma once

// What the files of this folder build on, and what they offer. Each holds a family of skills: for every kind its
// effects, its casting routine, and at the end of the file its row of the skill table.

#include "AI/Buff/BuffKinds.h"
#include "AI/Entity/GameEntity.h"
#include "AI/Skill/SkillManager.h"
#include "AI/Skill/SkillSpriteManager.h"
#include "AI/Skill/SkillTable.h"
#include "AI/Skill/Sprites/HomingSprite.h"
#include "AI/Skill/Sprites/OneShotSprite.h"
#include "AI/Skill/Sprites/PulseSprite.h"
#include "Model/Battle/BattleNumericalModel.h"
#include "Model/Battle/SkillInfo.h"
#include "Util/Util.h"

// Two effects that no kind shows at present.
inline constexpr OneShot SkillSpriteTYYZ{Art("2700tongyuyizhi", kBlendAdditive)};
inline constexpr OneShot SkillSpriteZZJT{Art("6300leitingyiji_up", kBlendAdditive)};

SkillTable arrowSkills();
SkillTable boltSkills();
SkillTable boonSkills();
SkillTable burstSkills();
SkillTable curseSkills();
SkillTable delayedSkills();
SkillTable drainSkills();
SkillTable fieldSkills();
SkillTable healSkills();
SkillTable leapSkills();
SkillTable passiveSkills();
SkillTable splashSkills();
SkillTable strikeSkills();
SkillTable whirlSkills();

/// These kinds are numbered apart from the others.
SkillTable castellanSkills();
