#pragma once

/// The sheets, effects and sounds of each kind of battle screen.
namespace battleFiles {

/// The sound of a strong hit, which a battle that defends a building preloads before anything else.
void preloadHitSound();
/// The files of a battle that defends a building, without that sound.
void loadMission();
void loadTutorial();
/// For dungeons and guild bosses.
void loadBoss();
/// `ownSheet` is the mode's further sheet, if it has one.
void loadTwoTeams(const char* ownSheet = nullptr);
void loadStatistics();

}  // namespace battleFiles
