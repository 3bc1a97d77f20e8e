/*
 * Turns an equipment record into a column of text labels on a page. Each updateInfo overload
 * clears the old content, bundles its arguments into a Subject and hands it to describe, whose
 * Writer adds the lines and returns the size that adjustContent then limits to the screen. The
 * Writer's methods share one running line position and one running width, so the order of calls is
 * the order on the page. Which Subject fields are set decides whether set progress, comparison
 * markers or an enchantment preview appear.
 */
#include "Widget/Tips/EquipmentTips.h"

#include "Manager/Stores.h"
#include "Model/Hero/PlayerHero.h"
#include "Model/Item/EquipmentRecords.h"
#include "Util/Codes.h"
#include "Util/Util.h"
#include "Widget/Kit/Build.h"

namespace {

// Vertical positions are counted in lines of this height; the count may be fractional, which gives
// the half-line gaps.
constexpr float kLineHeight = 24;
constexpr float kFontSize = 18;
constexpr float kWrapWidth = 280;
/// From a line to its markers, and between the parts of the attack line's markers.
constexpr float kMarkerDistance = 20;
constexpr float kMarkerGap = 5;
/// Written without widening the tooltip.
constexpr bool kNarrow = false;

/// What is described, and against what.
struct Subject {
    const EquipmentInfo& equipment;
    /// The same record again, when it is an owned piece.
    const PlayerEquipment* piece = nullptr;
    int previewFlag = 0;
    const PlayerEquipment* comparedWith = nullptr;
    // Null means that no hero restricts the piece, so both requirements count as met.
    const PlayerHero* hero = nullptr;
    bool isWorn = false;
};

bool fitsOccupation(const EquipmentInfo& equipment, const PlayerHero* hero) {
    return !hero || equipment.getOccupationContent().contains(hero->getOccupationId());
}

bool fitsLevel(const EquipmentInfo& equipment, const PlayerHero* hero) {
    return !hero || hero->getLevel() >= equipment.getRequireLevel();
}

// Such values hold tenths: 125 is shown as 12.5%.
bool isInTenthsOfPercent(int type) {
    return type == AttributeType::parry || type == AttributeType::critical || type == AttributeType::attackSpeed;
}

// A mage or priest among the allowed occupations selects attack name 2, even when others are
// allowed too; otherwise it is name 1.
std::string attackText(const EquipmentInfo& equipment) {
    const std::set<int>& occupations = equipment.getOccupationContent();
    const bool magic = occupations.contains(Occupation::mage) || occupations.contains(Occupation::priest);
    return fmt::format("{} {} - {}", Util::getAttackStr(magic ? 2 : 1), equipment.getAttackPointMin(),
                       equipment.getAttackPointMax());
}

/// A negative value stands for a percentage.
std::string attributeText(int type, int value) {
    const std::string name = Util::getAttributeStr(type);
    // The sign is tested before the type, so -15 reads as +15% for any attribute. Widening to 64
    // bits keeps the negation valid even for the smallest int.
    if (value < 0) return fmt::format("{}+{}%", name, -std::int64_t{value});
    if (isInTenthsOfPercent(type)) return fmt::format("{}+{:.1f}%", name, value / 10.0);
    return fmt::format("{}+{}", name, value);
}

std::string setBonusText(int pieces, const SetBonus& bonus) {
    const std::string name = Util::getAttributeStr(bonus.type);
    // The tenths-of-percent types are picked out before the range check. Any other type gets a
    // text only from attackMax to dodge.
    if (isInTenthsOfPercent(bonus.type)) return tr("STRING_EQUIPMENT_TIPS_1", pieces, name, bonus.value / 10.0);
    if (bonus.type < AttributeType::attackMax || bonus.type > AttributeType::dodge) return "";
    return tr("STRING_EQUIPMENT_TIPS_2", pieces, name, bonus.value);
}

/// The templates of the subject's set that its wearer, or else the hero it is meant for, has on.
std::set<int> wornTemplates(const Subject& subject) {
    if (!subject.piece) return {};
    const int wearerId = subject.piece->getHeroId();
    // A piece that is being worn is judged by its wearer, even when another hero was passed in;
    // the passed hero counts only while the hero id is 0.
    const PlayerHero* hero = wearerId != 0 ? playerData()->getPlayerHeroById(wearerId) : subject.hero;
    if (!hero) return {};
    // The set keeps each template once, so two worn copies of the same item count as one piece.
    std::set<int> templates;
    for (const PlayerEquipment* worn : hero->getWornEquipment()) {
        if (worn->getSetId() == subject.equipment.getSetId()) templates.insert(worn->getEquipmentId());
    }
    return templates;
}

/// The gain of one of the four enchantable attributes, from the piece's value before any enchantment.
int enchantGain(const PlayerEquipment& piece, int type, int flag) {
    // The qualified calls read EquipmentInfo's own values, not any version PlayerEquipment
    // defines.
    const int base = type == AttributeType::attackMin   ? piece.EquipmentInfo::getAttackPointMin()
                     : type == AttributeType::attackMax ? piece.EquipmentInfo::getAttackPointMax()
                     : type == AttributeType::defence   ? piece.EquipmentInfo::getDefencePoint()
                                                        : piece.EquipmentInfo::getHealthPoint();
    // Only the step from the current rate to the new one counts, and the cast drops the fraction:
    // a base of 55 and a rate rise of 0.1 give 5.
    return static_cast<int>(base * (EquipmentInfo::getEnchantRate(flag) - piece.getEnchantRate()));
}

/// Writes one description from the top down.
class Writer {
public:
    // Keeps references to the Subject and its record, so it must not outlive them. An owned piece
    // takes its name and description from the master record; if the lookup gives null, the name is
    // blank and the description is skipped.
    Writer(Node* page, const Subject& subject)
        : m_page(page), m_subject(subject), m_equipment(subject.equipment),
          m_template(subject.piece ? masterData()->getEquipmentInfo(subject.piece->getEquipmentId()) : &m_equipment) {}

