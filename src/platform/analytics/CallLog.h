#pragma once

#include "engine/base/Json.h"

#include <cstdio>
#include <memory>

namespace platform {

/// The calls that one local service has had, as JSON lines in analytics/<name>.jsonl in the data folder.
/// The file appears with the first call. Once it cannot be written, the calls of the rest of the run are dropped.
class CallLog {
public:
    /// A file that grows beyond this loses its older half.
    static constexpr long c_MAX_BYTES = 1 << 20;

    explicit CallLog(const std::string& i_Name);

    /// Appends {"call": ..., "time": seconds since 1970} with the members of the arguments, an object.
    void Write(std::string_view i_Call, const engine::Json& i_Arguments = engine::Json::Object());

private:
    bool append(const std::string& i_Line);
    bool open();
    bool dropOlderHalf();

    std::string m_Path;  ///< Empty once writing has been given up.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_File{nullptr, std::fclose};
};

}  // namespace platform
