/*
 * Holds plain records for items, packs, rewards and payments, with defaults for whatever is not
 * filled in. Item::Initialize takes the item records by their base type, and each kind of item
 * casts down to the record it understands.
 */
#pragma once

#include <limits>
#include <string>
#include <vector>

// The catalogue as a server would deliver it. An `image` names a sprite under "Sprites/"; a `color` is an HTML colour.
namespace Zelmor {

// The lowest int means that no id was given, which leaves 0 free to be a real one.
inline constexpr int kNoItemId = std::numeric_limits<int>::min();

struct ItemServer {
    // Makes the type polymorphic, which the dynamic_cast in Currency::Initialize requires.
    virtual ~ItemServer() = default;

    int id = kNoItemId;
    std::string itemName;
    std::string image;
    std::string color;
};

struct CurrencyServer : ItemServer {
    // Off unless the record sets it, and Currency::Initialize copies it, so a record that leaves
    // it alone turns the currency off.
    bool enabled = false;
    double defaultAmount = 0;
    double maxAmount = std::numeric_limits<double>::max();
};

struct SkinServer : ItemServer {
    bool enabled = true;
    bool unlockAtStart = false;
    double price = 0;
};

struct PackServer {
    int id = kNoItemId;
    std::string itemName;
    std::vector<int> contentIds;
    std::vector<int> contentAmounts;
    std::string image;
    std::string color;
};

struct RewardServer : PackServer {};

struct PaymentServer {
    virtual ~PaymentServer() = default;

    // A text, unlike the integer ids of items and packs.
    std::string id;
};

struct PaymentCurrencyServer : PaymentServer {
    int currencyId = kNoItemId;
    double cost = 0;
    float costMultiplier = 1;
    bool lockedOnNotPurchasable = true;
};

struct PaymentChestRoomServer : PaymentServer {
    std::string message = "Collect in Chest Room";
    double requirement = 3;
};

struct PaymentComingSoonServer : PaymentServer {
    PaymentComingSoonServer();

    std::string message;
};

}  // namespace Zelmor
