#pragma once

#include "records/model/ServerObjectBase.h"

/// One product of the catalogue.
class Product : public ServerObjectDocument {
public:
    class Cost : public ServerObjectBase {
    public:
        int value = 0;
        std::string relatedObjectType;
        std::string relatedCode;
        std::string id;

    private:
        void AddMappings(ServerObjectMappings& keys) const override;
    };

    /// Something that buying the product grants.
    class SideEffect : public ServerObjectBase {
    public:
        int quantity = 0;
        std::string relatedObjectType;
        std::string relatedCode;
        std::string relatedObjectID;

    private:
        void AddMappings(ServerObjectMappings& keys) const override;
    };

    /// Further requirements for getting the product.
    class ExtraData : public ServerObjectBase {
    public:
        std::string costUrl;
        bool costFacebookShare = false;
        bool costFacebookInvite = false;
        bool costFacebookLike = false;
        bool costTwitterFollow = false;
        int costChallengeCount = 0;
        int costPointCount = 0;
        int costStarCount = 0;
        int rewardVideoRequirement = 0;
        int levelUnlockRequirement = 0;

    private:
        void AddMappings(ServerObjectMappings& keys) const override;
    };

    class Descriptions : public ServerObjectBase {
    public:
        std::string description1;
        std::string description2;
        std::string description3;
        std::string description4;
        std::string bannerText1;
        std::string bannerText2;
        std::string rosetteText1;
        std::string rosetteText2;

    private:
        void AddMappings(ServerObjectMappings& keys) const override;
    };

    /// The id by which the game and its settings name the product.
    std::string clientID;
    /// Sold for money through the platform's store, not for soft currency.
    bool requiresStoreReceipt = false;
    bool consumable = false;
    bool active = false;
    std::string code;
    std::string name;
    std::string imageUrl;
    std::string currencyCode;
    std::string priceCountry;
    std::string description;
    std::string description2;
    std::string description3;
    std::string category;
    std::string subcategory;
    std::string productType;
    int order = 0;
    std::vector<std::shared_ptr<Cost>> costs;
    std::vector<std::shared_ptr<SideEffect>> sideEffects;
    std::shared_ptr<ExtraData> extraData;
    std::shared_ptr<Descriptions> descriptions;
    bool showInShop = false;
    /// This and `price` come from the platform's store.
    std::string localizedPrice;
    double price = 0;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};

/// A shelf of the catalogue.
class ProductCategory : public ServerObjectDocument {
public:
    std::string name;
    std::string code;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};

/// The server's record of a purchase.
class Purchase : public ServerObjectDocument {
public:
    std::string productCode;
    bool isRestore = false;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};

/// An offer of a product, and the rules for showing it.
class ProductSpecialOffer : public ServerObjectDocument {
public:
    /// A use statistic and the least value that it must have.
    class Trigger : public ServerObjectBase {
    public:
        std::string conditionType;
        std::int64_t value = 0;

    private:
        void AddMappings(ServerObjectMappings& keys) const override;
    };

    std::string productCode;
    /// The product whose price is shown as the former one.
    std::string oldProductCode;
    std::string categoryID;
    std::string imageURL;
    std::string title;
    std::string subtitle;
    std::string body;
    std::string currentPricingDescriptor;
    std::string previousPricingDescriptor;
    /// Empty means anywhere.
    std::vector<std::string> locations;
    std::vector<std::shared_ptr<Trigger>> triggers;
    /// -1 means without limit.
    int repeatCount = 0;
    /// Milliseconds.
    std::int64_t cooldownTimer = 0;
    int cooldownSessions = 0;
    int cooldownBoots = 0;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};

namespace ProductExtensions {

/// The amount of the first cost, or -1.
int GetCost(const Product& product);

/// The currency code of the first cost, or "".
std::string GetCostCurrency(const Product& product);

/// The code of everything that the product grants, currencies included.
std::vector<std::string> GetInventoryItemCodes(const Product& product);

/// How much of the currency the product grants in all.
int GetCurrencyQuantity(const Product& product, std::string_view currencyCode);

} // namespace ProductExtensions
