#include "records/model/ServerObjectMappings.h"

#include <algorithm>

ServerObjectMappings::MapObject& ServerObjectMappings::MapObject::Uploadable() {
    m_uploadable = true;
    return *this;
}

ServerObjectMappings::MapObject& ServerObjectMappings::MapObject::StoredOnly() {
    m_storedOnly = true;
    return *this;
}

ServerObjectMappings::MapObject& ServerObjectMappings::MapObject::Named(std::string_view fieldName) {
    m_fieldName = fieldName;
    return *this;
}

bool ServerObjectMappings::MapObject::IsIn(RecordForm form) const {
    if (m_repeated) {
        return false;
    }
    if (form == RecordForm::UPLOAD) {
        return m_uploadable;
    }
    return !m_storedOnly || form == RecordForm::STORED || form == RecordForm::DUMP;
}

bool ServerObjectMappings::Read(ServerObjectBase& record, const Json::Table& table, RecordForm form) const {
    for (const MapObject& mapping : m_mappings) {
        const Json::Value* value = mapping.IsIn(form) ? table.Find(mapping.m_key) : nullptr;
        if (value && !value->IsNull() && mapping.m_read(record, *value, form) == RecordFields::Outcome::FAILED) {
            return false;
        }
    }
    return true;
}

Json::Table ServerObjectMappings::Write(const ServerObjectBase& record, RecordForm form) const {
    Json::Table table;
    for (const MapObject& mapping : m_mappings) {
        if (mapping.IsIn(form)) {
            const std::string name(form == RecordForm::DUMP ? mapping.m_fieldName : mapping.m_key);
            table[name] = mapping.m_write(record, form);
        }
    }
    return table;
}

ServerObjectMappings::MapObject& ServerObjectMappings::AddKey(std::string_view serverKey) {
    MapObject mapping;
    mapping.m_key = serverKey;
    mapping.m_fieldName = serverKey;
    mapping.m_repeated = std::ranges::find(m_mappings, serverKey, &MapObject::m_key) != m_mappings.end();
    return m_mappings.emplace_back(std::move(mapping));
}
