/*
 * Turns ledger entries and completed purchases into JSON text for the preference store and back
 * again. Each writer fills a JSON table for Encode; each reader decodes the text and looks up its
 * members leniently, so one that is missing or of the wrong kind becomes an empty value. A writer
 * and its reader must use the same key strings, since texts saved earlier are read with them.
 */
#include "store/economy/SavedForms.h"

#include "core/json/JsonSerializer.h"
#include "server/requests/EconomyRequests.h"

#include <limits>

namespace LmMarket::SavedForms {
namespace {

using ObjectType = EconomyMutation::ObjectType;

// A table that cannot be encoded gives an empty text, not an error.
std::string Encode(Json::Table table) {
    return JsonSerializer::JsonEncode(std::move(table)).value_or("");
}

/// The member of that name and kind, or an empty one.
template <class T>
T Member(const Json::Value& object, std::string_view key) {
    // Anything but a table leaves this pointer null, so the readers need no check of their own for
    // a text that decodes to something else.
    const auto* table = object.If<Json::Table>();
    const T* member = table ? Json::Find<T>(*table, key) : nullptr;
    return member ? *member : T();
}

/// The reader takes the lowest 32-bit number for a 64-bit one.
int AmountOf(const Json::Value& entry) {
    constexpr int LOWEST = std::numeric_limits<int>::min();
    // The wide kind is tried first: for -2147483648 the int lookup finds nothing and would give 0,
    // losing the amount. An ordinary amount such as -50 is not found as a 64-bit number, counts as
    // 0 in the comparison and is then read as an int.
    return Member<std::int64_t>(entry, "amount") == LOWEST ? LOWEST : Member<int>(entry, "amount");
}

} // namespace

std::string ToText(const EconomyMutation& entry) {
    return Encode({{"mutationIndex", entry.mutationIndex},
                   {"amount", entry.amount},
                   {"type", entry.type},
                   {"description", entry.description},
                   {"objectType", static_cast<int>(entry.objectType)},
                   {"objectKey", entry.objectKey}});
}

std::optional<EconomyMutation> ReadMutation(std::string_view text) {
    const Json::Value object = JsonSerializer::JsonDecode(text);
    const EconomyMutation entry{.mutationIndex = Member<int>(object, "mutationIndex"),
                                .amount = AmountOf(object),
                                .type = Member<std::string>(object, "type"),
                                .description = Member<std::string>(object, "description"),
                                .objectType = static_cast<ObjectType>(Member<int>(object, "objectType")),
                                .objectKey = Member<std::string>(object, "objectKey")};
    // An entry needs a known object type, because the cast above accepts any number, and a
    // non-empty type. Other members may be missing: without an amount, the entry is still returned
    // with 0.
    const bool known = entry.objectType == ObjectType::BANK || entry.objectType == ObjectType::INVENTORY;
    return known && !entry.type.empty() ? std::optional(entry) : std::nullopt;
}

std::string ToText(const RestoreProductsData& purchases) {
    Json::List products;
    for (const ProductData& purchase : purchases.products) {
        products.emplace_back(Json::Table{{"productDefID", purchase.productDefID},
                                          {"receipt", purchase.receipt},
                                          {"restore", purchase.restore},
                                          {"localisedPrice", purchase.localisedPrice},
                                          {"currencyCode", purchase.currencyCode},
                                          {"subscription", purchase.subscription},
                                          {"transactionID", purchase.transactionID}});
    }
    return Encode({{"products", std::move(products)}});
}

RestoreProductsData ReadPurchases(std::string_view text) {
    RestoreProductsData purchases;
    // Member returns the list by value, so the loop runs over a copy that does not depend on the
    // decoded document.
    for (const Json::Value& object : Member<Json::List>(JsonSerializer::JsonDecode(text), "products")) {
        if (object.If<Json::Table>()) {
            purchases.products.push_back({.productDefID = Member<std::string>(object, "productDefID"),
                                          .receipt = Member<std::string>(object, "receipt"),
                                          .restore = Member<bool>(object, "restore"),
                                          .localisedPrice = Member<std::string>(object, "localisedPrice"),
                                          .currencyCode = Member<std::string>(object, "currencyCode"),
                                          .subscription = Member<bool>(object, "subscription"),
                                          .transactionID = Member<std::string>(object, "transactionID")});
        }
    }
    return purchases;
}

} // namespace LmMarket::SavedForms
