/*
 * Asks a time server for the time over UDP and turns its reply into Unix milliseconds. Start hands
 * the blocking Exchange to a detached thread, and the two sides meet only in a shared State
 * guarded by its lock. Exchange resolves the host, sends one request, waits for one reply and has
 * ParseReply read it. The caller polls Done or GetStatus and reads UnixMillis once the status is
 * ok.
 */
#include "core/sntp_query.h"

#include <netdb.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <system_error>
#include <thread>

// Owned jointly by the worker and the SntpQuery, so it outlives whichever of them goes first.
struct SntpQuery::State {
    std::mutex lock;
    Status status = Status::pending;
    std::int64_t unixMillis = 0;
};

namespace {
constexpr std::size_t kPacketSize = 48;
// Seconds from 1900-01-01 (the protocol's epoch) to 1970-01-01.
constexpr std::int64_t kEpochOffsetSeconds = 2208988800LL;

// Each byte is widened to 32 bits before the shift, because a byte of 0x80 or more shifted by 24
// as an int would reach the sign bit. The bytes 00 00 01 02 give 258.
std::uint32_t ReadBigEndian(const unsigned char* p) {
    return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
           (static_cast<std::uint32_t>(p[2]) << 8) | static_cast<std::uint32_t>(p[3]);
}

// The blocking exchange; runs on the worker only.
void Exchange(const std::string& host, int port, int timeoutMillis, SntpQuery::State& state) {
    // Sets status and time under one lock, so a reader that sees ok also finds its time. Every
    // return path calls it first; a path without it would leave the query pending.
    auto finish = [&state](SntpQuery::Status status, std::int64_t millis = 0) {
        std::lock_guard guard(state.lock);
        state.status = status;
        state.unixMillis = millis;
    };
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0 || found == nullptr) {
        finish(SntpQuery::Status::error);
        return;
    }
    // Only the first address found is tried, whether IPv4 or IPv6.
    const int fd = socket(found->ai_family, found->ai_socktype, found->ai_protocol);
    if (fd < 0) {
        freeaddrinfo(found);
        finish(SntpQuery::Status::error);
        return;
    }
    // Connecting a datagram socket sends nothing. It fixes the peer, so send and recv need no
    // address and datagrams from other senders are not delivered.
    const bool connected = connect(fd, found->ai_addr, found->ai_addrlen) == 0;
    freeaddrinfo(found);
    timeval wait{};
    // 2500 ms becomes 2 s and 500000 microseconds. The timeout must be above zero, since a zero
    // SO_RCVTIMEO makes recv wait without limit.
    wait.tv_sec = timeoutMillis / 1000;
    wait.tv_usec = static_cast<suseconds_t>((timeoutMillis % 1000) * 1000);
    std::array<unsigned char, kPacketSize> packet{};
    // Leap indicator 0, version 3, mode 3 (client).
    packet[0] = 0x1B;
    if (!connected || setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait) != 0 ||
        send(fd, packet.data(), packet.size(), 0) != static_cast<ssize_t>(packet.size())) {
        close(fd);
        finish(SntpQuery::Status::error);
        return;
    }
    packet.fill(0);
    const ssize_t got = recv(fd, packet.data(), packet.size(), 0);
    // Saved before close, which may overwrite errno.
    const int recvError = errno;
    close(fd);
    if (got < 0) {
        // A receive timeout that runs out shows up as EAGAIN or EWOULDBLOCK.
        finish(recvError == EAGAIN || recvError == EWOULDBLOCK ? SntpQuery::Status::timeout
                                                               : SntpQuery::Status::error);
        return;
    }
    // An empty datagram gives a size of 0 here, which ParseReply refuses.
    const auto millis = SntpQuery::ParseReply(packet.data(), static_cast<std::size_t>(got));
    if (!millis) {
        finish(SntpQuery::Status::emptyReply);
        return;
    }
    finish(SntpQuery::Status::ok, *millis);
}
} // namespace

std::optional<std::int64_t> SntpQuery::ParseReply(const unsigned char* data, std::size_t size) {
    if (data == nullptr || size < kPacketSize) {
        return std::nullopt;
    }
    const std::int64_t seconds = ReadBigEndian(data + 40);
    const std::int64_t fraction = ReadBigEndian(data + 44);
    if (seconds == 0 && fraction == 0) {
        // A server that has not synchronised yet sends zeros; 1900 is no time to believe.
        return std::nullopt;
    }
    // The fraction counts steps of 1/2^32 second, so 2147483648 gives 500 ms. Multiplying before
    // dividing keeps the precision, and the product stays below 2^42. With 2208988801 seconds the
    // result after the epoch shift is 1500.
    const std::int64_t millis = seconds * 1000 + (fraction * 1000) / (std::int64_t{1} << 32);
    return millis - kEpochOffsetSeconds * 1000;
}

std::shared_ptr<SntpQuery> SntpQuery::Start(const std::string& host, int port, int timeoutMillis) {
    auto state = std::make_shared<State>();
    // Detached: a query still waiting when the game quits must not hold the exit up; it owns its state.
    try {
        // The lambda copies the host and the state pointer, so the caller's arguments may go away.
        // If no thread starts, nothing else holds the state yet, and the catch can write it
        // without the lock.
        std::thread([host, port, timeoutMillis, state] { Exchange(host, port, timeoutMillis, *state); })
            .detach();
    } catch (const std::system_error&) {
        // No threads (the browser build, which has no datagram sockets either): the query fails at once,
        // as an unreachable server would.
        state->status = Status::error;
    }
    return std::make_shared<SntpQuery>(state);
}

bool SntpQuery::Done() const {
    return GetStatus() != Status::pending;
}

SntpQuery::Status SntpQuery::GetStatus() const {
    std::lock_guard guard(state_->lock);
    return state_->status;
}

std::optional<std::int64_t> SntpQuery::UnixMillis() const {
    std::lock_guard guard(state_->lock);
    if (state_->status != Status::ok) {
        return std::nullopt;
    }
    return state_->unixMillis;
}
