#pragma once

#include "Model/Fwd.h"
#include "Widget/Dialog/DialogLayer.h"

class TableView;
struct WebCallbacks;

/// The player's recent battles in a ladder, the latest first. They are fetched at every opening.
class LadderLogLayer : public DialogLayer {
public:
    using Request = std::function<void(const WebCallbacks&)>;

    explicit LadderLogLayer(Request request);
    /// For the log of a cross-server ladder, whose call names the player.
    ~LadderLogLayer() override;

    void onactivatedEnd() override;

private:
    void getLog();
    void getLogSuccessed(const char* body);

    Request m_request;
    std::vector<Ref<LadderLog>> m_entries;
    TableView* m_table;
};
