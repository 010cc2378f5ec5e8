#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct EconomyMutation;

namespace LmMarket {

/// One completed purchase for money.
struct ProductData {
    /// The store's id, which is the catalogue's code.
    std::string productDefID;
    std::string receipt;
    /// The purchase was not the one in progress.
    bool restore = false;
    std::string localisedPrice;
    std::string currencyCode;
    bool subscription = false;
    std::string transactionID;
};

/// Every completed purchase, oldest first.
struct RestoreProductsData {
    std::vector<ProductData> products;
};

/// The JSON texts that the store keeps in the preference store. They are in players' saves and must never change.
namespace SavedForms {

std::string ToText(const EconomyMutation& entry);
std::string ToText(const RestoreProductsData& purchases);

/// None for a text that is no ledger entry.
std::optional<EconomyMutation> ReadMutation(std::string_view text);

/// Leaves out whatever cannot be read.
RestoreProductsData ReadPurchases(std::string_view text);

} // namespace SavedForms

} // namespace LmMarket
