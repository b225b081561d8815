#pragma once

#include "platform/device/AddressOpener.h"
#include "platform/device/Haptics.h"
#include "platform/device/Reachability.h"

#include <deque>

namespace platform {

/// The latest requests made of a stand-in, oldest first.
template <class Request>
class History {
public:
    const std::deque<Request>& Requests() const { return m_Requests; }

protected:
    void record(const Request& i_Request)
    {
        if (m_Requests.size() == c_CAPACITY)
            m_Requests.pop_front();
        m_Requests.push_back(i_Request);
    }

private:
    static constexpr std::size_t c_CAPACITY = 256;

    std::deque<Request> m_Requests;
};

/// A computer has no motor, so the requests are only recorded.
class LocalHaptics final : public Haptics, public History<eHaptic> {
public:
    void Play(eHaptic i_Kind) override;
};

/// A switch, on at first.
class LocalReachability final : public Reachability {
public:
    bool IsOnline() const override { return m_IsOnline; }
    void SetOnline(bool i_IsOnline);

private:
    bool m_IsOnline = true;
};

/// Records each address, and passes web pages and folders on to the desktop, if it was given one.
class LocalAddressOpener final : public AddressOpener, public History<std::string> {
public:
    explicit LocalAddressOpener(engine::Action<const std::string&> i_Desktop = {}) : m_Desktop(std::move(i_Desktop)) {}

    void Open(const std::string& i_Address) override;

private:
    engine::Action<const std::string&> m_Desktop;
};

}  // namespace platform
