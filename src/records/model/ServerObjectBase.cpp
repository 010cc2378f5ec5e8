/*
 * Moves records to and from tables. Full parses, clones and generated tables go through ReadTable
 * and WriteTable, which leave the fields to the key table shared by the class. A parse can be put
 * off: ParseResponse then keeps a copy of the response and reads the identity at once, and
 * Populate, which WriteTable calls first, reads the rest.
 */
#include "records/model/ServerObjectBase.h"

#include "records/model/ServerObjectFactory.h"
#include "records/model/ServerObjectMappings.h"

#include <map>
#include <typeindex>

bool ServerObjectBase::IsNewer(const ServerObjectBase* /*cacheData*/) const {
    return true;
}

void ServerObjectBase::Initialise(const std::string& /*generatedID*/) {}

std::string ServerObjectBase::GetObjectID() const {
    return {};
}

std::vector<std::string> ServerObjectBase::GetCacheDependecies() {
    Populate();
    return {};
}

bool ServerObjectBase::ParseResponse(const Json::Table& responseData, bool populateNow) {
    if (populateNow) {
        return ReadTable(responseData, RecordForm::FULL);
    }
    m_responseData = std::make_shared<const Json::Table>(responseData);
    return ParseResponePartial(responseData);
}

bool ServerObjectBase::Populate() {
    // A failed read keeps the response, so the next call tries again.
    return m_populated || !m_responseData || ReadTable(*m_responseData, RecordForm::FULL);
}

Json::Table ServerObjectBase::GenerateHashTable(bool onlyUploadableFields) {
    return WriteTable(onlyUploadableFields ? RecordForm::UPLOAD : RecordForm::FULL);
}

bool ServerObjectBase::Clone(ServerObjectBase& serverObject) {
    // COPY is needed because FULL writes an empty text as null, which would leave the old text
    // standing in this record.
    return ReadTable(serverObject.WriteTable(RecordForm::COPY), RecordForm::COPY);
}

bool ServerObjectBase::ReadTable(const Json::Table& table, RecordForm form) {
    if (!Mappings().Read(*this, table, form)) {
        return false;
    }
    m_populated = true;
    // Populate passes this very table as `table`, so it must not be released before the read is
    // over.
    m_responseData = nullptr;
    return true;
}

Json::Table ServerObjectBase::WriteTable(RecordForm form) {
    Populate();
    return Mappings().Write(*this, form);
}

bool ServerObjectBase::ParseResponePartial(const Json::Table& /*responseData*/) {
    return true;
}

const ServerObjectMappings& ServerObjectBase::Mappings() const {
    // A key table depends on the code alone, so it may outlive the run.
    static std::map<std::type_index, ServerObjectMappings> s_map;
    // The first instance of a class declares the keys for all later ones, so AddMappings must not
    // depend on field values. Map entries stay in place when others are added, which keeps the
    // returned references valid.
    const auto [entry, isNew] = s_map.try_emplace(typeid(*this));
    if (isNew) {
        AddMappings(entry->second);
    }
    return entry->second;
}

bool ServerObjectDocument::IsNewer(const ServerObjectBase* cacheData) const {
    const auto* cached = dynamic_cast<const ServerObjectDocument*>(cacheData);
    return !cached || (!cached->DisableOverwriteCache() && cached->updatedOn < updatedOn);
}

void ServerObjectDocument::Initialise(const std::string& generatedID) {
    isTempObject = true;
    objectID = generatedID;
    objectType = ServerObjectFactory::GetObjectType(typeid(*this));
}

void ServerObjectDocument::AddMappings(ServerObjectMappings& keys) const {
    keys.Add("object_id", &ServerObjectDocument::objectID).Named("objectID");
    keys.Add("object_type", &ServerObjectDocument::objectType).Named("objectType");
    keys.Add("deleted_on", &ServerObjectDocument::deletedOn).Named("deletedOn");
    keys.Add("created_on", &ServerObjectDocument::createdOn).Named("createdOn");
    keys.Add("updated_on", &ServerObjectDocument::updatedOn).Named("updatedOn");
    // Stays out of the server's tables and out of clones.
    keys.Add("isTempObject", &ServerObjectDocument::isTempObject).StoredOnly();
}

bool ServerObjectDocument::ParseResponePartial(const Json::Table& responseData) {
    Json::Table identity;
    for (const char* key : {"object_id", "object_type", "deleted_on", "created_on", "updated_on"}) {
        if (const Json::Value* value = responseData.Find(key)) {
            identity[key] = *value;
        }
    }
    // Goes to the mappings directly because ReadTable would mark the record populated and drop the
    // response that Populate still needs.
    return Mappings().Read(*this, identity, RecordForm::FULL);
}
