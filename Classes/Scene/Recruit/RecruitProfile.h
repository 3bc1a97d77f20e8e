#pragma once

#include "Model/Fwd.h"
#include "Widget/Tips/IconTips.h"

class IdleFigure;
class TableView;
class TouchLayer;

/// A skill's icon over its name.
class RecruitSkillItem : public Node {
public:
    RecruitSkillItem() = default;
    explicit RecruitSkillItem(const SkillInfo& skill);

    /// Shows the skill in place of the one before; null changes nothing.
    void updateInfo(const SkillInfo* skill);
};

/// The tooltip of a skill. It grows with its text.
class RecruitSkillTips : public NineSlice {
public:
    /// How wide its lines wrap, from the bottom up; a title of width 0 is not wrapped.
    struct Widths {
        float coolDown = 360;
        float secondDescription = 360;
        float firstDescription = 360;
        float title = 360;
    };

    RecruitSkillTips();
    explicit RecruitSkillTips(Widths widths);

    /// An unknown skill changes nothing.
    void updateInfo(int skillId);
    void updateInfo(const SkillInfo* skill);

private:
    Node* m_content;
    Widths m_widths;
};

/// One destiny in two lines: the heroes that it needs, and what it gives.
class RecruitDestinyItem : public Sprite {
public:
    RecruitDestinyItem();
    explicit RecruitDestinyItem(const DestinyInfo& destiny);

    /// Shows the destiny in place of the one before; null changes nothing.
    void updateInfo(const DestinyInfo* destiny);
};

/// The board that introduces a hero's template: figure, name, base attributes, skills and destinies. The space under
/// the figure is left to its dialog. It needs the sheet "image/ui/recruit-0".
class RecruitProfile : public Sprite {
public:
    using DestinyCell = std::function<Node*(const DestinyInfo&)>;

    /// Where the parts of the board stand, and how the skill tooltip looks; the recruit screen's by default.
    struct Look {
        Vec2 figure{165, 224};
        Vec2 flagPlate{50, 408};
        Vec2 star{288, 408};
        Vec2 name{380, 413};
        Vec2 attackIcon{394, 360};
        std::array<float, 3> valueX{418, 582, 712};
        /// The values start at their x, a little smaller than the font; otherwise they are centred there, full size.
        bool valuesFromLeft = true;
        /// Whether the defence and the health have their icons before their values.
        bool valueIcons = true;
        Vec2 skillRow{406, 272};
        RecruitSkillTips::Widths tipWidths = {};
        /// How far the skill tooltip, on the left of its skill, is kept inside the screen.
        TipHold tipHold = TipHold::inside;
        /// Where the skill tooltip stands, scaled with it; the dialog itself when none is given.
        Node* tipParent = nullptr;
    };

    /// `owner` is the dialog, whose touches open and close the skill tooltip.
    explicit RecruitProfile(TouchLayer* owner);
    /// With other rows for the destinies than `RecruitDestinyItem`, and another look.
    RecruitProfile(TouchLayer* owner, const DestinyCell& destinyCell);
    RecruitProfile(TouchLayer* owner, const DestinyCell& destinyCell, const Look& look);
    /// For a dialog that gives the row's place in its own panel's terms.
    void moveSkillRow(Vec2 position);

    void updateInfo(const MonsterInfo& monster);
    void hideTips();

private:
    void addFigure();
    void addAttributes();
    void showSkills(const MonsterInfo& monster);
    void showSkillTips(int skillId, const Node* beside);
    void showDestinies(const MonsterInfo& monster);

    TouchLayer* m_owner;
    Look m_look;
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
