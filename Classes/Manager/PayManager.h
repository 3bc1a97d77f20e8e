#pragma once

/// The payment's calls that stand apart from a purchase.
class PayManager {
public:
    /// Asks the server for the player's diamonds, month card and purchases again; nothing in the game asks for it.
    static void getDiamond();
    /// Takes the answer to that: the player, the month card and each purchase record it holds.
    static void getDiamondSuccessed(const char* body);
};
