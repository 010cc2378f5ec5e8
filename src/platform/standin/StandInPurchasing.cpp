/*
 * Plays a store from the `listings` table and reports to the listener as a real one would.
 * Initialise keeps the listener at once but fills m_products in a posted answer. InitiatePurchase
 * picks the outcome from `flow`: it goes straight to Complete or Fail, or opens a PurchaseSheet
 * whose answer leads to the same two methods. Reports pass through Answer, which puts them off, so
 * the listener is not called from inside the call that caused the report.
 */
#include "platform/standin/StandInPurchasing.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace Platform {
namespace {

using Engine::StoreProduct;

constexpr std::string_view SHEET_TEMPLATE = "Prefabs/StandIn/PurchaseSheet";

/// Asks the player to confirm a purchase, and goes with the answer. The back key cancels.
class PurchaseSheet final : public Engine::Component {
public:
    // Describing Confirm and Cancel as operations lets them be called by name, the way Deliver
    // does.
    static void Describe(Engine::Fields<PurchaseSheet>& fields) {
        fields.Add("title", &PurchaseSheet::m_title)
            .Add("price", &PurchaseSheet::m_price)
            .Operation("Confirm", &PurchaseSheet::Confirm)
            .Operation("Cancel", &PurchaseSheet::Cancel);
    }

    void Ask(const std::string& title, const std::string& price, std::function<void(bool confirmed)> answered) {
        m_title->SetText(title);
        m_price->SetText(price);
        m_answered = std::move(answered);
        Object().KeepAcrossLoads();
    }

private:
    void OnUpdate() override {
        if (Engine::Input::WasKeyPressed(Engine::Key::ESCAPE)) {
            Cancel();
        }
    }

    void Confirm() { Finish(true); }
    void Cancel() { Finish(false); }

    // Both operations and the back key end here, so the sheet goes away whichever answer is given.
    void Finish(bool confirmed) {
        Object().Destroy();
        Engine::CallOnce(m_answered, confirmed);
    }

    Engine::Ref<Engine::Text> m_title;
    Engine::Ref<Engine::Text> m_price;
    std::function<void(bool confirmed)> m_answered;
};

const Engine::Registration<PurchaseSheet> PURCHASE_SHEET("StandIn.PurchaseSheet");

} // namespace

void StandInPurchasing::Initialise(std::vector<StoreProduct> products, Engine::Ref<Listener> listener) {
    // Must be set by the time the posted answer runs, because Answer drops it when there is no
    // listener.
    m_listener = std::move(listener);
    Answer([this, products = std::move(products)] {
        // Read when the answer runs, not when Initialise is called. A failure leaves the products
        // of an earlier Initialise in place.
        if (!initialises) {
            m_listener->OnInitialiseFailed();
            return;
        }
        m_products.clear();
        for (const StoreProduct& product : products) {
            m_products.push_back(WithListing(product));
        }
        m_listener->OnInitialised();
    });
}

bool StandInPurchasing::InitiatePurchase(std::string_view productID) {
    const StoreProduct product = ProductWithID(productID);
    if (!product.availableToPurchase || flow == Flow::REFUSE_TO_START) {
        return false;
    }
    if (flow == Flow::COMPLETE) {
        Complete(product.id);
    } else if (flow == Flow::FAIL) {
        Fail(product.id, PAYMENT_DECLINED);
    }
    // True means that the purchase has started, not that it was paid. COMPLETE, FAIL and
    // STAY_SILENT get here and give true; ASK_PLAYER gives true only if the sheet could be shown.
    return flow != Flow::ASK_PLAYER || ShowSheet(product);
}

void StandInPurchasing::RestoreTransactions(std::function<void(bool success)> finished) {
    // Without a value nothing is completed and `finished` gets false; an empty list also completes
    // nothing but gives true. With {"no_ads"}, one purchase is posted first and then
    // finished(true).
    for (const std::string& id : restorable.value_or(std::vector<std::string>())) {
        Complete(id);
    }
    Answer([this, finished = std::move(finished)] { finished(CanRestoreTransactions()); });
}

void StandInPurchasing::Complete(std::string productID, std::string transactionID) {
    if (transactionID.empty()) {
        // The counter keeps apart two ids made in the same millisecond, such as test-1000-1 and
        // test-1000-2.
        transactionID = fmt::format("test-{}-{}", Engine::Time::EpochMilliseconds(), ++m_transactions);
    }
    Answer([this, productID = std::move(productID), transactionID = std::move(transactionID)] {
        StoreProduct product = ProductWithID(productID);
        product.transactionID = transactionID;
        product.receipt = "unpaid:" + transactionID;
        // A transaction that the listener does not answer with COMPLETE is left out of
        // `acknowledged`, which is how a test tells the two apart.
        if (m_listener->ProcessPurchase(product) == Processing::COMPLETE) {
            acknowledged.push_back(transactionID);
        }
    });
}

void StandInPurchasing::Fail(std::string productID, std::string reason) {
    Answer([this, id = std::move(productID), why = std::move(reason)] { m_listener->OnPurchaseFailed(id, why); });
}

void StandInPurchasing::Answer(Engine::Action answer) {
    Engine::Application::Post(Engine::Bind(this, [this, answer = std::move(answer)] {
        // Looked at when the posted call runs, so a listener set after posting still gets the
        // answer.
        if (m_listener) {
            answer();
        }
    }));
}

// A product without a listing comes back as it was, with its own availableToPurchase. With one, a
// price of 2.99 becomes "$2.99" and a price of 3 becomes "$3.00".
StoreProduct StandInPurchasing::WithListing(StoreProduct product) const {
    if (const auto listing = listings.find(product.id); listing != listings.end()) {
        product.availableToPurchase = true;
        product.localisedPrice = listing->second.price;
        product.localisedPriceText = fmt::format("${:.2f}", product.localisedPrice);
        product.isoCurrencyCode = "USD";
    }
    return product;
}

StoreProduct StandInPurchasing::ProductWithID(std::string_view id) const {
    const auto found = std::ranges::find(m_products, id, &StoreProduct::id);
    // Applies the listing again, so a change to `listings` after Initialise counts from the next
    // look-up. An id that is not in m_products still gives a product, with just the id set until a
    // listing fills in the rest.
    return WithListing(found != m_products.end() ? *found : StoreProduct{.id = std::string(id)});
}

bool StandInPurchasing::ShowSheet(const StoreProduct& product) {
    const auto prefab = Engine::Resources::Load<Engine::Template>(SHEET_TEMPLATE);
    const Engine::Ref<PurchaseSheet> sheet = prefab ? prefab->Instantiate<PurchaseSheet>() : nullptr;
    // The false goes back through InitiatePurchase as a purchase that did not start, and the
    // listener hears nothing.
    if (!sheet) {
        return false;
    }
    // Copies the id, since the product is a local of InitiatePurchase and is gone by the time the
    // player answers.
    const auto report = [this, id = product.id](bool confirmed) {
        if (confirmed) {
            Complete(id);
        } else {
            Fail(id, USER_CANCELLED);
        }
    };
    sheet->Ask(listings[product.id].title, product.localisedPriceText, Engine::Bind(this, report));
    return true;
}

} // namespace Platform
