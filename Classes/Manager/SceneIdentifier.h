#pragma once

/// The top-level screens. 2 and 20 name none.
enum class SceneIdentifier {
    missionBattle = 0,
    hub = 1,
    heroes = 3,
    shop = 4,
    mail = 5,
    missions = 6,
    recruit = 7,
    start = 8,
    newPlayer = 9,
    dungeons = 10,
    dungeonBattle = 11,
    tutorialBattle = 12,
    arenaBattle = 13,
    arena = 14,
    expeditionBattle = 15,
    expedition = 16,
    statisticsBattle = 17,
    guild = 18,
    guildBossBattle = 19,
    intro = 21,
    tutorialDungeonBattle = 22,
    mounts = 23,
    guildLeagueBattle = 24,
    guildCampaignBattle = 25,
    guildCampaign = 26,
    fort = 27,
    teamCampaignBattle = 28,
    teamCampaign = 29,
    current = 30,  ///< as the source of a switch: whichever screen is running
};
