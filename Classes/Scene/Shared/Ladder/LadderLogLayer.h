#pragma once

#include "Model/Fwd.h"
#include "Widget/Dialog/DialogLayer.h"

class TableView;
struct WebCallbacks;

/// The player's recent battles in a ladder, the latest first. They are fetched at every opening.
class LadderLogLayer : public DialogLayer {
public:
    using Request = std::function<void(const WebCallbacks&)>;

    /// How a ladder's rows differ from plain ones, whose words are white and whose age stands centred.
    struct RowLook {
        std::optional<Color3> levelColor;
        std::optional<Color3> wordsColor;
        /// Whether the age hangs from its left end rather than standing centred.
        bool ageFromLeft = false;
    };

    /// The rows' words are white, but for a level colour that a ladder gives.
    explicit LadderLogLayer(Request request, std::optional<Color3> levelColor = {},
                            const DialogFrame& frame = frames::kList);
    LadderLogLayer(Request request, RowLook look, const DialogFrame& frame = frames::kList);
    ~LadderLogLayer() override;

    void onactivatedEnd() override;

protected:
    TableView* table() const { return m_table; }

private:
    void getLog();
    void getLogSuccessed(const char* body);

    Request m_request;
    RowLook m_look;
    std::vector<Ref<LadderLog>> m_entries;
    TableView* m_table;
};