    /// Gives the size of what was written.
    Size write() {
        // The name must come first, because writeName assigns m_line and m_width, while the later
        // steps only advance and widen them.
        writeName();
        if (m_subject.isWorn) writeLine(tr("STRING_CURRENT_EQUIP"), GAME_FLAG_RED, 0, kNarrow);
        writeLine(m_equipment.getGradeName(), GAME_WHITE, 0, kNarrow);
        writeItemLevel();
        writeLine(Util::getEquipmentTypeStr(m_equipment.getType()), GAME_WHITE, 0, kNarrow);
        writeMainAttributes();
        writeRates();
        m_line += 0.5f;
        if (m_equipment.getSetId() != 0) writeSet();
        writeRequirements();
        writeDescription();
        if (enchantFlag() == 1 || enchantFlag() == 2) {
            writeLine(tr(enchantFlag() == 1 ? "STRING_ENCHANT_1" : "STRING_ENCHANT_2"), GAME_GOLDEN, 0, kNarrow);
        }
        return {m_width, m_line * kLineHeight};
    }

private:
    void writeName() {
        const std::string name = m_template ? m_template->getName() : "";
        const auto label = ui::label(m_page, name, 22, {0, -4.8f}, Util::getGradeColor(m_equipment.getGrade()));
        label.anchor(Anchor::topLeft);
        // Wrapping comes before measuring, so a long name counts with its wrapped size. A label 24
        // high gives 1 + 0.7 = 1.7 lines, and the next line starts at -40.8.
        if (label->getWidth() > kWrapWidth) label.wrap(kWrapWidth);
        m_width = label->getWidth();
        m_line = label->getHeight() / kLineHeight + 0.7f;
    }

    void writeItemLevel() {
        const Label* line =
            writeLine(fmt::format("{} {}", tr("STRING_ITEM_LEVEL"), m_equipment.getJudge()), GAME_YELLOW);
        if (!m_subject.comparedWith) return;
        // A level of 50 against 45 puts an up arrow and a 5 beside the line; equal levels get no
        // marker.
        const int difference = m_equipment.getJudge() - m_subject.comparedWith->getJudge();
        if (difference != 0) writeMarker(difference, ui::rightOf(line, kMarkerDistance), 0);
    }

    // Works in two passes: first the lines, then their markers, which all start at the same
    // distance from the widest line and so form one column. An attribute whose value is 0 has no
    // line and therefore no marker.
    void writeMainAttributes() {
        const Color3 color = enchantFlag() != 0 ? GAME_FLAG_GREEN : GAME_WHITE;
        std::map<int, const Label*> lines;
        if (m_equipment.getAttackPointMin() != 0 || m_equipment.getAttackPointMax() != 0) {
            // The attack line covers both ends of the range but is filed under attackMax, the key
            // that writeChange tests for.
            lines[AttributeType::attackMax] = writeLine(attackText(m_equipment), color);
        }
        for (const int type : {AttributeType::defence, AttributeType::health}) {
            const int value = m_equipment.getAttributePoint(type);
            if (value != 0) lines[type] = writeLine(attributeText(type, value), color);
        }

        float widest = 0;
        for (const auto& [type, line] : lines) widest = std::max(widest, line->getWidth());
        for (const auto& [type, line] : lines) writeChange(type, {widest + kMarkerDistance, line->getPositionY()});
    }

