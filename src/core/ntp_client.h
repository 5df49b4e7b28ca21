#pragma once

#include "core/singleton.h"
#include "core/sntp_query.h"
#include "platform/time/wall_clock.h"

#include <cstdint>
#include <memory>
#include <string>

// The date-time the daily challenge takes as "now", and whether it is ready. It follows the device clock;
// a network query (GetNetworkTime) runs on a worker thread and, when it answers, sets the offset between
// the server's clock and the device's, so no frame ever waits for the network.
class NtpClient : public Singleton<NtpClient> {
public:
    // The preference holding the time server's host name, and the one used when none is stored.
    static constexpr const char* kServerKey = "ntpServer";
    static constexpr const char* kDefaultServer = "pool.ntp.org";
    static constexpr int kPort = 123;
    static constexpr int kTimeoutMillis = 10000;

    // The daily challenge's "now" (local time), brought up to date every frame.
    platform::DateTime now;
    // 0 while now is ready; -1 while it is not (or the last network query got an empty answer).
    int running = -1;

    // Takes the device's time as now and marks it ready.
    void StartSyncTime();
    // Asks the stored time server on a worker thread; the answer is taken on a later frame. Nothing when a
    // query is already out.
    void GetNetworkTime();
    // The same with a given server, port and timeout (tests ask a responder on 127.0.0.1).
    void GetNetworkTime(const std::string& host, int port, int timeoutMillis);
    // Whether a network query is still out.
    bool Querying() const { return query_ != nullptr; }
    // The stored server when it is a plausible host name, else the default.
    static std::string Server();

protected:
    void Awake() override;
    void Update() override;

private:
    // Takes a finished query's answer.
    void TakeAnswer();
    platform::DateTime DeviceNow() const;

    std::shared_ptr<SntpQuery> query_;
    // Server time minus device time, from the last good answer.
    std::int64_t offsetMillis_ = 0;
};
