/*
 * Defines plain records that describe themselves through a class name and `VisitFields`, so that
 * reader and writer need no code for a particular record. The writer stores the name and the
 * visited fields. The reader finds the kind in `SavedValue` by that name, default-constructs it
 * and assigns its fields. A new record therefore needs a unique `kClassName`, a default
 * constructor, fields of types that `SavedValue` holds, and a place in the variant.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>

// The records that the file store can hold. Their class names and field names are written into players' saves: never
// change one. `VisitFields` shows each field, with its saved name, to the reader and the writer.
namespace Zelmor {

struct SavedItem {
    static constexpr std::string_view kClassName = "MarrowbyPackages.Tech.Items.SavedItem";

    explicit SavedItem(int id = 0) : id(id) {}
    virtual ~SavedItem() = default;

    // Not virtual: the static type decides which fields are visited. It hands out references,
    // through which the reader assigns.
    void VisitFields(auto&& visit) { visit("id", id); }

    int id;
};

struct SavedCurrency : SavedItem {
    // Hides the base's name, so the stream tells the derived record from a plain `SavedItem`.
    static constexpr std::string_view kClassName = "MarrowbyPackages.Tech.Items.SavedCurrency";

    SavedCurrency() = default;
    SavedCurrency(int id, double value) : SavedItem(id), value(value) {}

    void VisitFields(auto&& visit) {
        // The base's fields come first, so "id" is written before "value". The same visitor goes
        // on to the derived fields, which keeps its field count running.
        SavedItem::VisitFields(visit);
        visit("value", value);
    }

    double value = 0;
};

struct SavedSkin : SavedItem {
    static constexpr std::string_view kClassName = "MarrowbyPackages.Tech.Items.SavedSkin";

    SavedSkin() = default;
    SavedSkin(int id, bool isCollected, bool isUsed) : SavedItem(id), isCollected(isCollected), isUsed(isUsed) {}

    void VisitFields(auto&& visit) {
        SavedItem::VisitFields(visit);
        visit("isCollected", isCollected);
        visit("isUsed", isUsed);
    }

    bool isCollected = false;
    bool isUsed = false;
};

// Identified by a text, unlike `SavedItem`, whose id is a number.
struct SavedPack {
    static constexpr std::string_view kClassName = "MarrowbyPackages.Tech.Items.SavedPack";

    explicit SavedPack(std::string id = "") : id(std::move(id)) {}
    virtual ~SavedPack() = default;

    void VisitFields(auto&& visit) { visit("id", id); }

    std::string id;
};

struct SavedBundle : SavedPack {
    // The middle part differs from the other records' names. The reader compares the whole name,
    // so it must stay as it is.
    static constexpr std::string_view kClassName = "MarrowbyPackages.Tool.Shop.SavedBundle";

    SavedBundle() = default;
    SavedBundle(std::string id, int currentAmount) : SavedPack(std::move(id)), currentAmount(currentAmount) {}

    void VisitFields(auto&& visit) {
        SavedPack::VisitFields(visit);
        visit("currentAmount", currentAmount);
    }

    int currentAmount = 0;
};

// Has the same single field as `SavedPack`; in the stream only the class name tells them apart.
struct SavedPayment {
    static constexpr std::string_view kClassName = "MarrowbyPackages.Tech.Items.SavedPayment";

    explicit SavedPayment(std::string id = "") : id(std::move(id)) {}
    virtual ~SavedPayment() = default;

    void VisitFields(auto&& visit) { visit("id", id); }

    std::string id;
};

struct SavedPaymentCurrency : SavedPayment {
    static constexpr std::string_view kClassName = "MarrowbyPackages.Tech.Items.SavedPaymentCurrency";

    SavedPaymentCurrency() = default;
    SavedPaymentCurrency(std::string id, int numberOfPurchaseDone)
        : SavedPayment(std::move(id)), numberOfPurchaseDone(numberOfPurchaseDone) {}

    void VisitFields(auto&& visit) {
        SavedPayment::VisitFields(visit);
        visit("numberOfPurchaseDone", numberOfPurchaseDone);
    }

    int numberOfPurchaseDone = 0;
};

/// Whatever can stand under a key of the file store.
using SavedValue = std::variant<int, float, double, bool, std::string, SavedItem, SavedCurrency, SavedSkin, SavedPack,
                                SavedBundle, SavedPayment, SavedPaymentCurrency>;

}  // namespace Zelmor
