/*
 * Keeps a registry from type names to record classes, and uses it to make documents from server
 * tables and to wrap and unwrap records for storage. A class has to be registered before the other
 * calls can find it. Store writes a version, a type and the fields, and Restore accepts that shape
 * in the current version, reading the fields strictly. An unknown type or a failed read comes back
 * as null.
 */
#include "records/model/ServerObjectFactory.h"

#include "engine/base/RunStatic.h"
#include "records/model/RecordFields.h"

namespace {

/// Raise this when a stored key changes its meaning. Adding or removing a key needs no new version.
constexpr std::int32_t STORED_VERSION = 1;

struct Registration {
    const std::type_info* type = nullptr;
    ServerObjectFactory::Document (*create)() = nullptr;
};

Engine::RunStatic<Engine::OrderedMap<std::string, Registration>> s_registrations;

ServerObjectFactory::Document Build(const std::string* objectType, const Json::Table& fields, RecordForm form) {
    auto document = objectType ? ServerObjectFactory::CreateInstance(*objectType) : nullptr;
    // A failed read leaves the document half filled, so it is dropped here.
    return document && document->ReadTable(fields, form) ? document : nullptr;
}

} // namespace

void ServerObjectFactory::Register(const std::string& objectType, const std::type_info& type, Document (*create)()) {
    // The first registration of a name stands, and a later one under the same name changes
    // nothing.
    if (!s_registrations->Contains(objectType)) {
        (*s_registrations)[objectType] = {&type, create};
    }
}

ServerObjectFactory::Document ServerObjectFactory::CreateInstance(std::string_view objectType) {
    const Registration* registration = s_registrations->Find(objectType);
    return registration ? registration->create() : nullptr;
}

std::string ServerObjectFactory::GetObjectType(const std::type_info& type) {
    for (const auto& [name, registration] : *s_registrations) {
        // Compares exact classes, so a subclass that is not registered itself is not found through
        // its base.
        if (*registration.type == type) {
            return name;
        }
    }
    return {};
}

ServerObjectFactory::Document ServerObjectFactory::FromTable(const Json::Table& table) {
    return Build(Json::Find<std::string>(table, "object_type"), table, RecordForm::FULL);
}

Json::Value ServerObjectFactory::Store(ServerObjectBase& record) {
    const std::string objectType = GetObjectType(typeid(record));
    if (objectType.empty()) {
        // Restore treats this null as an empty table, finds no version and returns null as well.
        return nullptr;
    }
    Json::Table stored = {{"version", STORED_VERSION}, {"type", objectType}};
    stored["fields"] = record.WriteTable(RecordForm::STORED);
    return stored;
}

ServerObjectFactory::Document ServerObjectFactory::Restore(const Json::Value& stored) {
    const auto& table = RecordFields::OrEmpty<Json::Table>(stored);
    const auto* version = Json::Find<std::int32_t>(table, "version");
    const auto* fields = Json::Find<Json::Table>(table, "fields");
    if (!version || *version != STORED_VERSION || !fields) {
        return nullptr;
    }
    return Build(Json::Find<std::string>(table, "type"), *fields, RecordForm::STORED);
}
