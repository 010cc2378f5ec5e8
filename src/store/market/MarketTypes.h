#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class InventoryGroup;
class InventoryItem;
class ItemRarity;
class Product;

namespace LmMarket {

using ProductPtr = std::shared_ptr<Product>;
using Products = std::vector<ProductPtr>;
using ItemPtr = std::shared_ptr<InventoryItem>;
using Items = std::vector<ItemPtr>;

/// A callback is only ever given SUCCESS, CANNOT_AFFORD or ERROR.
enum class PurchaseResult : std::int32_t { NONE, SUCCESS, SUCCESS_APP_STORE, CANNOT_AFFORD, ERROR };

/// The product is null with CANNOT_AFFORD, and for a purchase that the store completed unasked.
using PurchaseCallback = std::function<void(const ProductPtr&, PurchaseResult)>;

/// The first of `records` whose `field` is `value`, or null. An empty value matches nothing.
template <std::ranges::range Records, class Field>
std::ranges::range_value_t<Records> FindRecord(const Records& records, Field field, std::string_view value) {
    const auto found = std::ranges::find(records, value, field);
    return !value.empty() && found != records.end() ? *found : nullptr;
}

} // namespace LmMarket
