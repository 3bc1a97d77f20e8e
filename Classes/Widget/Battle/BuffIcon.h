#pragma once

#include "AI/Buff/BuffNode.h"

/// The small picture of a buff beside a hero's portrait, with its layers if it stacks.
class BuffIcon : public Node {
public:
    static BuffIcon* create(const BuffNode& buff);
    explicit BuffIcon(const BuffNode& buff);

    /// Whether the buff comes from the same skill and part of it.
    bool shows(const BuffNode& buff) const;
    BuffSuperpose getSuperposeType() const { return m_superpose; }
    int getLayers() const { return m_layers; }
    void setLayers(int layers);

private:
    BuffSuperpose m_superpose;
    int m_skillId;
    int m_subId;
    int m_layers = 0;
    Label* m_layersLabel = nullptr;
};

/// A line of buff icons, newest first, of which the first four show.
class BuffRow : public Node {
public:
    /// `step` leads from one icon to the next; the first lies at the row's position.
    void setStep(float step);

    void addBuff(const BuffNode& buff);
    void removeBuff(const BuffNode& buff);
    void clear();

    const std::deque<BuffIcon*>& getIcons() const { return m_icons; }

private:
    BuffIcon* find(const BuffNode& buff) const;
    void layOut();

    std::deque<BuffIcon*> m_icons;
    float m_step = 0;
};
