#pragma once

#include "server/cache/ResponseObjectHandler.h"

namespace LmMarket {

/// The server's side of the player's bank or inventory. It keeps the reply and not its record, because the reply
/// follows the record cache, in which the ledger's uploads replace that record.
template <class Record>
class Holdings {
public:
    void Keep(const ResponseObjectHandler& reply) { m_reply = reply; }
    bool HasReply() const { return m_reply.has_value(); }

    /// 0 without a record, and for a code that it does not hold.
    int BalanceOf(std::string_view code) const {
        const std::shared_ptr<Record> record = m_reply ? RecordIn(*m_reply) : nullptr;
        const int* balance = record ? record->balances.Find(code) : nullptr;
        return balance ? *balance : 0;
    }

private:
    static std::shared_ptr<Record> RecordIn(const ResponseObjectHandler& reply) {
        const auto hit = reply.GetHitFromIndex<Record>(0);
        return hit ? hit : reply.GetHelperObject<Record>();
    }

    std::optional<ResponseObjectHandler> m_reply;
};

} // namespace LmMarket
