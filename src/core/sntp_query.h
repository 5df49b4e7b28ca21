#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// One SNTP request to a time server, sent and awaited on a worker thread so that no frame waits for the
// network. Start it, then ask Done() each frame; the answer stays until the query is dropped.
class SntpQuery {
public:
    enum class Status {
        pending,
        // A reply with a transmit time: unixMillis holds it.
        ok,
        // The server answered with nothing usable: an empty or short datagram, or a zero timestamp.
        emptyReply,
        // No reply within the timeout.
        timeout,
        // The host did not resolve or the socket failed.
        error,
    };

    // Sends the request to host:port and waits at most timeoutMillis for the reply, on its own thread.
    static std::shared_ptr<SntpQuery> Start(const std::string& host, int port, int timeoutMillis);

    // Whether the worker has finished (the status is no longer pending).
    bool Done() const;
    Status GetStatus() const;
    // The server's transmit time in milliseconds since 1970-01-01 00:00 UTC, when the status is ok.
    std::optional<std::int64_t> UnixMillis() const;

    // Reads the transmit timestamp of a reply (bytes 40 to 47, seconds and fraction since 1900) as
    // milliseconds since 1970; nothing for a reply shorter than 48 bytes or one whose timestamp is zero.
    static std::optional<std::int64_t> ParseReply(const unsigned char* data, std::size_t size);

    struct State;
    explicit SntpQuery(std::shared_ptr<State> state) : state_(std::move(state)) {}

private:
    std::shared_ptr<State> state_;
};
