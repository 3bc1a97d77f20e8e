/*
 * Runs a dialog of four tabs in which m_tab decides which list, buttons and counter are on show.
 * Touching a tab switches m_tab, redraws from the lists already held and then asks the server for
 * a new one; the reply handler replaces its list and calls updatePanel again. The friend records
 * live in playerData(), and m_friends is a sorted copy rebuilt on each redraw, while the found
 * players, gifts and requests are held here. The badge counts also live in playerData(), so a
 * handler that changes a list has to write its count there before it redraws.
 */
#include "Scene/Social/Friends/MainFriendLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/GameConstantManager.h"
#include "Manager/Notifications.h"
#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Player/SocialRecords.h"
#include "Model/Social/FriendInfo.h"
#include "Scene/Social/Friends/FriendCells.h"
#include "Scene/Social/PlayerCards.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"

namespace {

constexpr int kLevel = 1;
// Caps the length of the typed text, not its value: 16 digits can exceed an int, so searchPlayer
// depends on social::searchedId for a usable id or a refusal.
constexpr int kLongestSearch = 16;
/// What a row is tagged with inside its table cell.
constexpr int kRowTag = 100;

int ownId() {
    return playerData()->getPlayerInfo()->getId();
}

/// A bare row of that kind, filled with the entry.
template <class Row, class Entry>
Row* filledRow(MainFriendLayer* panel, const Entry& entry) {
    // Entry is deduced from the argument, so the row type decides whether updateInfo takes a
    // pointer (friends, found players) or a reference (gifts, requests).
    auto* row = make<Row>(panel);
    row->updateInfo(entry);
    return row;
}

// Removes at most one record, the first whose getter returns the value. The getter is a parameter
// because gifts are matched by their own id and requests by the id of player 1.
template <class Record>
void eraseFirst(std::vector<Ref<Record>>& records, int (Record::*key)() const, int value) {
    const auto found = std::ranges::find_if(records, [&](const Record* record) { return (record->*key)() == value; });
    // Finding nothing is normal and changes nothing, but the test has to stay: erasing end() is
    // undefined behaviour.
    if (found != records.end()) records.erase(found);
}

}  // namespace

// hideUIObj comes last because addBottomBar and addSearchBar fill the m_tabParts it walks. Nothing
// is drawn from the lists yet; that waits for onactivatedEnd.
MainFriendLayer::MainFriendLayer() : DialogLayer(kLevel) {
    addFrame(frames::kWide, "friend_label_friend.png");
    addTabs();
    addList();
    addBottomBar();
    addSearchBar();
    hideUIObj();
}

void MainFriendLayer::hideUIObj() {
    for (const auto& [tab, part] : m_tabParts) part->setVisible(false);
}

// Defined here and not in the header, where FriendInfo is only forward-declared: the vectors of
// Ref are destroyed where the full type is known.
MainFriendLayer::~MainFriendLayer() = default;

void MainFriendLayer::addTabs() {
    ui::sprite(panel(), "friend_cell_bg.png", ui::midline(panel(), 350));
    RadioMenu* tabs = ui::radioMenu(panel(), controlPriority()).z(3);
    // Builds the two picture names from one word, "energy" giving friend_btn_energy_1.png and
    // friend_btn_energy_2.png, and stores the tab in the tag, which changePanel casts back.
    const auto addTab = [&](const char* name, float x, Tab tab) {
        return ui::tab(tabs, fmt::format("friend_btn_{}_1.png", name), fmt::format("friend_btn_{}_2.png", name),
                       {x, 372}, {this, &MainFriendLayer::changePanel})
            .tag(static_cast<int>(tab));
    };
    // Has to agree with the initial value of m_tab, or the highlighted button and the list would
    // differ at first.
    tabs->setSelectedItem_(addTab("friend", 84, Tab::friends));
    addTab("search", 214, Tab::search);
    m_giftBadge = Badge::addTo(addTab("energy", 344, Tab::gifts));
    m_requestBadge = Badge::addTo(addTab("commit", 474, Tab::requests));
}

