/*
 * Lets the player pick a server from his characters or from blocks of the full list. The left
 * table chooses a group, m_selectedGroup remembers it, and the right table derives its cells from
 * it through shownServers. A tap on a cell or on the last server's box ends in selectServer, which
 * closes the panel, clears the old server's data, sets the new one and runs the opener's callback.
 * Both tables compute their content from the player data on request, so they have to be reloaded
 * whenever the data or the group changes.
 */
#include "Scene/Start/StartServerLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Preferences/PreferenceManager.h"
#include "Manager/Stores.h"
#include "Model/Player/AccountRecords.h"
#include "Scene/Start/ServerCells.h"
#include "Scene/Start/StartRules.h"
#include "Scene/Start/StartScene.h"
#include "Widget/Kit/Build.h"

namespace {

constexpr Insets kBoxInsets{30, 30};

std::vector<ServerBlock> offeredBlocks() {
    return serverBlocks(static_cast<int>(playerData()->getServerInfoArray().size()));
}

// Row 0 stands for the player's characters, so row n shows block n - 1. With 23 servers, row 1 is
// the block {0, 3} and is labelled from servers 2 and 0, the last one first.
Node* makeGroupCell(int index) {
    auto* cell = make<ServerGroup>();
    if (index == 0) {
        cell->setCharacterGroup();
    } else {
        const std::vector<ServerInfo*> servers = playerData()->getServerInfoArray();
        const ServerBlock block = offeredBlocks()[index - 1];
        cell->updateInfo(*servers[block.last()], *servers[block.first]);
    }
    return cell;
}

}  // namespace

StartServerLayer::StartServerLayer() : ActivateLayer(2) {
    setZOrder(100);
    addLastServerBox();
    addGroupBox();
    addServerBox();
}

void StartServerLayer::setStartScene(StartScene* scene) {
    m_scene = scene;
}

void StartServerLayer::addLastServerBox() {
    m_topBox = ui::stretched(this, "start_server_bg_1.png", {600, 132}, ui::visibleCenter() + Vec2(0, 200), kBoxInsets);
    ui::sprite(m_topBox, "icon_decoration_2.png", ui::midline(m_topBox, 126));
    ui::sprite(m_topBox, "start_server_label_1.png", ui::midline(m_topBox, 92));
    m_lastServer = ui::place(m_topBox, make<ServerItem>(), ui::midline(m_topBox, 30, -190));
}

void StartServerLayer::addGroupBox() {
    m_leftBox =
        ui::stretched(this, "start_server_bg_2.png", {200, 406}, ui::visibleCenter() + Vec2(-200, -65), kBoxInsets);
    // The count has one row more than there are blocks, for the characters: 23 servers make three
    // blocks and four rows. With no servers that one row remains.
    m_groups = ui::table(m_leftBox, {10, 25, 180, 355}, controlPriority(),
                         {.size = ServerGroup::kSize,
                          .count = [] { return static_cast<int>(offeredBlocks().size()) + 1; },
                          .make = makeGroupCell,
                          .onTap = [this](int index) { groupTouched(index); }});
}

void StartServerLayer::addServerBox() {
    m_rightBox =
        ui::stretched(this, "start_server_bg_2.png", {400, 406}, ui::visibleCenter() + Vec2(100, -65), kBoxInsets);
    ui::sprite(m_rightBox, "image/ui/server_label.png", ui::midline(m_rightBox, 368));
    // Cell size and cell type both depend on the selected group and must agree, which is why both
    // test the same value.
    const TableSource source{
        .count = [this] { return static_cast<int>(shownServers().size()); },
        .cellSize =
            [this](int) { return m_selectedGroup == kCharacterGroup ? CharacterItem::kSize : ServerItem::kSize; },
        .makeCell = [this](int index) { return makeServerCell(index); },
        .touched = [this](int, Node* cell) { serverTouched(cell); },
    };
    m_servers = ui::place(m_rightBox, TableView::create(source, {380, 325}), {10, 25});
    m_servers->setTouchPriority(controlPriority());
}

void StartServerLayer::onactivatedEnd() {
    ActivateLayer::onactivatedEnd();
    updateInfo();
}

