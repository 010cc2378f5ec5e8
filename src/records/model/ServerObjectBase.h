#pragma once

#include "core/json/Json.h"

#include <memory>
#include <string>
#include <vector>

class QueueItem;
class ServerObjectMappings;

/// The tables that a record can be written as and read from.
enum class RecordForm {
    /// Every key. Empty texts and lists are written as null, and an absent record as an empty table.
    FULL,
    /// As FULL, with the uploadable keys only.
    UPLOAD,
    /// As FULL, but an empty text or list is a value like any other.
    COPY,
    /// For the cache file: also holds the fields without a key, and keeps absent records absent. Read strictly.
    STORED,
    /// As STORED, under the fields' own names. Only written.
    DUMP,
};

/// Base of all data exchanged with the game server. A record class declares its keys once, in AddMappings, and every
/// form of it is read and written from that declaration. Main thread only.
///
/// An absent text or list is empty and an absent record is null. A parsed list or dictionary holds no null record.
class ServerObjectBase {
public:
    virtual ~ServerObjectBase() = default;

    /// Whether this record should replace `cacheData`, which may be null.
    virtual bool IsNewer(const ServerObjectBase* cacheData) const;

    /// Sets up a record that was made on the device.
    virtual void Initialise(const std::string& generatedID);

    virtual std::string GetObjectID() const;

    /// The ids of the other records that this one needs in the cache.
    virtual std::vector<std::string> GetCacheDependecies();

    /// Updates the fields whose keys the table holds, casting between numbers and texts; null, an empty list and a
    /// value of an unrelated kind change nothing. Without `populateNow` only a document's identity is read, and the
    /// rest waits for Populate.
    ///
    /// False at the first malformed or out-of-range number or malformed list. The record is then half filled: drop it.
    [[nodiscard]] bool ParseResponse(const Json::Table& responseData, bool populateNow = true);

    /// Finishes a parse that was put off, if there is one. False as for ParseResponse.
    bool Populate();

    Json::Table GenerateHashTable(bool onlyUploadableFields);

    /// Takes over the keyed fields of `serverObject`. False when one of them does not fit this record's.
    bool Clone(ServerObjectBase& serverObject);

    /// What ParseResponse, GenerateHashTable and Clone stand on.
    [[nodiscard]] bool ReadTable(const Json::Table& table, RecordForm form);
    Json::Table WriteTable(RecordForm form);

    void SetWriteToDisk() { m_writeToDisk = true; }
    bool ShouldWriteToDisk() const { return m_writeToDisk; }

    /// The request that this record waits on; null once the queue has let go of it.
    std::shared_ptr<QueueItem> QueueItemDependancy() const { return m_dependantQueueItem.lock(); }
    void SetQueueItemDependancy(const std::shared_ptr<QueueItem>& item) { m_dependantQueueItem = item; }

protected:
    /// Called once for each class. A derived record calls its base's first.
    virtual void AddMappings(ServerObjectMappings& keys) const = 0;

    /// The part of a parse that is never put off.
    virtual bool ParseResponePartial(const Json::Table& responseData);

    const ServerObjectMappings& Mappings() const;

private:
    /// Held only until it has been parsed.
    std::shared_ptr<const Json::Table> m_responseData;
    std::weak_ptr<QueueItem> m_dependantQueueItem;
    bool m_populated = false;
    bool m_writeToDisk = false;
};

/// A record that the server stores under an id of its own. Its times are the server's, in epoch milliseconds.
class ServerObjectDocument : public ServerObjectBase {
public:
    /// Equal time stamps keep the cached record.
    bool IsNewer(const ServerObjectBase* cacheData) const override;
    void Initialise(const std::string& generatedID) override;
    std::string GetObjectID() const override { return objectID; }

    /// True protects the cached record from being replaced.
    virtual bool DisableOverwriteCache() const { return false; }

    std::string objectID;
    std::string objectType;
    /// 0 while the document exists.
    std::int64_t deletedOn = 0;
    std::int64_t createdOn = 0;
    std::int64_t updatedOn = 0;
    /// Made on the device, not received.
    bool isTempObject = false;

protected:
    void AddMappings(ServerObjectMappings& keys) const override;
    bool ParseResponePartial(const Json::Table& responseData) override;
};
