#pragma once

#include "Prelude.h"

/// A hero's progress through the current level, centred on the node's position.
class ExpBar : public Node {
public:
    /// Only the size is used, and zero means the picture's own; the bar shows a state once `updateExp` is called.
    static ExpBar* create(Size size = {}, int level = 0, float need = 0, float have = 0);
    explicit ExpBar(Size size);

    void updateExp(int level, float need, float have);
    void setLevelMax();
    Size getSize() const { return m_size; }

private:
    Size m_size;
    ProgressTimer* m_fill;
    Label* m_caption;
};