Size MainFriendLayer::cellSizeForTable() const {
    return FriendCell::kSize;
}

void MainFriendLayer::addList() {
    const Size row = cellSizeForTable();
    // Shifting by half a row's width centres the table. The height given here is that of a single
    // row; updatePanel sets the real one, which depends on the tab.
    m_table = ui::table(panel(), {ui::midline(panel(), 90, -row.width / 2), row}, controlPriority(),
                        {.size = row,
                         .count = [this] { return numberOfCellsInTableView(); },
                         .make = [this](int index) { return makeRow(index); },
                         .onTap = [this](int index) { tableCellTouched(index); },
                         .corner = Vec2()});
}

void MainFriendLayer::addBottomBar() {
    Node* bar = ui::sprite(panel(), "friend_bottom.png", ui::midline(panel(), 51));
    const float middle = bar->getHeight() / 2;
    m_counterCaption = ui::place(bar, Sprite::create(), {140, middle});
    m_counter = ui::bitmapLabel(bar, "", {140, middle}).anchor(Anchor::left);

    // The four buttons share one position, and m_tabParts keeps all but the current tab's hidden.
    // The action is captured by value since it is a parameter that is gone by the time the button
    // is touched. The sound is played here, so the actions don't play it themselves; randPlayer
    // also runs from changePanel, which has played it already.
    const auto addAction = [this](Tab tab, const char* picture, void (MainFriendLayer::*action)()) {
        m_tabParts.emplace_back(tab, ui::button(menu(), picture, {690, 50}, [this, action] {
                                    AudioManager::playUIOpenEffect();
                                    (this->*action)();
                                }));
    };
    addAction(Tab::friends, "friend_btn_send_all.png", &MainFriendLayer::sendAll);
    addAction(Tab::search, "friend_btn_refresh.png", &MainFriendLayer::randPlayer);
    addAction(Tab::gifts, "friend_btn_get_all.png", &MainFriendLayer::receiveAll);
    addAction(Tab::requests, "friend_btn_commit_all.png", &MainFriendLayer::commitAll);
}

void MainFriendLayer::addSearchBar() {
    Node* well = ui::sprite(panel(), "friend_input_bg.png", {328, 315});
    m_searchField = ui::textField(well, {580, 44}, well->getContentCenter(), controlPriority(2), 22);
    m_searchField->setPlaceholder(tr("STRING_FRIEND_TIPS_3"));
    m_searchField->setFontColor(GAME_BLACK);
    m_searchField->setPlaceholderColor(GAME_BLACK);
    m_searchField->setMaxLength(kLongestSearch);
    m_searchField->setInputMode(TextField::InputMode::numeric);
    // The field's background and the search button are two entries under the same tab, so they
    // appear and vanish together; the field is a child of its background and follows it.
    m_tabParts.emplace_back(Tab::search, well);
    m_tabParts.emplace_back(
        Tab::search, ui::button(menu(), "friend_btn_search.png", {760, 315}, {this, &MainFriendLayer::searchPlayer}));
}

MainFriendLayer::Badge MainFriendLayer::Badge::addTo(Node* button) {
    // Hidden until show gets a count of at least 1. The number is a child of the plate, so hiding
    // the plate hides both.
    Node* plate = ui::sprite(button, "icon_count.png", {112, 36}).z(1).hidden();
    return {plate, ui::bitmapLabel(plate, "", plate->getContentCenter()).color(GAME_YELLOW).scale(0.8f)};
}

void MainFriendLayer::Badge::show(int count) const {
    // With a count of 3 the plate appears and reads "3"; with 0 the text becomes "0" but stays out
    // of sight.
    plate->setVisible(count >= 1);
    number->setText(std::to_string(count));
}

// The first draw uses the friends already in the store; no list is requested here.
void MainFriendLayer::onactivatedEnd() {
    DialogLayer::onactivatedEnd();
    updatePanel();
}

void MainFriendLayer::closeTouched() {
    AudioManager::playUIOpenEffect();
    deactivate();
}

// ---- Drawing

