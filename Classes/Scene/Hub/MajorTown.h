#pragma once

#include "Scene/Hub/HubRules.h"
#include "Widget/Kit/TouchLayer.h"

class MajorBuild;

/// The town: three planes that scroll sideways at different speeds, and the buildings on them.
class MajorTown : public TouchLayer {
public:
    explicit MajorTown(std::function<void(MAJOR_BUILD)> onBuildingTapped);

    /// Null for a building that could not be made.
    MajorBuild* getBuilding(MAJOR_BUILD type) const {
        const auto found = m_buildings.find(type);
        return found == m_buildings.end() ? nullptr : found->second;
    }

    /// Scrolls at once so that `x`, measured from the middle of the town, is in the middle of the screen.
    void centerOn(float x);
    /// Notes the scroll position, at which the next hub opens.
    void rememberOffset() const;

private:
    void addPlanes();
    void addBuilding(Node* plane, MAJOR_BUILD type, Vec2 position);
    void restoreOffset();
    void scrolled();

    std::function<void(MAJOR_BUILD)> m_onBuildingTapped;
    ScrollPane* m_scroll;
    Node* m_middle = nullptr;
    Node* m_back = nullptr;
    std::map<MAJOR_BUILD, MajorBuild*> m_buildings;
};