void StartServerLayer::updateInfo() {
    // If the saved id matches no known server, the box at the top keeps what it showed before.
    if (const ServerInfo* last = playerData()->getServerInfoById(PreferenceManager::sharedInstance()->getServerId())) {
        m_lastServer->updateInfo(*last);
    }
    m_groups->reloadData();
    m_servers->reloadData();
}

// In the character group an id that is no longer known yields a null entry, so positions still
// match the remembered ids. Callers must test each entry.
std::vector<ServerInfo*> StartServerLayer::shownServers() const {
    const DataManager* store = playerData();
    if (m_selectedGroup == kCharacterGroup) {
        std::vector<ServerInfo*> servers;
        for (const int id : store->getUserServerVector(store->getUserId()))
            servers.push_back(store->getServerInfoById(id));
        return servers;
    }
    const std::vector<ServerBlock> blocks = offeredBlocks();
    // The list can have become shorter since the group was chosen; the table is then empty instead
    // of reading past the last block.
    if (m_selectedGroup >= std::ssize(blocks)) return {};
    const std::vector<ServerInfo*> servers = store->getServerInfoArray();
    const auto first = servers.begin() + blocks[m_selectedGroup].first;
    // With 23 servers, group 1 is the block {3, 10} and gives the servers at positions 3 to 12.
    return {first, first + blocks[m_selectedGroup].count};
}

Node* StartServerLayer::makeServerCell(int index) const {
    const std::vector<ServerInfo*> servers = shownServers();
    if (index >= std::ssize(servers)) return nullptr;
    if (m_selectedGroup == kCharacterGroup) {
        // A remembered server that is no longer on offer keeps its cell, empty.
        auto* cell = make<CharacterItem>();
        if (servers[index]) cell->updateInfo(playerData()->getUserId(), *servers[index]);
        return cell;
    }
    // Unlike a character, a server of a block has no cell at all when its entry is null.
    if (!servers[index]) return nullptr;
    auto* cell = make<ServerItem>();
    cell->updateInfo(*servers[index]);
    return cell;
}

// A touch on the top box picks the last server, one on the lower boxes is claimed so that the
// panel stays open, and one anywhere else closes the panel and is not claimed.
bool StartServerLayer::onTouchBegan(Touch& touch) {
    const Vec2 point = touch.getLocation();
    if (m_topBox->containsWorldPoint(point)) {
        selectServer(PreferenceManager::sharedInstance()->getServerId());
        return true;
    }
    if (m_leftBox->containsWorldPoint(point) || m_rightBox->containsWorldPoint(point)) return true;
    deactivate();
    return false;
}

void StartServerLayer::groupTouched(int index) {
    // The inverse of the row numbering: row 0 gives -1 and row 1 gives block 0. The right table
    // has to be reloaded at once, as its cells still belong to the old group.
    m_selectedGroup = index - 1;
    m_servers->reloadData();
}

void StartServerLayer::serverTouched(Node* cell) {
    AudioManager::playUIOpenEffect();
    // Zero means that nothing was picked, and it stays zero for a cell of neither type.
    int serverId = 0;
    if (const auto* item = dynamic_cast<const ServerItem*>(cell)) {
        // The closed state is tested for block cells only; a character's cell goes on to
        // selectServer whatever its server's state.
        if (item->getStatus() == kServerStateClosed) return;
        serverId = item->getServerId();
    } else if (const auto* character = dynamic_cast<const CharacterItem*>(cell)) {
        serverId = character->getServerId();
    }
    if (serverId != 0) selectServer(serverId);
}

void StartServerLayer::selectServer(int serverId) {
    // Closes first, so the panel also goes away when the server is unknown or already the current
    // one; neither case clears any data.
    deactivate();
    // Held by a Ref because the resets below run before the server is handed back to the store.
    const Ref<ServerInfo> server = playerData()->getServerInfoById(serverId);
    const ServerInfo* current = playerData()->getCurrentServerInfo();
    if (!server || (current && current->getId() == serverId)) return;

    PreferenceManager::sharedInstance()->reset();
    playerData()->resetPlayerData();
    // Must follow the resets, so that they cannot clear the new choice, and precede the callback,
    // which reads the current server to refresh the start panel.
    playerData()->setCurrentServerInfo(server);
    if (m_onPicked) m_onPicked();
}
