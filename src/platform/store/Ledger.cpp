/*
 * Keeps transactions in memory and mirrors them to a JSON file. The constructor loads the file,
 * and Record() and Confirm() rewrite it whole through save(), so the keys must match on both
 * sides.
 */
#include "platform/store/Ledger.h"

#include "engine/base/DateTime.h"
#include "engine/base/Errors.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"

#include <cstdio>

using namespace engine;

namespace platform {

Ledger::Ledger() : m_Path(DataFolder::Path() + "/" + k_FileName)
{
    const auto text = ReadFile(m_Path);
    // No file, as on a first run, means an empty ledger.
    if (!text)
        return;
    try {
        const Json entries = Json::Parse(*text, k_FileName);
        for (const Json& entry : entries.Items())
            m_Transactions.push_back({entry["Id"].AsText(), entry["Product"].AsText(), entry["IsConfirmed"].AsBool()});
    } catch (const DataError& error) {
        Log::Warning("Setting the store's ledger aside: {}", error.what());
        // Moved away, so that the next save() does not overwrite the damaged text.
        std::rename(m_Path.c_str(), (m_Path + ".damaged").c_str());
    }
}

const Ledger::Transaction* Ledger::Record(const std::string& i_ProductId)
{
    // The time keeps identifiers apart from those of a ledger that was lost.
    m_Transactions.push_back({Format("{0}-{1}", DateTime::UtcNow().Ticks(), m_Transactions.size()), i_ProductId});
    if (save())
        return &m_Transactions.back();
    // Takes the entry back, so that memory holds nothing the file lacks.
    m_Transactions.pop_back();
    return nullptr;
}

// An unknown identifier changes nothing, yet the file is still written.
void Ledger::Confirm(const std::string& i_TransactionId)
{
    for (Transaction& transaction : m_Transactions)
        if (transaction.Id == i_TransactionId)
            transaction.IsConfirmed = true;
    save();  // Should this fail, the transaction is merely delivered once more.
}

bool Ledger::save() const
{
    Json entries = Json::Array();
    for (const auto& [id, product, isConfirmed] : m_Transactions)
        entries.Append(Json::Object({{"Id", id}, {"Product", product}, {"IsConfirmed", isConfirmed}}));
    return WriteFile(m_Path, entries.Dump(true));
}

}  // namespace platform
