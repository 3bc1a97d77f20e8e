#pragma once

#include "Model/Fwd.h"

class IdleFigure;
class TableView;
class TouchLayer;

/// A skill's icon over its name.
class RecruitSkillItem : public Node {
public:
    explicit RecruitSkillItem(const SkillInfo& skill);
};

/// The tooltip of a skill. It grows with its text.
class RecruitSkillTips : public NineSlice {
public:
    RecruitSkillTips();

    /// An unknown skill changes nothing.
    void updateInfo(int skillId);
    void updateInfo(const SkillInfo* skill);

private:
    Node* m_content;
};

/// One destiny in two lines: the heroes that it needs, and what it gives.
class RecruitDestinyItem : public Sprite {
public:
    explicit RecruitDestinyItem(const DestinyInfo& destiny);
};

/// The board that introduces a hero's template: figure, name, base attributes, skills and destinies. The space under
/// the figure is left to its dialog. It needs the sheet "image/ui/recruit-0".
class RecruitProfile : public Sprite {
public:
    using DestinyCell = std::function<Node*(const DestinyInfo&)>;

    /// `owner` is the dialog, whose touches open and close the skill tooltip.
    explicit RecruitProfile(TouchLayer* owner);
    /// With other rows for the destinies than `RecruitDestinyItem`.
    RecruitProfile(TouchLayer* owner, const DestinyCell& destinyCell);

    void updateInfo(const MonsterInfo& monster);
    void hideTips();

private:
    void addFigure();
    void addAttributes();
    void showSkills(const MonsterInfo& monster);
    void showSkillTips(int skillId, const Node* beside);
    void showDestinies(const MonsterInfo& monster);

    TouchLayer* m_owner;
    IdleFigure* m_figure = nullptr;
    Sprite* m_occupationFlag = nullptr;
    Sprite* m_star = nullptr;
    Label* m_name = nullptr;
    Sprite* m_attackIcon = nullptr;
    Label* m_attack = nullptr;
    Label* m_defence = nullptr;
    Label* m_health = nullptr;
    Node* m_skillRow = nullptr;
    RecruitSkillTips* m_skillTips = nullptr;
    std::vector<Ref<DestinyInfo>> m_destinies;
    TableView* m_destinyTable = nullptr;
};