    /// What an enchantment would add to an attribute, or how it differs from the worn piece's.
    int changeOf(int type) const {
        // A preview takes precedence over a comparison. It needs a piece, which holds because the
        // one overload that sets previewFlag passes the piece as well.
        if (isPreview()) return enchantGain(*m_subject.piece, type, m_subject.previewFlag);
        const PlayerEquipment* other = m_subject.comparedWith;
        return other ? m_equipment.getAttributePoint(type) - other->getAttributePoint(type) : 0;
    }

    void writeChange(int type, Vec2 at) {
        const int change = changeOf(type);
        if (type != AttributeType::attackMax) {
            if (change != 0 || isPreview()) writeMarker(change, at, 0);
            return;
        }
        // Attack shows both ends: a minimum change of 0 and a maximum change of 4 give a plain 0,
        // a dash, then an up arrow with 4. The marker is dropped only when both are 0, and in a
        // preview not even then.
        const int minimumChange = changeOf(AttributeType::attackMin);
        if (change == 0 && minimumChange == 0 && !isPreview()) return;
        const Node* minimum = writeMarker(minimumChange, at, kMarkerGap);
        const Node* dash = writeText("-", ui::rightOf(minimum, kMarkerGap), isPreview() ? GAME_FLAG_GREEN : GAME_WHITE);
        writeMarker(change, ui::rightOf(dash, kMarkerGap), kMarkerGap);
    }

    /// An arrow and the size of a change; gives the number.
    const Node* writeMarker(int change, Vec2 at, float gap) {
        // Only the attack range gets here with 0 outside a preview, since the other callers skip
        // an unchanged value.
        if (change == 0 && !isPreview()) return writeText("0", at, GAME_WHITE);
        const bool up = change > 0 || isPreview();
        const Sprite* arrow = ui::sprite(m_page, up ? "icon_up.png" : "icon_down.png", at).anchor(Anchor::topLeft);
        // The arrow carries the sign, so a drop of 7 is written as 7.
        return writeText(std::to_string(up ? change : -change), ui::rightOf(arrow, gap), ui::enoughColor(up));
    }

    void writeRates() {
        // Relies on the type codes from hit to attackSpeed being one run in which each code is a
        // rate to show.
        for (int type = AttributeType::hit; type <= AttributeType::attackSpeed; ++type) {
            const int value = m_equipment.getAttributePoint(type);
            if (value != 0) writeLine(attributeText(type, value), GAME_FLAG_GREEN);
        }
    }

    void writeSet() {
        const EquipmentSetInfo* set = masterData()->getEquipmentSetInfo(m_equipment.getSetId());
        // An unknown set writes nothing, not even its heading.
        if (!set) return;
        const std::vector<EquipmentInfo*> members = masterData()->getEquipmentInfoArrayBySetId(set->getId());
        const std::set<int> worn = wornTemplates(m_subject);
        const auto stateColor = [this](bool reached, Color3 reachedColor) {
            // A template has no progress to show, so its lines stay white.
            if (!m_subject.piece) return GAME_WHITE;
            return reached ? reachedColor : GAME_GRAY;
        };

        writeLine(fmt::format("{}({}/{})", set->getName(), worn.size(), members.size()), GAME_YELLOW, 0, kNarrow);
        for (const EquipmentInfo* member : members) {
            const Label* line =
                writeLine(member->getName(), stateColor(worn.contains(member->getId()), GAME_YELLOW), 10, kNarrow);
            // The member lines are written without widening; the width is raised here instead,
            // with 90 to spare beyond the label itself.
            m_width = std::max(m_width, line->getWidth() + 90);
        }
        m_line += 0.5f;
        for (const auto& [pieces, bonus] : set->getEffect()) {
            // With 2 templates worn, a bonus for 3 pieces stays grey. std::ssize keeps the count
            // signed for the comparison.
            writeLine(setBonusText(pieces, bonus), stateColor(std::ssize(worn) >= pieces, GAME_FLAG_GREEN), 0, kNarrow);
        }
        m_line += 0.5f;
    }

