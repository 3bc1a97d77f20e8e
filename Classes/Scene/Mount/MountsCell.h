#pragma once

#include "Model/Fwd.h"

/// One row of the mount list: the mount's picture in its grade's frame, and its name.
class MountsCell : public Node {
public:
    static constexpr Size kSize{247, 112};

    explicit MountsCell(const PlayerMounts& mount);

    void showSelected();
    int getPlayerMountsId() const { return m_playerMountsId; }
    void setPlayerMountsId(int id) { m_playerMountsId = id; }
    int getMountsId() const { return m_mountsId; }
    void setMountsId(int id) { m_mountsId = id; }

private:
    int m_playerMountsId;
    int m_mountsId;
};
