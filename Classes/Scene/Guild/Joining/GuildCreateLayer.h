#pragma once

#include "Scene/Guild/GuildFlagPicker.h"

class BasePic;
class GuildCreateFlagLayer;
class GuildNewLayer;
class GuildScene;

/// Founds a guild: its name, its flag and the price.
class GuildCreateLayer : public DialogLayer {
public:
    explicit GuildCreateLayer(GuildNewLayer* screen);

    /// The no-guild screen, which a founded guild leaves for the home of the scene.
    void setGuildNewLayer(GuildNewLayer* screen);
    void setGuildScene(GuildScene* scene);
    void activate(Object* sender = nullptr) override;
    void selectFlagId(int flagId);
    GuildCreateFlagLayer* getGuildCreateFlagLayer();

private:
    /// The network alert, without a re-send.
    static void apiFailed();
    void addNameRow();
    void addFlagRow();
    void addCostRow();
    void flagChangeTouched();
    void createTouched();
    void createGuildSuccessed(const char* body);

    Weak<GuildNewLayer> m_screen;
    Weak<GuildScene> m_scene;
    int m_flagId = 0;
    TextField* m_name = nullptr;
    BasePic* m_flag = nullptr;
    Label* m_cost = nullptr;
    GuildCreateFlagLayer* m_flagDialog = nullptr;
};

/// Picks the flag of the guild that is about to be founded.
class GuildCreateFlagLayer : public GuildFlagPicker {
public:
    explicit GuildCreateFlagLayer(GuildCreateLayer* owner) : m_owner(owner) {}

    /// The founding dialog that takes the flag.
    void setGuildCreateLayer(GuildCreateLayer* owner) { m_owner = owner; }

protected:
    void flagPicked(int flagId) override;

private:
    GuildCreateLayer* m_owner;
};
