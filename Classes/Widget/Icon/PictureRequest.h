#pragma once

#include "Prelude.h"

/// The picture that a widget wants now. One that it asked for earlier is dropped when it arrives: were the last arrival
/// to win, a reused icon or card could end on the picture of what it showed before.
class PictureRequest {
public:
    /// Loads or downloads the picture. `owner` is the widget of which this request is a member. The callback gets null
    /// for a file that is no picture, and is not called at all when the download fails.
    void ask(const std::string& path, Object* owner, const std::function<void(Texture*)>& onArrival);
    void cancel() { m_path.clear(); }

    bool wants(const std::string& path) const { return m_path == path; }

private:
    std::string m_path;
};

/// The files of the pictures that are fetched on demand.
namespace pictures {

std::string item(int iconNumber);
/// An equipment icon's picture, by its number in five digits.
std::string equipment(int iconNumber);
/// The same picture as the reward lists name it, by the number as it stands.
std::string plainEquipment(int iconNumber);
std::string skill(int iconId);
/// All levels of a castellan's skill, which differ in the id's last digit, share a picture.
std::string castellanSkill(int skillId);
/// Of a hero's model or a player's figure: the head, the whole body and the round head of the top banner.
std::string portrait(int modelId);
std::string body(int modelId);
std::string roundPortrait(int figure);

}  // namespace pictures
