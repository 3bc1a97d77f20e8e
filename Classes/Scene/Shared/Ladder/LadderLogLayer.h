#pragma once

#include "Model/Fwd.h"
#include "Widget/Dialog/DialogLayer.h"
#include "Widget/Icon/PictureRequest.h"

class TableView;
struct WebCallbacks;

/// The player's recent battles in a ladder, the latest first. They are fetched at every opening.
class LadderLogLayer : public DialogLayer {
public:
    using Request = std::function<void(const WebCallbacks&)>;

    /// How a ladder's log looks. By default the words are white, the level hangs from its left end, the age stands
    /// centred and the table stands in the panel's middle.
    struct RowLook {
        std::optional<Color3> levelColor;
        std::optional<Color3> wordsColor;
        /// Whether the level hangs from its left end rather than standing centred; the name follows it either way.
        bool levelFromLeft = true;
        /// Whether the age hangs from its left end rather than standing centred.
        bool ageFromLeft = false;
        /// How far above the panel's foot the table stands; without it the table stands in the panel's middle.
        std::optional<float> tableFoot;
    };

    LadderLogLayer(Request request, RowLook look, const DialogFrame& frame = frames::kList);
    ~LadderLogLayer() override;

    void onactivatedEnd() override;

protected:
    TableView* table() const { return m_table; }

private:
    void getLog();
    void getLogSuccessed(const char* body);
    /// The network alert, without sending the request again.
    void apiFailed();

    Request m_request;
    RowLook m_look;
    std::vector<Ref<LadderLog>> m_entries;
    TableView* m_table;
};

/// One battle of a ladder's log.
class LadderLogCell : public Sprite {
public:
    LadderLogCell(const LadderLog& entry, const LadderLogLayer::RowLook& look);

    /// Shows another battle in place of the one shown.
    void updateInfo(const LadderLog& entry);
    /// Puts the portrait, once it has come, in its frame; nothing for no picture.
    void showPic(Texture* texture);

private:
    void addRankChange(int change);
    void addPortrait(int gender);
    void addWords(const LadderLog& entry, const LadderLogLayer::RowLook& look);

    LadderLogLayer::RowLook m_look;
    Sprite* m_portrait = nullptr;
    PictureRequest m_portraitRequest;
};
