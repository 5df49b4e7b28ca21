/*
 * Tests the network time client against a small UDP server on the loopback address, so the real
 * socket path runs without an outside network. The server answers from its own thread while the
 * test steps frames until the client stops querying. The outcome is then read from the client's
 * running flag, 0 for ready and -1 for not ready, and from its now field. A last test feeds raw
 * packets straight to the reply parser.
 */
#include "core/ntp_client.h"
#include "core/sntp_query.h"
#include "harness/headless_game.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <thread>

#include <gtest/gtest.h>

namespace {

// A one-shot time server on 127.0.0.1: it answers the first request as told, then closes.
class Responder {
public:
    // An empty reply is a datagram of no bytes, while zeroTimestamp is a full 48-byte packet whose
    // time fields stay zero. With none the request is read and nothing is sent back.
    enum class Reply { good, empty, none, zeroTimestamp };

    // The socket is bound before the thread starts, so the port is known when the constructor
    // returns. A request that arrives before the thread is reading waits in the socket.
    explicit Responder(Reply reply, std::uint32_t seconds = 0, std::uint32_t fraction = 0) {
        fd_ = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, which getsockname reads back below. Parallel
        // test runs therefore do not collide on a fixed number.
        address.sin_port = 0;
        EXPECT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        socklen_t length = sizeof address;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        worker_ = std::thread([this, reply, seconds, fraction] {
            std::array<unsigned char, 48> packet{};
            sockaddr_in from{};
            socklen_t fromLength = sizeof from;
            const ssize_t got = recvfrom(fd_, packet.data(), packet.size(), 0,
                                         reinterpret_cast<sockaddr*>(&from), &fromLength);
            // Keeps the first byte of a full 48-byte request and -1 for any other size, which
            // includes the single byte the destructor sends.
            request_ = got == 48 ? packet[0] : -1;
            if (reply == Reply::none) {
                return;
            }
            std::array<unsigned char, 48> answer{};
            answer[0] = 0x1C; // version 3, mode 4 (server)
            if (reply == Reply::good) {
                for (int i = 0; i < 4; ++i) {
                    // The timestamp goes out with its highest byte first, whole seconds in bytes
                    // 40 to 43 and the fraction in 44 to 47. A fraction of 0x80000000 becomes 80
                    // 00 00 00.
                    answer[static_cast<size_t>(40 + i)] = static_cast<unsigned char>(seconds >> (24 - 8 * i));
                    answer[static_cast<size_t>(44 + i)] =
                        static_cast<unsigned char>(fraction >> (24 - 8 * i));
                }
            }
            sendto(fd_, answer.data(), reply == Reply::empty ? 0 : answer.size(), 0,
                   reinterpret_cast<sockaddr*>(&from), fromLength);
        });
    }
    // The worker uses this object and its socket, so it has to be joined before the socket is
    // closed. Destroying a thread that is still joinable would end the program.
    ~Responder() {
        // A responder left waiting is woken by a datagram of its own.
        if (worker_.joinable()) {
            const int poke = socket(AF_INET, SOCK_DGRAM, 0);
            sockaddr_in to{};
            to.sin_family = AF_INET;
            to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            to.sin_port = htons(static_cast<std::uint16_t>(port_));
            const unsigned char byte = 0;
            sendto(poke, &byte, 1, 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
            close(poke);
            worker_.join();
        }
        close(fd_);
    }
    int Port() const { return port_; }
    // Joining first makes the worker's write to request_ visible here. It blocks until some
    // datagram has reached the server, so call it only after the client has sent its query.
    int Request() {
        if (worker_.joinable()) {
            worker_.join();
        }
        return request_;
    }

private:
    int fd_ = -1;
    int port_ = 0;
    int request_ = 0;
    std::thread worker_;
};

class NtpClientTest : public testing::Test {
protected:
    void SetUp() override { game.Start(); }
    NtpClient& Client() { return NtpClient::Instance(); }
    // Steps frames until the query is answered, within a few real seconds.
    void WaitForAnswer() {
        // The reply arrives in real time, while the client takes it up as frames are stepped, so
        // the loop does both. The steady clock limits the wait even if the game clock is changed.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (Client().Querying() && std::chrono::steady_clock::now() < until) {
            game.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // A failed assertion here leaves just this helper; the calling test goes on to its own
        // checks.
        ASSERT_FALSE(Client().Querying());
    }
    harness::HeadlessGame game;
};

TEST_F(NtpClientTest, ReadyWithTheDeviceTimeFromTheStart) {
    game.Engine().Clock().SetLocal({2024, 3, 7, 10, 0, 0});
    NtpClient& client = Client();
    EXPECT_EQ(client.running, 0);
    EXPECT_EQ(client.now.day, 7);
    // The flag is already 0, so it is first set to not ready; otherwise the check after the call
    // would prove nothing.
    client.running = -1;
    client.StartSyncTime();
    EXPECT_EQ(client.running, 0);
    // now follows the device clock across midnight.
    game.Engine().Clock().SetLocal({2024, 3, 7, 23, 59, 59});
    // Two seconds after 23:59:59 is 00:00:01 on the 8th.
    game.StepSeconds(2);
    EXPECT_EQ(client.now.day, 8);
}

TEST_F(NtpClientTest, AGoodReplySetsNowAndReadiness) {
    game.Engine().Clock().SetLocal({2020, 1, 1, 0, 0, 0});
    // 2024-03-07 12:00:00.500 UTC in the protocol's seconds since 1900.
    const std::uint32_t seconds = static_cast<std::uint32_t>(1709812800LL + 2208988800LL);
    // The seconds come to 3918801600, which still fits in 32 unsigned bits. The fraction is half
    // of 2^32, hence the half second.
    Responder server(Responder::Reply::good, seconds, 0x80000000u);
    Client().running = -1;
    Client().GetNetworkTime("127.0.0.1", server.Port(), 2000);
    WaitForAnswer();
    // In binary 0x1B is 00 011 011: two bits of leap indicator, three of version and three of
    // mode.
    EXPECT_EQ(server.Request(), 0x1B) << "leap 0, version 3, client mode";
    EXPECT_EQ(Client().running, 0);
    // The client keeps local time, so it is converted back to UTC and the check holds in every
    // time zone. The device clock says 2020, so the year 2024 can come only from the reply.
    const platform::DateTime utc = platform::WallClock::ToUtc(platform::WallClock::FromLocal(Client().now));
    EXPECT_EQ(utc.year, 2024);
    EXPECT_EQ(utc.month, 3);
    EXPECT_EQ(utc.day, 7);
    EXPECT_EQ(utc.hour, 12);
}

TEST_F(NtpClientTest, FailedRepliesAndTimeouts) {
    struct Case {
        Responder::Reply reply;
        int runningAfter;
    };
    // An empty or zero answer says the time is not ready; silence leaves the flag as it was.
    const Case cases[] = {
        {Responder::Reply::empty, -1},
        {Responder::Reply::zeroTimestamp, -1},
        {Responder::Reply::none, 0},
    };
    for (const Case& c : cases) {
        Responder server(c.reply);
        // Starting from 0 tells the cases apart: a -1 afterwards was written by the failed answer,
        // and a 0 after silence was left alone.
        Client().running = 0;
        const auto before = std::chrono::steady_clock::now();
        Client().GetNetworkTime("127.0.0.1", server.Port(), 300);
        // The call returns at once: the frame never waits for the network.
        EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(100));
        WaitForAnswer();
        EXPECT_EQ(Client().running, c.runningAfter) << static_cast<int>(c.reply);
    }
}

TEST_F(NtpClientTest, UnresolvableServerAndDamagedSetting) {
    // Names under .invalid are reserved and never resolve, so the query ends without a server. The
    // flag keeps the 0 it had from the start.
    Client().GetNetworkTime("no-such-host.invalid", 123, 300);
    WaitForAnswer();
    EXPECT_EQ(Client().running, 0);
    // The text begins with a proper host name, so this shows that the whole setting is judged and
    // not just its beginning.
    game.Engine().Prefs().SetString(NtpClient::kServerKey, "pool.ntp.org; rm -rf /");
    EXPECT_EQ(NtpClient::Server(), NtpClient::kDefaultServer);
    game.Engine().Prefs().SetString(NtpClient::kServerKey, "time.example.org");
    EXPECT_EQ(NtpClient::Server(), "time.example.org");
}

TEST(SntpQueryTest, ReplyParsing) {
    std::array<unsigned char, 48> reply{};
    EXPECT_FALSE(SntpQuery::ParseReply(reply.data(), reply.size())) << "zero timestamp";
    EXPECT_FALSE(SntpQuery::ParseReply(reply.data(), 47)) << "short reply";
    // 1970-01-01 00:00:01.250 UTC.
    const std::uint32_t seconds = 2208988801u;
    for (int i = 0; i < 4; ++i) {
        reply[static_cast<size_t>(40 + i)] = static_cast<unsigned char>(seconds >> (24 - 8 * i));
    }
    // This makes the fraction 0x40000000, a quarter of 2^32 or 250 ms. With one second past the
    // 1970 epoch the result is 1250 ms.
    reply[44] = 0x40;
    EXPECT_EQ(SntpQuery::ParseReply(reply.data(), reply.size()), 1250);
}

} // namespace