void MainFriendLayer::updatePanel() {
    // Copied on all four tabs, not just the friends tab, because showCounter prints the size of
    // m_friends on the search and requests tabs too.
    const std::vector<PlayerFriend*> friends = playerData()->getPlayerFriendArray();
    m_friends.assign(friends.begin(), friends.end());
    // A stable sort leaves friends that compare equal in the store's order, so they don't swap
    // places between redraws.
    std::ranges::stable_sort(m_friends, social::friendSort);

    // Hiding everything first means the loop need not know which tab was shown before.
    hideUIObj();
    for (const auto& [tab, part] : m_tabParts) {
        if (tab == m_tab) part->setVisible(true);
    }
    // The view is 3 rows high on the search tab and 4 on the others, so it is set before the
    // reload that fills it.
    m_table->setViewSize({FriendCell::kSize.width, FriendCell::kSize.height * rowsInView()});
    m_table->reloadData();
    showCounter();
    updateFlag();
}

// Counts real entries only. The table may ask for more rows than this, so code that turns a row
// index into an entry has to compare with it first.
int MainFriendLayer::entryCount() const {
    switch (m_tab) {
    case Tab::friends: return std::ssize(m_friends);
    case Tab::search: return std::ssize(m_found);
    case Tab::gifts: return std::ssize(m_gifts);
    case Tab::requests: return std::ssize(m_requests);
    }
    return 0;
}

Node* MainFriendLayer::makeRow(int index) {
    Node* row = makeFilledRow(index);
    row->setTag(kRowTag);
    return row;
}

// Fills a row from the current tab's list, or returns a bare one past its end. With 2 gifts the
// table asks for max(2, 4) = 4 rows: 0 and 1 are filled, 2 and 3 are bare. With 6 gifts there are
// 6 rows and no bare ones.
Node* MainFriendLayer::makeFilledRow(int index) {
    if (index < entryCount()) {
        switch (m_tab) {
        case Tab::friends: return filledRow<FriendFriendCell>(this, m_friends[index].get());
        case Tab::search: return filledRow<FriendSearchCell>(this, m_found[index].get());
        case Tab::gifts: return filledRow<FriendEnergyCell>(this, *m_gifts[index]);
        case Tab::requests: return filledRow<FriendRequireCell>(this, *m_requests[index]);
        }
    }
    return make<FriendCell>(this);
}

void MainFriendLayer::showCounter() {
    // The gifts tab counts what may still be received today against the daily limit; the other
    // tabs count friends against the most allowed.
    if (m_tab == Tab::gifts) {
        m_counterCaption->setPicture("friend_label_left.png");
        m_counter->setText(fmt::format("{}/{}", social::giftsLeftToday(), gameConstant(KEY_FRIEND_RECEIVE_TIMES)));
    } else {
        m_counterCaption->setPicture("friend_label_cur_friend.png");
        m_counter->setText(fmt::format("{}/{}", m_friends.size(), masterData()->getFriendMax()));
    }
    // Placed last because the two captions are different pictures, and the number has to start to
    // the right of the one just set.
    m_counter->setPosition(ui::rightOf(m_counterCaption, 8));
}

// The badges read the counts in playerData(), not the sizes of m_gifts and m_requests, so they are
// right before those lists have been fetched. The event then tells listeners elsewhere that the
// counts may have changed.
void MainFriendLayer::updateFlag() {
    m_giftBadge.show(playerData()->getFriendEnergy());
    m_requestBadge.show(playerData()->getFriendRequire());
    Notifications::post(Topic::kFriendEvent);
}

// ---- Tabs and cards

