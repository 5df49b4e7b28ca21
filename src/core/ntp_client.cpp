/*
 * Keeps a local date-time built from the device clock plus an offset learned from a time server.
 * Each frame Update first takes a finished query's answer and then recomputes now, so a new offset
 * shows in the same frame. The query_ pointer is set from the start of a query until TakeAnswer
 * drops it, and it bars a second query meanwhile.
 */
#include "core/ntp_client.h"

#include "platform/engine.h"
#include "platform/log.h"

#include <algorithm>
#include <cctype>

void NtpClient::Awake() {
    running = -1;
    now = DeviceNow();
    running = 0;
}

void NtpClient::Update() {
    if (query_ != nullptr && query_->Done()) {
        TakeAnswer();
    }
    now = DeviceNow();
}

platform::DateTime NtpClient::DeviceNow() const {
    const auto& clock = platform::Engine::Current().Clock();
    // The offset is added before the conversion to local time, while both values are still plain
    // milliseconds.
    return platform::WallClock::ToLocal(clock.UnixMillis() + offsetMillis_);
}

void NtpClient::StartSyncTime() {
    now = DeviceNow();
    running = 0;
}

std::string NtpClient::Server() {
    const std::string stored = platform::Engine::Current().Prefs().GetString(kServerKey, kDefaultServer);
    // Only a host name or an address goes to the resolver.
    const bool plausible =
        !stored.empty() && stored.size() <= 253 && std::all_of(stored.begin(), stored.end(), [](char c) {
            // The cast matters: isalnum is undefined for a negative char, which a non-ASCII byte
            // can be.
            return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '-' || c == ':';
        });
    if (!plausible) {
        platform::Log::Warning("time server setting unusable; asking " + std::string(kDefaultServer));
        return kDefaultServer;
    }
    return stored;
}

void NtpClient::GetNetworkTime() {
    GetNetworkTime(Server(), kPort, kTimeoutMillis);
}

void NtpClient::GetNetworkTime(const std::string& host, int port, int timeoutMillis) {
    if (query_ != nullptr) {
        return;
    }
    query_ = SntpQuery::Start(host, port, timeoutMillis);
}

void NtpClient::TakeAnswer() {
    const SntpQuery::Status status = query_->GetStatus();
    if (status == SntpQuery::Status::ok) {
        // A server at 1000500 against a device at 1000000 gives 500. The dereference relies on the
        // ok status, which the worker does not change once set.
        offsetMillis_ = *query_->UnixMillis() - platform::Engine::Current().Clock().UnixMillis();
        now = DeviceNow();
        running = 0;
    } else if (status == SntpQuery::Status::emptyReply) {
        platform::Log::Warning("time server sent no usable time");
        running = -1;
    } else {
        // No answer at all leaves the readiness as it was: the device's time still stands.
        platform::Log::Warning(status == SntpQuery::Status::timeout ? "time server did not answer"
                                                                    : "time server unreachable");
    }
    // Dropped after every outcome, or Update would take the same answer again each frame and no
    // new query could start.
    query_.reset();
}
