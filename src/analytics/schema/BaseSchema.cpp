/*
 * Gathers an event's parameters in one table and stamps them at two moments: the constructor
 * writes what is known when the event is made, and ApplySpecialParams writes the name, player and
 * submission time at each read. Open events also receive a join id at that point, looked up in a
 * map that they share and that SetAsNewInstance renews. Generic events build their keys from a
 * type word and an index.
 */
#include "analytics/schema/BaseSchema.h"

#include "analytics/stream/AnalyticsManager.h"
#include "core/facade/ServerAccess.h"
#include "core/json/JsonSerializer.h"
#include "core/utils/Application.h"
#include "core/utils/TimeUtils.h"
#include "engine/services/AnalyticsServices.h"
#include "records/settings/GameSettings.h"

#include <fmt/format.h>

#include <map>

namespace LmAnalytics {
namespace {

constexpr int GENERIC_PARAMETERS = 5;

/// The current join id of each join key.
Engine::RunStatic<std::map<std::string, std::string>> s_jointKeys;

// Index 3 with the word "int" writes "generic_int_3"; -1 and 5 are ignored. The key's name may be
// a local string because Store copies it into the table.
template <class T>
void SetGeneric(BaseSchema& event, std::string_view typeWord, int index, const T& value) {
    if (index >= 0 && index < GENERIC_PARAMETERS) {
        const std::string name = fmt::format("generic_{}_{}", typeWord, index);
        event.SetDictValue(Key::Parameter<T>{name}, value);
    }
}

} // namespace

BaseSchema::BaseSchema(std::string_view eventName) : m_eventName(eventName) {
    const auto& server = *Vovaduva::Server();
    SetDictValue(Key::EventInfoCreated, TimeUtils::GetEpochTimeMills());
    SetDictValue(Key::EventInfoTimezoneOffset, TimeUtils::GetUTCOffsetHours());
    SetDictValue(Key::AppSessionID, Engine::Services::Get<Engine::UsageReporting>().SessionId());
    // Not looked up again on reading, so an event that stays open across a change of session keeps
    // the one it was made in.
    SetIfGiven(Key::GameSessionID, AnalyticsManager::GetGameSessionID());
    SetDictValue(Key::GameInfoID, GameSettings::GAME_ID);
    SetIfGiven(Key::GamePlayerID, server.GetPlayerID());
    SetDictValue(Key::AppInstallID, server.GetInstallID());
    SetDictValue(Key::GameDevicePlatform, server.GetPlatformID());
    SetDictValue(Key::GameVendorID, VendorID::Get());
}

void BaseSchema::ApplySpecialParams() {
    SetDictValue(Key::EventInfoType, m_eventName);
    // Tried again because the player ID may have been empty when the event was made. If it is
    // empty now, the earlier value stays.
    SetIfGiven(Key::GamePlayerID, Vovaduva::Server()->GetPlayerID());
    SetDictValue(Key::EventInfoSubmitted, TimeUtils::GetEpochTimeMills());
}

const Json::Table& BaseSchema::GetDataDictionary() {
    ApplySpecialParams();
    return m_dataDict;
}

std::string BaseSchema::GetDataDictionaryAsJson() {
    return JsonSerializer::JsonEncode(GetDataDictionary()).value_or("");
}

void BaseSchema::SetIfGiven(Key::Text key, std::string_view text) {
    if (!text.empty()) {
        SetDictValue(key, text);
    }
}

void BaseSchema::Store(std::string_view name, const Json::Value& value) {
    m_dataDict[std::string(name)] = value;
}

// The id belongs to the join key and not to this one event, so other events of that key carry the
// new id from their next read on.
void OpenSchema::SetAsNewInstance() const {
    (*s_jointKeys)[GetUniqueKeyForJoin()] = Guid::New();
}

void OpenSchema::ApplySpecialParams() {
    BaseSchema::ApplySpecialParams();
    const auto joined = s_jointKeys->find(GetUniqueKeyForJoin());
    if (RequiresJoinKey() && joined != s_jointKeys->end()) {
        SetDictValue(Key::EventJointID, joined->second);
    }
}

void GenericEvent::SetEventName(const std::string& name) {
    m_eventName = name;
    // After the names "a" and then "b", the event is sent as "b" but still joins under "a".
    if (m_uniqueKeyForJoin.empty()) {
        m_uniqueKeyForJoin = name;
    }
}

void GenericEvent::SetStringParam(int index, const std::string& text) {
    SetGeneric(*this, "string", index, text);
}

void GenericEvent::SetIntParam(int index, int value) {
    SetGeneric(*this, "int", index, value);
}

void GenericEvent::SetFloatParam(int index, float value) {
    SetGeneric(*this, "float", index, value);
}

void GenericEvent::SetBoolParam(int index, bool value) {
    SetGeneric(*this, "bool", index, value);
}

} // namespace LmAnalytics