void MainFriendLayer::changePanel(MenuItem* button) {
    const auto tab = static_cast<Tab>(button->getTag());
    AudioManager::playUIOpenEffect();
    // exchange stores the new tab and returns the old one. Going from friends to gifts returns
    // friends and carries on; touching gifts again returns gifts and stops, with no second
    // request.
    if (std::exchange(m_tab, tab) == tab) return;
    // Drawn at once: else, until a list arrives, the old tab's rows would answer touches with the new tab's entries.
    updatePanel();
    // The handlers don't look at m_tab. A reply that comes after the player has moved on fills its
    // own list, and updatePanel then draws whichever tab is current.
    switch (tab) {
    case Tab::friends: WebApi::getFriendList({this, &MainFriendLayer::getFriendListSuccessed, Reply::failed}); break;
    case Tab::search: randPlayer(); break;
    case Tab::gifts: WebApi::getSendEnergy({this, &MainFriendLayer::getSendEnergySuccessed, Reply::failed}); break;
    case Tab::requests:
        WebApi::getFriendRequire({this, &MainFriendLayer::getFriendRequireSuccessed, Reply::failed});
        break;
    }
}

void MainFriendLayer::tableCellTouched(int index) {
    AudioManager::playUIOpenEffect();
    // Bare rows have no player behind them, and gift rows open no card.
    if (index >= entryCount() || m_tab == Tab::gifts) return;
    const Node* cell = m_table->getCell(index);
    // The table may hold no cell for the index, and the row is found by the tag makeRow gave it;
    // either lookup may come back null.
    const auto* row = cell ? cell->getChildByTag<FriendCell>(kRowTag) : nullptr;
    if (row) getFriendInfo(row->getFriendId(), m_tab == Tab::friends);
}

void MainFriendLayer::getFriendInfo(int playerId, bool deletable) {
    // An id of 0 stands for no player, so nothing is requested.
    if (playerId == 0) return;
    // Captures deletable as it was at the touch, so a change of tab before the reply doesn't alter
    // what the card offers.
    const auto showCard = [this, deletable](const char* body) {
        const auto reply = Reply::accept(body);
        if (!reply) return;
        activatedTips(FriendInfo::create(reply->data()), deletable);
    };
    WebApi::getFriendInfo(playerId, {this, showCard, Reply::failed});
}

void MainFriendLayer::activatedTips(const FriendInfo* player, bool deletable) {
    // lazyChild has to set m_card, which the next lines use. The card gets updatePanel as a
    // callback, so that the panel can be redrawn from its side.
    if (!m_card) ui::lazyChild(this, m_card, weakCall(this, &MainFriendLayer::updatePanel))->setMainFriendLayer(this);
    m_card->activate();
    m_card->updateInfo(player, deletable);
}

// ---- Friends

void MainFriendLayer::getFriendListSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // Cleared only after the reply is accepted, so a refused one leaves the old friends in place.
    // Without clearing, friendships ended on the server would stay in the list.
    playerData()->clearPlayerFriend();
    for (PlayerFriend* friendship : Reply::recordsOf<PlayerFriend>(reply->data())) {
        friendship->adjustTime();
        playerData()->setPlayerFriend(friendship);
    }
    updatePanel();
}

void MainFriendLayer::sendAll() {
    if (m_tab != Tab::friends || playerData()->getPlayerFriendInfos().empty()) return;
    WebApi::sendEnergyAll({this, &MainFriendLayer::sendEnergyAllSuccessed, Reply::failed});
}

void MainFriendLayer::sendEnergyAllSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    reply->store(keys::playerFriendEnergy);
    // The friends themselves are unchanged, so the rows are rebuilt without a full updatePanel and
    // the player keeps the scroll position.
    m_table->reloadKeepingOffset();
}

// ---- Search

void MainFriendLayer::randPlayer() {
    WebApi::randPlayer({this, &MainFriendLayer::randPlayerSuccessed, Reply::failed});
}

void MainFriendLayer::randPlayerSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    m_found = Reply::recordsOf<FriendInfo>(reply->data());
    updatePanel();
}

void MainFriendLayer::searchPlayer() {
    AudioManager::playUIOpenEffect();
    // Holds either a refusal to show or the id, so std::get below is valid only once the string
    // has been ruled out.
    const auto searched = social::searchedId(m_searchField->getText());
    if (const auto* refusal = std::get_if<std::string>(&searched)) return TipsLayer::TipsOn(*refusal);
    const int playerId = std::get<int>(searched);
    // The player's own id ends the search silently and leaves the text in the field; any other id
    // clears the field before the request goes out.
    if (playerId == ownId()) return;
    m_searchField->setText("");
    WebApi::searchFriend(playerId, {this, &MainFriendLayer::searchPlayerSuccessed, Reply::failed});
}

