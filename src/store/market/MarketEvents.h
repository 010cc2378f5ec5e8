#pragma once

#include "engine/base/Event.h"

namespace LmMarket {

/// News from the store. What the player owns can change with ProductsFetched, ProductPurchased and InventoryFetched.
struct MarketEvents {
    /// The platform store's prices have been merged into the catalogue.
    static inline Engine::Event<> ProductsFetched;
    /// A purchase for money has completed.
    static inline Engine::Event<> ProductPurchased;
    /// This and BankFetched are raised for the server's reply, not for a cached one.
    static inline Engine::Event<> InventoryFetched;
    static inline Engine::Event<> BankFetched;
    /// The catalogue of items has arrived.
    static inline Engine::Event<> InventoryItemsFetched;
    static inline Engine::Event<> CurrencyUpdated;

    static void SendProductsFetchedEvent() { ProductsFetched.Raise(); }
    static void SendProductPurchasedEvent() { ProductPurchased.Raise(); }
    static void SendInventoryFetchedEvent() { InventoryFetched.Raise(); }
    static void SendBankFetchedEvent() { BankFetched.Raise(); }
    static void SendInventoryItemsFetchedEvent() { InventoryItemsFetched.Raise(); }
    static void SendEventCurrencyUpdate() { CurrencyUpdated.Raise(); }
};

} // namespace LmMarket
