/*
 * Routes each request by method and path to a method that reads a fixture, or that copies a
 * player's records, changes the copy and stores it. Serve wraps Carry, which turns exceptions into
 * failure replies, and Carry wraps Route, which checks and authenticates before it dispatches. The
 * endpoint methods throw Refusal to fail, and otherwise return resources that Reply puts into an
 * envelope. Records are stored only once a change is complete, so a refusal halfway through a sale
 * or an update leaves that change undone.
 */
#include "tools/server/GameApi.h"

#include "tools/server/Cryptography.h"
#include "tools/server/Encoding.h"
#include "tools/server/Requests.h"

#include <array>
#include <limits>
#include <map>
#include <sstream>

namespace StandIn {
namespace {

constexpr int OK = 200;
constexpr int CREATED = 201;
constexpr int FORBIDDEN = 403;
constexpr int NOT_FOUND = 404;
constexpr int INTERNAL_ERROR = 500;

/// Compressing a shorter reply saves less than its coding costs.
constexpr std::size_t MIN_COMPRESSED_BYTES = 1024;

// Read looks here before it turns to the player's records, so an entry named "bank" would hide the
// player's own bank.
const std::map<std::string, std::string> FIXTURE_OF_PATH = {
    {"games-settings", "settings"},         {"products", "products"},       {"currencies", "currencies"},
    {"inventory-items", "inventory-items"}, {"pictoduel/levels", "levels"}, {"xpromo/query", "house-ads"},
    {"cross-promotion", "cross-promotion"},
};

// Matched with the dot and in this very case: ".PNG" is not found and goes out as
// "application/octet-stream". A type that starts with "text/" also makes ServeContent offer gzip.
const std::map<std::string, std::string> TYPE_OF_EXTENSION = {
    {".html", "text/html"}, {".png", "image/png"}, {".jpg", "image/jpeg"}, {".mp4", "video/mp4"}};

// Taken from the top level of the creation payload, whereas PROFILE_FIELDS come from the signed
// arguments of a later request. A field outside these lists is not copied, which keeps a client
// from setting its own "object_id" this way.
constexpr std::array CREATION_FIELDS = {"locale", "vendor_id", "client_ab_groups"};
constexpr std::array PROFILE_FIELDS = {
    "country",   "name",        "push_notification_token", "advertising_id", "vendor_id",
    "adjust_id", "facebook_id", "facebook_business_token"};

// A key that is absent leaves the old value alone, but one that is present as null overwrites it
// with null.
template <std::size_t Count>
void CopyFields(const Json& from, Json& to, const std::array<const char*, Count>& keys) {
    for (const char* key : keys) {
        if (from.contains(key)) {
            to[key] = from[key];
        }
    }
}

// Keys the hit and its helpers by their ids. A bank with the id "bank_ab" becomes {"hits":
// {"bank_ab": ...}, "order": ["bank_ab"], "helper_objects": {}}. A hit without an "object_id"
// throws.
Json ResourcesOf(const Json& hit, const std::vector<Json>& helpers = {}) {
    const std::string id = hit.at("object_id");
    Json helperObjects = Json::object();
    for (const Json& helper : helpers) {
        helperObjects[TextIn(helper, "object_id")] = helper;
    }
    return {{"hits", {{id, hit}}}, {"order", Json::array({id})}, {"helper_objects", helperObjects}};
}

Json ProfileOf(const Json& records) {
    return ResourcesOf(records.at("player"), {records.at("consent")});
}

// The listed fields are overwritten, but an acquisition is added to those already held, so sending
// one twice leaves two entries. The first one turns a missing list into an array.
void UpdateProfile(Json& player, const Json& arguments) {
    CopyFields(arguments, player, PROFILE_FIELDS);
    if (arguments.contains("acquisition")) {
        player["acquisition"].push_back(arguments["acquisition"]);
    }
}

// Merges the answers by "consent_id": an unknown one is appended, a known one replaced unless the
// answer is older. With 200 held as "device_time", an answer of 150 is ignored and one of 200 or
// 250 is taken. A held consent without a time counts as 0.
void UpdateConsents(Json& consents, const Json& answers) {
    for (const Json& answer : answers) {
        const Json& id = answer.at("consent_id");
        const auto held = std::find_if(consents.begin(), consents.end(),
                                       [&](const Json& consent) { return consent.at("consent_id") == id; });
        if (held == consents.end()) {
            consents.push_back(answer);
        } else if (held->value("device_time", std::int64_t{0}) <= answer.at("device_time").get<std::int64_t>()) {
            *held = answer;
        }
    }
}

/// Balances saturate, since clients hold them in 32 bits.
void AddToBalance(Json& record, const std::string& code, std::int64_t amount) {
    using Limits = std::numeric_limits<std::int32_t>;
    // The record must already hold a "balances" object, because value() below throws on a null
    // one.
    Json& balances = record["balances"];
    // A code not yet held counts as 0. The sum is taken in 64 bits so that it cannot overflow
    // before it is clamped: 2147483647 plus 5 stays at 2147483647.
    const std::int64_t sum = balances.value(code, 0) + amount;
    balances[code] = std::clamp<std::int64_t>(sum, Limits::min(), Limits::max());
}

/// A client sends all of its unconfirmed changes in rising order, so the highest index tells which were applied.
void ApplyMutations(Json& records, const Json& queue) {
    // A reference into the ledger, so each mutation applied below raises the index that the next
    // one is compared with.
    Json& applied = records["ledger"]["current_mutation_index"];
    for (const Json& mutation : queue) {
        const int index = mutation.at("mutation_index");
        // With 5 applied already, a queue of 4, 5, 6 and 7 applies just 6 and 7, so a queue sent
        // again after a lost reply does not count twice.
        if (index <= applied.get<int>()) {
            continue;
        }
        const Json& change = mutation.at("parameters");
        // Whatever is not "bank" goes to the inventory, where the code is looked up under another
        // name.
        const bool inBank = mutation.at("object_type") == "bank";
        AddToBalance(records[inBank ? "bank" : "inventory"], change.at(inBank ? "currency_code" : "item_code"),
                     change.at("amount").get<int>());
        applied = index;
    }
}

// Takes the costs and then adds the grants, directly in the records given. It can throw after some
// costs are taken, so the caller must pass a copy and store it only when this returns.
void Sell(const Json& product, Json& records) {
    if (product.value("requires_store_receipt", false)) {
        throw Refusal(FORBIDDEN, "The product is sold by the store");
    }
    // A product without costs is free.
    for (const Json& cost : product.value("costs", Json::array())) {
        const std::string currency = cost.at("related_code");
        const std::int64_t price = cost.at("value").get<int>();
        // Checked against what earlier costs have left: with 100 held, two costs of 60 in one
        // currency leave 40 after the first, and the second is refused.
        if (records["bank"]["balances"].value(currency, 0) < price) {
            throw Refusal(FORBIDDEN, "The player cannot afford the product");
        }
        AddToBalance(records["bank"], currency, -price);
    }
    for (const Json& grant : product.value("side_effects", Json::array())) {
        AddToBalance(records[grant.at("related_object_type") == "currency" ? "bank" : "inventory"],
                     grant.at("related_code"), grant.at("quantity").get<int>());
    }
}

// Serve and Route must agree on this. Route skips the payload checks for a file, and Serve leaves
// alone the coding that ServeContent has chosen.
bool IsFileRequest(const HttpRequest& request) {
    return request.method != "POST" && request.method != "PUT" && request.path.starts_with(CONTENT_PATH);
}

} // namespace

// The inner reply is embedded as text, not as an object, so a client parses twice: first the outer
// object, then its "response" string.
std::string Envelope(const Json& resources, int code) {
    const Json status = {{"code", code}, {"message", code >= OK && code < BAD_REQUEST ? "OK" : "Failed"}};
    const Json reply = {{"status", status}, {"resources", resources}, {"time", EpochMilliseconds()}};
    return ToText({{"response", ToText(reply)}});
}

// Unlike Envelope, this is one flat object without "response" around it.
HttpResponse FailureReply(int status, const std::string& message) {
    return {.status = status, .body = ToText({{"message", message}, {"status", status}})};
}

// The size is that before coding: 1023 bytes go as they are, while 1024 are negotiated.
std::string ReplyCoding(std::string_view acceptEncoding, std::string_view body) {
    return body.size() < MIN_COMPRESSED_BYTES ? std::string(IDENTITY) : Negotiate(acceptEncoding, {BROTLI, GZIP});
}

HttpResponse GameApi::Serve(const HttpRequest& request) {
    // The coding comes after this because it depends on the size of the finished body, which may
    // be that of a failure reply.
    HttpResponse response = Carry(request);
    if (!IsFileRequest(request)) {
        response.encoding = ReplyCoding(request.acceptEncoding, response.body);
    }
    return response;
}

void GameApi::ClearEvents() {
    m_analyticsEvents.clear();
    m_streamEvents.clear();
}

// The order of the handlers matters: Json::exception derives from std::exception, so the general
// handler would otherwise take it and answer 500. The Json one covers each missing field or wrong
// type that at() or get() meets, which lets the endpoint methods read arguments without checking
// them first.
HttpResponse GameApi::Carry(const HttpRequest& request) {
    try {
        return Route(request);
    } catch (const Refusal& refusal) {
        return FailureReply(refusal.status, refusal.what());
    } catch (const Json::exception& error) {
        return FailureReply(BAD_REQUEST, error.what());
    } catch (const std::exception& error) {
        return FailureReply(INTERNAL_ERROR, error.what());
    }
}

HttpResponse GameApi::Route(const HttpRequest& request) {
    const std::string& path = request.path;
    const bool posts = request.method == "POST";
    const bool puts = request.method == "PUT";
    // Files and the event stream carry no payload, so they must be served before CheckedPayload,
    // which would refuse them.
    if (IsFileRequest(request)) {
        return ServeContent(path.substr(CONTENT_PATH.size()), request.acceptEncoding);
    }
    if (posts && path == EVENT_STREAM_PATH) {
        return TakeStreamEvents(request.body);
    }

    const Json payload = CheckedPayload(request, m_address);
    // A new player has no key to sign with yet, so creation comes after the payload checks but
    // before Authenticate.
    if (posts && path == "users") {
        return Reply(CreatePlayer(payload), CREATED);
    }
    // From here on the id is the one whose key signed the request. Paths such as "users/" plus an
    // id are compared with it, so a player reaches no other's records.
    const std::string playerId = Authenticate(payload);
    if (!posts && !puts) {
        return Reply(Read(path, playerId), OK);
    }
    // Taken from inside "request_data", the text that the signature covers, and not from the
    // payload around it. CheckedPayload has made sure that "args" is there and is an object.
    const Json arguments = RequestDataOf(payload).at("args");
    return Reply(puts ? Put(path, playerId, arguments) : Post(path, playerId, arguments), OK);
}

HttpResponse GameApi::Reply(Json resources, int code) const {
    // Looked up for each reply, so a patch to this fixture shows in the next one. An empty
    // document adds no field.
    if (const Json extraData = m_fixtures.Document("extra-data"); !extraData.empty()) {
        resources["extra_data"] = extraData;
    }
    return {.status = code, .body = Envelope(resources, code)};
}

HttpResponse GameApi::ServeContent(const std::string& path, std::string_view acceptEncoding) const {
    std::optional<std::string> bytes = m_fixtures.Content(path);
    if (!bytes) {
        throw Refusal(NOT_FOUND, "No such file");
    }
    const auto type = TYPE_OF_EXTENSION.find(std::filesystem::path(path).extension());
    // A text is offered gzipped whatever its size, unlike in ReplyCoding.
    const bool isText = type != TYPE_OF_EXTENSION.end() && type->second.starts_with("text/");
    // As a file host keeps them: a text beside its gzipped copy, ready to send, and the rest as it is.
    return {.body = std::move(*bytes),
            .contentType = type != TYPE_OF_EXTENSION.end() ? type->second : "application/octet-stream",
            .encoding = isText ? Negotiate(acceptEncoding, {GZIP}) : std::string(IDENTITY)};
}

HttpResponse GameApi::TakeStreamEvents(const std::string& body) {
    // The events follow one another with nothing between them.
    std::vector<std::string> events;
    std::istringstream stream(body);
    // Skipping white space first lets a trailing newline end the loop instead of being parsed as a
    // broken event. An empty body gives no events.
    while (!(stream >> std::ws).eof()) {
        Json event;
        stream >> event;
        events.push_back(ToText(event));
    }
    // Added only once the whole body has been parsed: if the third event is malformed, the parser
    // throws and the first two are not kept either.
    m_streamEvents.insert(m_streamEvents.end(), events.begin(), events.end());
    return {.body = "{}"};
}

Json GameApi::CreatePlayer(const Json& payload) {
    const std::string installId = TextIn(payload, "install_id");
    Json records = m_fixtures.Document("new-player");
    CopyFields(payload, records["player"], CREATION_FIELDS);
    // value() returns a copy, which the loop keeps alive. A reference into the temporary document,
    // as at() gives, could dangle. A currency without a gift adds 0, which still enters its code
    // among the balances.
    for (const Json& currency : m_fixtures.Document("currencies").value("hits", Json::object())) {
        AddToBalance(records["bank"], currency.at("code"), currency.value("gifted_at_registration", 0));
    }

    const std::string id = m_players.Create(installId, records);
    // Read back rather than taken from `records`, because Create may return an earlier, unused
    // player of this installation and drop the new records.
    Json resources = ResourcesOf(m_players.Records(id).at("player"));
    // The client learns here the key that Authenticate will check its later requests against.
    resources["creation_key"] = m_players.SigningKey(id).value();
    return resources;
}

std::string GameApi::Authenticate(const Json& payload) {
    std::string id = TextIn(payload, "auth_player_id");
    const std::optional<std::string> key = m_players.SigningKey(id);
    // The hash is checked against the text as it was received, since parsing and writing it again
    // could change its bytes. An unknown player and a wrong signature get the same answer.
    if (!key || !IsSignedBy(*key, TextIn(payload, "request_data"), TextIn(payload, "request_data_hash"))) {
        throw Refusal(UNAUTHORISED, "Unknown player or wrong signature");
    }
    Json records = m_players.Records(id);
    // The first signed request proves that the client got its id, so Create must no longer hand
    // this player out again. Later requests change nothing here, and Store then skips the write.
    records["player"]["pristine_player"] = false;
    m_players.Store(id, records);
    return id;
}

Json GameApi::Read(const std::string& path, const std::string& playerId) {
    if (const auto fixture = FIXTURE_OF_PATH.find(path); fixture != FIXTURE_OF_PATH.end()) {
        return m_fixtures.Resources(fixture->second);
    }
    const Json records = m_players.Records(playerId);
    // These paths are also the names of the records.
    if (path == "bank" || path == "inventory") {
        return ResourcesOf(records.at(path));
    }
    if (path == "users/" + playerId) {
        return ProfileOf(records);
    }
    throw Refusal(NOT_FOUND, "Nothing to read here");
}

Json GameApi::Put(const std::string& path, const std::string& playerId, const Json& arguments) {
    Json records = m_players.Records(playerId);
    if (path == "users/" + playerId) {
        UpdateProfile(records["player"], arguments);
        // The reply is built from what Store returns, since only that has the new "updated_on".
        return ProfileOf(m_players.Store(playerId, records));
    }
    if (path == "gdpr/consent") {
        UpdateConsents(records["consent"]["consents"], arguments.at("consent_list"));
        return ResourcesOf(m_players.Store(playerId, records).at("consent"));
    }
    throw Refusal(NOT_FOUND, "Nothing to change here");
}

Json GameApi::Post(const std::string& path, const std::string& playerId, const Json& arguments) {
    if (path == "partial-online-data") {
        Json records = m_players.Records(playerId);
        ApplyMutations(records, arguments.at("queue"));
        records = m_players.Store(playerId, records);
        // The new index and both balances go back together, so the client can drop its confirmed
        // mutations and take over the result.
        return ResourcesOf(records.at("ledger"), {records.at("bank"), records.at("inventory")});
    }
    if (path == "analytics_events") {
        for (const Json& event : arguments.at("events")) {
            m_analyticsEvents.push_back(ToText(event));
        }
        return Json::object();
    }
    // Accepted and dropped, unlike analytics events.
    if (path == "mopub-impressions") {
        return Json::object();
    }
    // The arguments are not looked at: the reply is the profile of the player who signed.
    if (path == "users/facebook-authenticate") {
        return ProfileOf(m_players.Records(playerId));
    }
    const std::filesystem::path parts(path);
    // Matches "products/gems/purchase" and takes "gems", the middle part, as the product code.
    if (parts.filename() == "purchase" && parts.parent_path().parent_path() == "products") {
        return Purchase(playerId, parts.parent_path().filename());
    }
    throw Refusal(NOT_FOUND, "Nothing to post to here");
}

Json GameApi::Purchase(const std::string& playerId, const std::string& productCode) {
    for (const Json& product : m_fixtures.Document("products").value("hits", Json::object())) {
        if (TextIn(product, "code") != productCode) {
            continue;
        }
        Json records = m_players.Records(playerId);
        // Works on the copy, so a refusal here leaves the stored balances as they were.
        Sell(product, records);
        records = m_players.Store(playerId, records);
        // Made for the reply alone and not stored; what lasts of a purchase is the changed
        // balances.
        const Json purchase = {{"object_id", "purchase_" + RandomToken(16)},
                               {"object_type", "purchase"},
                               {"updated_on", EpochMilliseconds()},
                               {"product_code", productCode},
                               {"is_restore", false}};
        return ResourcesOf(purchase, {records.at("bank"), records.at("inventory")});
    }
    throw Refusal(NOT_FOUND, "No such product");
}

} // namespace StandIn
