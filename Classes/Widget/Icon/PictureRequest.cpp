/*
 * Loads pictures through the shared ResourceManager and lets an arrival through only while its
 * path is still the wanted one; the functions below build those paths from record numbers.
 */
#include "Widget/Icon/PictureRequest.h"

#include "Manager/Resources/ResourceManager.h"

void PictureRequest::ask(const std::string& path, Object* owner, const std::function<void(Texture*)>& onArrival) {
    m_path = path;
    ResourceManager::sharedInstance()->addImageAsync(path, owner, [this, path, onArrival](Texture* texture) {
        // After asking for A and then B, a late A no longer matches and is dropped, whichever
        // order they arrive in. After cancel neither matches.
        if (wants(path)) onArrival(texture);
    });
}

namespace pictures {

std::string item(int iconNumber) {
    return fmt::format("image/item/dj{:04}.png", iconNumber);
}

std::string equipment(int iconNumber) {
    return fmt::format("image/equipment/zb{:05}.png", iconNumber);
}

std::string plainEquipment(int iconNumber) {
    return fmt::format("image/equipment/zb{}.png", iconNumber);
}

std::string skill(int iconId) {
    return fmt::format("image/skill/jn{:05}.jpg", iconId);
}

std::string castellanSkill(int skillId) {
    // Ids 120 to 129 all give "jnc012.jpg".
    return fmt::format("image/skill/jnc{:03}.jpg", skillId / 10);
}

std::string portrait(int modelId) {
    return fmt::format("image/hero/xtx{:03}.png", modelId);
}

std::string body(int modelId) {
    return fmt::format("image/hero/hbs{:03}.png", modelId);
}

std::string roundPortrait(int figure) {
    return fmt::format("image/hero/ytx{:03}.png", figure);
}

}  // namespace pictures