void MainFriendLayer::searchPlayerSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply || !reply->get("result").isInt()) return;
    // A result of 1 means a player was found; any other integer shows the tip and keeps the
    // current list.
    if (reply->get("result").asInt() != 1) return ui::tip("STRING_FRIEND_TIPS_5");
    if (FriendInfo* player = reply->record<FriendInfo>("friendInfo")) {
        // The found player replaces the whole list, so the tab shows one filled row and two bare
        // ones.
        m_found = {player};
        updatePanel();
    }
}

// The player stays in the list, marked as added. The mark sits on the held record, so it lasts
// until another reply replaces m_found.
void MainFriendLayer::addFriend(int playerId) {
    if (m_tab != Tab::search) return;
    for (FriendInfo* player : m_found) {
        if (player->getId() == playerId) player->setAdd(true);
    }
    updatePanel();
}

// ---- Gifts

void MainFriendLayer::getSendEnergySuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    m_gifts = Reply::recordsOf<PlayerFriendEnergyLog>(reply->data());
    updatePanel();
}

// Updates the list and the stored count but doesn't redraw; the badge follows at the next
// updatePanel.
void MainFriendLayer::receiveEnergy(int giftId) {
    if (m_tab != Tab::gifts) return;
    eraseFirst(m_gifts, &PlayerFriendEnergyLog::getId, giftId);
    playerData()->setFriendEnergy(std::ssize(m_gifts));
}

void MainFriendLayer::receiveAll() {
    if (m_tab != Tab::gifts || m_gifts.empty()) return;
    // Checked before the request, so a refusal costs no call to the server.
    if (const auto refusal = social::giftRefusal()) return TipsLayer::TipsOn(*refusal);
    WebApi::receiveEnergyAll({this, &MainFriendLayer::receiveAllSuccessed, Reply::failed});
}

void MainFriendLayer::receiveAllSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    reply->store(keys::playerFriendEnergy, keys::playerInfo.withNotices());
    // Only the gifts the reply names are removed. Holding 7, 8 and 9, a reply of [7, 9] leaves 8
    // and a count of 1.
    for (const int giftId : reply->get("logIdArray").asInts())
        eraseFirst(m_gifts, &PlayerFriendEnergyLog::getId, giftId);
    playerData()->setFriendEnergy(std::ssize(m_gifts));
    updatePanel();
}

// ---- Requests

void MainFriendLayer::getFriendRequireSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    m_requests = Reply::recordsOf<PlayerFriend>(reply->data());
    requestsChanged();
}

// The id is that of the player who asked, which a request holds as player 1.
void MainFriendLayer::clearRequire(int requesterId) {
    if (m_tab != Tab::requests) return;
    eraseFirst(m_requests, &PlayerFriend::getPlayerId1, requesterId);
    requestsChanged();
}

void MainFriendLayer::commitAll() {
    if (m_requests.empty()) return;
    WebApi::commitRequireAll({this, &MainFriendLayer::commitAllSuccessed, Reply::failed});
}

void MainFriendLayer::commitAllSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // An accepted friendship goes into the store, but the matching request is dropped either way.
    // It is looked up by the id of the player who isn't the user, which otherSideOf works out from
    // the record and the user's own id.
    for (PlayerFriend* friendship : reply->records<PlayerFriend>("playerFriendArray")) {
        friendship->adjustTime();
        if (friendship->isAccepted()) playerData()->setPlayerFriend(friendship);
        eraseFirst(m_requests, &PlayerFriend::getPlayerId1, social::otherSideOf(*friendship, ownId()).id);
    }
    requestsChanged();
}

// The count is written first because updatePanel reads it back for the badge.
void MainFriendLayer::requestsChanged() {
    playerData()->setFriendRequire(std::ssize(m_requests));
    updatePanel();
}
