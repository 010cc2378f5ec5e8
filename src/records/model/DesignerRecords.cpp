/*
 * Fills a record from a designer's node by turning the node into a JSON table, reading that
 * strictly, then comparing the node's keys with those the record writes back. Either step can fail
 * after the record has been changed.
 */
#include "records/model/DesignerRecords.h"

#include "engine/resources/Node.h"

namespace {

/// Numbers stay text, which the record casts to whatever its field needs.
Json::Value ToJson(const Engine::Node& node) {
    if (node.IsMap()) {
        Json::Table table;
        for (const Engine::Node& member : node.Members()) {
            table[member.Key()] = ToJson(member);
        }
        return table;
    }
    if (node.IsList()) {
        Json::List list;
        for (const Engine::Node& item : node.Items()) {
            list.push_back(ToJson(item));
        }
        return list;
    }
    if (node.IsEmpty()) {
        return nullptr;
    }
    const std::string& text = node.Text();
    // A bool field takes no text, so these two words have to become bools here.
    return text == "true" || text == "false" ? Json::Value(text == "true") : Json::Value(text);
}

void CheckKeys(const Engine::Node& node, const Json::Table& known) {
    for (const Engine::Node& member : node.Members()) {
        const Json::Value* value = known.Find(member.Key());
        if (!value) {
            member.Fail("the record has no key \"" + member.Key() + "\"");
        }
        if (const auto* nested = value->If<Json::Table>()) {
            CheckKeys(member, *nested);
        }
    }
}

} // namespace

void ReadValue(const Engine::Node& node, const Engine::Scope& /*scope*/, ServerObjectBase& record) {
    const Json::Value value = ToJson(node);
    const auto* table = value.If<Json::Table>();
    if (!table || !record.ReadTable(*table, RecordForm::STORED)) {
        node.Fail("a value does not fit its field of the record");
    }
    // A nested record is written as null until the read has created it, so an earlier check would
    // not reach its keys.
    CheckKeys(node, record.WriteTable(RecordForm::STORED));
}