    // Without a hero both lines are white, since nothing can fail the checks.
    void writeRequirements() {
        // The master form's occupation line does not widen the tooltip.
        writeLine(fmt::format("{}: {}", tr("STRING_OCCUPATION"), m_equipment.getOccupationRequire()),
                  fitsOccupation(m_equipment, m_subject.hero) ? GAME_WHITE : GAME_FLAG_RED, 0,
                  m_subject.piece != nullptr);
        writeLine(fmt::format("{}: {}", tr("STRING_LEVEL_NEED"), m_equipment.getRequireLevel()),
                  fitsLevel(m_equipment, m_subject.hero) ? GAME_WHITE : GAME_FLAG_RED);
    }

    void writeDescription() {
        if (!m_template || m_template->getDescription().empty()) return;
        m_line += 0.5f;
        const Label* text =
            ui::paragraph(m_page, m_template->getDescription(), kFontSize, kWrapWidth, {0, lineY()}, GAME_GOLDEN);
        // The paragraph is rounded up to whole lines, so a height of 50 takes 3 lines, plus half a
        // line below it.
        m_line += std::ceil(text->getHeight() / kLineHeight) + 0.5f;
        m_width = std::max(m_width, kWrapWidth);
    }

    /// Only some lines widen the tooltip: `widens` is false for the others.
    const Label* writeLine(const std::string& text, Color3 color = GAME_WHITE, float x = 0, bool widens = true) {
        // The position is read before m_line advances. The label is returned so that a caller can
        // place a marker beside it.
        const Label* label = writeText(text, {x, lineY()}, color, widens);
        m_line += 1;
        return label;
    }

    // Leaves m_line alone, so markers and dashes stay on the line they belong to. The width is
    // taken from the label's right edge, which includes any indent.
    const Label* writeText(const std::string& text, Vec2 topLeft, Color3 color, bool widens = true) {
        const Label* label = ui::label(m_page, text, kFontSize, topLeft, color).anchor(Anchor::topLeft);
        if (widens) m_width = std::max(m_width, ui::rightOf(label).x);
        return label;
    }

    float lineY() const { return -kLineHeight * m_line; }
    int enchantFlag() const { return m_subject.piece ? m_subject.piece->getEnchantFlag() : 0; }
    bool isPreview() const { return m_subject.previewFlag != 0; }

    Node* m_page;
    const Subject& m_subject;
    const EquipmentInfo& m_equipment;
    const EquipmentInfo* m_template;
    float m_line = 0;
    float m_width = 0;
};

// The Subject made in updateInfo is a temporary that lives until the whole call expression ends,
// which covers the Writer's use of it.
Size describe(Node* page, const Subject& subject) {
    return Writer(page, subject).write();
}

}  // namespace

EquipmentTips* EquipmentTips::create() {
    return make<EquipmentTips>();
}

void EquipmentTips::updateInfo(const EquipmentInfo* equipment) {
    clearContent();
    if (equipment) adjustContent(describe(getContent(), {.equipment = *equipment}));
}

void EquipmentTips::updateInfo(const PlayerEquipment* piece, int previewFlag) {
    clearContent();
    if (piece) adjustContent(describe(getContent(), {.equipment = *piece, .piece = piece, .previewFlag = previewFlag}));
}

void EquipmentTips::updateInfo(const PlayerEquipment* piece, const PlayerEquipment* worn, const PlayerHero* hero,
                               bool isWorn) {
    clearContent();
    // Set before the null check, so a missing piece turns the flag off too. The other two
    // overloads leave it as it is.
    m_equipEnabled = piece && fitsOccupation(*piece, hero) && fitsLevel(*piece, hero);
    if (!piece) return;
    adjustContent(describe(
        getContent(), {.equipment = *piece, .piece = piece, .comparedWith = worn, .hero = hero, .isWorn = isWorn}));
}

void EquipmentTips::adjustContent(Size content) {
    // The lower bounds are applied last and so win on a very small screen. With 960 x 640 visible,
    // content of 300 x 700 gets a view of 300 x 600, and content of 100 x 150 gets 120 x 200.
    const Size room = ui::visibleRect().size;
    adjustContent(content, {std::max(120.0f, std::min(content.width, room.width / 2)),
                            std::max(200.0f, std::min(content.height, room.height - 40))});
}
