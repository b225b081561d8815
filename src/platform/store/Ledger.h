#pragma once

#include <string>
#include <vector>

namespace platform {

/// The local store's record of all that was paid for, in the data folder. A damaged one is set aside.
class Ledger {
public:
    static constexpr const char* k_FileName = "store_ledger.json";

    struct Transaction {
        std::string Id;
        std::string ProductId;
        bool IsConfirmed = false;
    };

    Ledger();

    const std::vector<Transaction>& Transactions() const { return m_Transactions; }
    /// Null, with nothing recorded, when the file cannot be written. Good until the next call.
    const Transaction* Record(const std::string& i_ProductId);
    void Confirm(const std::string& i_TransactionId);

private:
    bool save() const;

    std::string m_Path;
    std::vector<Transaction> m_Transactions;
};

}  // namespace platform
