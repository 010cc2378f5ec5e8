/*
 * Joins the store's six managers behind one object and forwards each call to the one that can
 * answer it. Some logic is its own: a balance is the bank's figure plus the ledger's pending
 * changes, and the no-ads and subscription queries first find a product or item by client id and
 * then ask about ownership. Currency and item changes requested here are written to the ledger,
 * not to the bank or inventory managers.
 */
#include "store/market/MarketManager.h"

#include "core/facade/Lumora.h"
#include "engine/scene/Template.h"
#include "records/settings/GameSettings.h"
#include "store/economy/BankManager.h"
#include "store/economy/InventoryItemManager.h"
#include "store/economy/MutationHistoryManager.h"
#include "store/market/ProductManager.h"
#include "store/offers/SpecialOfferManager.h"
#include "store/offers/SubscriptionManager.h"

namespace LmMarket {
namespace {

const Engine::Registration<MarketInterface> MARKET_INTERFACE("LmMarket.MarketInterface");

} // namespace

void MarketInterface::Describe(Engine::Fields<MarketInterface>& fields) {
    // These strings are independent of the C++ names, so renaming a member does not change the
    // name that the engine is given for the field.
    fields.Add("specialOfferTemplate", &MarketInterface::m_specialOfferTemplate)
        .Add("subscriptionFullScreenTemplate", &MarketInterface::m_subscriptionFullScreenTemplate)
        .Add("subscriptionsClientSwitchEnabled", &MarketInterface::m_subscriptionsClientSwitchEnabled);
}

// The inventory manager takes a reference to the ledger, and the product manager takes references
// to the inventory and special-offer managers, so those must exist first. The order of the members
// in the class decides this, not the order written here.
MarketManager::MarketManager()
    : m_mutationHistoryManager(std::make_unique<MutationHistoryManager>()),
      m_bankManager(std::make_unique<BankManager>()),
      m_inventoryItemManager(std::make_unique<InventoryItemManager>(*m_mutationHistoryManager)),
      m_specialOfferManager(std::make_unique<SpecialOfferManager>()),
      m_productManager(std::make_unique<ProductManager>(*m_inventoryItemManager, *m_specialOfferManager)),
      m_subscriptionManager(std::make_unique<SubscriptionManager>()) {}

// Defined here because destroying a unique_ptr needs the complete manager type, which the header
// only declares.
MarketManager::~MarketManager() = default;

void MarketManager::Initialise(const Engine::Ref<MarketInterface>& delegate) {
    // The ledger loads its pending entries first, so that balances worked out from here on already
    // count them.
    m_mutationHistoryManager->Initialise();
    m_bankManager->Initialise();
    m_inventoryItemManager->Initialise();
    // The product manager is handed over here and not in the constructor because each of the two
    // needs the other. It is a plain pointer; ownership stays with this class.
    m_specialOfferManager->Initialise(m_productManager.get(), delegate);
    m_productManager->Initialise();
    m_subscriptionManager->Initialise(delegate);
}

void MarketManager::SetAnalyticsHandler(const Engine::Ref<LmAnalytics::AnalyticsHandler>& handler) {
    m_productManager->SetAnalyticsHandler(handler);
}

int MarketManager::GetBalanceForCurrency(std::string_view currencyCode) const {
    const int pending = m_mutationHistoryManager->GetBankMutation(currencyCode);
    // With a bank balance of 100 and pending changes of -30 this gives 70; with 20 and -50 it
    // gives 0. The addition saturates, so a huge pending credit stops at the top of the int range
    // and does not wrap to a negative number.
    return std::max(0, Engine::SaturatingAdd(m_bankManager->GetCurrencyBalance(currencyCode), pending));
}

bool MarketManager::CanAffordProduct(const ProductPtr& product) const {
    // A null product gives an empty currency, and the emptiness test runs first, so a null product
    // is not dereferenced for its cost. A cost equal to the balance counts as affordable.
    const std::string currency = product ? ProductExtensions::GetCostCurrency(*product) : "";
    return !currency.empty() && GetBalanceForCurrency(currency) >= ProductExtensions::GetCost(*product);
}

void MarketManager::DoCurrencyTransaction(const std::string& currencyCode, int amount, const std::string& description) {
    m_mutationHistoryManager->DoBankTransaction(currencyCode, amount, description);
}

void MarketManager::DoInventoryTransaction(const ItemPtr& inventoryItem, int count) {
    if (inventoryItem) {
        // The ledger's key is the item's code, not its client id.
        m_mutationHistoryManager->DoInventoryTransaction(inventoryItem->code, count);
    }
}

bool MarketManager::HasPurchasedNoAds() const {
    return HasPurchasedProduct(GetNoAdsProduct());
}

bool MarketManager::HasPurchasedProductWithClientID(std::string_view clientID) const {
    return HasPurchasedProduct(GetProductWithClientID(clientID));
}

bool MarketManager::HasPurchasedProduct(const ProductPtr& product) const {
    return m_inventoryItemManager->HasPurchasedProduct(product);
}

bool MarketManager::GetSubscribed() const {
    // Being subscribed means owning the inventory item whose client id the subscription manager
    // names.
    return PlayerOwnsInventoryItem(
        GetInventoryItemWithClientID(m_subscriptionManager->GetSubscriptionInventoryItemClientID()));
}

ProductPtr MarketManager::GetProductWithClientID(std::string_view clientID) const {
    return m_productManager->GetProductWithClientID(clientID);
}

ProductPtr MarketManager::GetProductWithCode(std::string_view code) const {
    return m_productManager->GetProductWithCode(code);
}

Products MarketManager::GetAllShopProducts(std::string_view category, bool includeInactive) const {
    return m_productManager->GetAllShopProducts(category, includeInactive);
}

ItemPtr MarketManager::GetInventoryItemWithClientID(std::string_view clientID) const {
    return m_inventoryItemManager->GetInventoryItemWithClientID(clientID);
}

ItemPtr MarketManager::GetInventoryItemWithCode(std::string_view code) const {
    return m_inventoryItemManager->GetInventoryItem(code);
}

std::shared_ptr<InventoryGroup> MarketManager::GetInventoryItemGroupWithGroupID(std::string_view groupID) const {
    return m_inventoryItemManager->GetInventoryItemGroupWithGroupID(groupID);
}

std::shared_ptr<ItemRarity> MarketManager::GetInventoryItemRarietyWithClientID(std::string_view clientID) const {
    return m_inventoryItemManager->GetInventoryItemRarietyWithClientID(clientID);
}

std::shared_ptr<ItemRarity> MarketManager::GetInventoryItemRarietyWithID(std::string_view id) const {
    return m_inventoryItemManager->GetInventoryItemRarietyWithID(id);
}

Items MarketManager::GetInventoryItemsByRarity(std::string_view rarity) const {
    return m_inventoryItemManager->GetInventoryItemsByRarity(rarity);
}

Items MarketManager::GetInventoryItemsByCategory(std::string_view category) const {
    return m_inventoryItemManager->GetInventoryItemsByCategory(category);
}

std::string MarketManager::GetInventoryCategoryCode(std::string_view categoryID) const {
    return m_inventoryItemManager->GetCategoryCode(categoryID);
}

bool MarketManager::PlayerOwnsInventoryItem(const ItemPtr& item) const {
    return m_inventoryItemManager->GetPlayerOwnsInventoryItem(item);
}

int MarketManager::GetPlayerInventoryQuantityOfInventoryItem(const ItemPtr& item) const {
    return m_inventoryItemManager->GetPlayerInventoryQuantityOfInventoryItem(item);
}

void MarketManager::BuyProduct(const ProductPtr& product, PurchaseCallback callback) {
    m_productManager->BuyProduct(product, std::move(callback));
}

void MarketManager::BuyNoAds(PurchaseCallback callback) {
    BuyProduct(GetNoAdsProduct(), std::move(callback));
}

void MarketManager::RestorePurchases(PurchaseCallback callback) {
    m_productManager->RestorePurchases(std::move(callback));
}

bool MarketManager::TryToShowSpecialOfferAtLocation(std::string_view location, bool allowOverOtherPopups) {
    return m_specialOfferManager->TryShowSpecialOfferAtLocation(location, allowOverOtherPopups);
}

bool MarketManager::TryShowBootSubscriptionPopUp() {
    return m_subscriptionManager->TryShowBootPopUp();
}

bool MarketManager::TryShowGameSubscriptionPopUp() {
    return m_subscriptionManager->TryShowGamesPlayedPopUp();
}

bool MarketManager::ShowUserRequestedSubscriptionFullScreenPopUp() {
    return m_subscriptionManager->ShowUserRequestedSubscriptionFullScreenPopUp();
}

bool MarketManager::GetSubscriptionsEnabled() const {
    return m_subscriptionManager->GetSubscriptionsEnabled();
}

ProductPtr MarketManager::GetNoAdsProduct() const {
    const auto settings = Lumora::GetGameSettings()->marketSettings;
    // Without market settings the result is null, which HasPurchasedNoAds and BuyNoAds pass on to
    // the inventory and product managers. The game settings must already be loaded, since the
    // market settings are read straight from them.
    return settings ? GetProductWithClientID(settings->noAdsClientID) : nullptr;
}

} // namespace LmMarket
