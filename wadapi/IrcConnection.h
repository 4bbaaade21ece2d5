#pragma once
// One IRC connection kept up on a thread of its own: it connects (TLS when
// asked), logs in, joins the channel, answers the server, and when the
// connection is lost connects again after 1, 2, 4 … 60 seconds; the wait
// starts again from 1 s only once the room has stayed in the channel for a
// minute. Messages handed to it wait in a bounded queue while the link is
// down and go out in order once it is back, spread out by flood control.
// Everything it keeps is bounded: a server that does not read what we send
// (its replies pile up, or one write does not finish for a minute) is left
// and tried again. Nothing here blocks the caller's thread.

#include "FloodBucket.h"
#include "IrcReplyQueue.h"
#include "IrcSession.h"
#include "NoteLimiter.h"
#include "RoomState.h"
#include "Settings.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/steady_timer.hpp>

#include <chrono>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace wadapi {

class IrcConnection : public std::enable_shared_from_this<IrcConnection> {
public:
    // Receives each chat line (Windows-1252) on the connection's thread.
    using ChatLineSink = std::function<void(std::string)>;

    // Messages kept while the link is down; the oldest go first when full.
    static constexpr std::size_t MaxQueued = 100;


    // Fails (with the reason in `error`) only when the TLS settings cannot
    // be used; the network is not touched until start().
    static std::shared_ptr<IrcConnection> create(const IrcSettings& settings, ChatLineSink sink,
                                                 std::string& error);
    ~IrcConnection();

    void start();
    // Queues PRIVMSG lines (see IrcSession::messageLines); callable from any thread.
    void send(std::vector<std::string> lines);
    // Says QUIT when connected and ends the thread; returns within a second.
    void stop();
    // What the connection is doing; callable from any thread.
    RoomState state() const;

    // create() builds the TLS context and reports what is wrong with it.
    IrcConnection(const IrcSettings& settings, ChatLineSink sink, boost::asio::ssl::context tls);

private:
    using Tcp = boost::asio::ip::tcp;
    using Stream = boost::asio::ssl::stream<Tcp::socket>;
    using Clock = std::chrono::steady_clock;

    void connect();
    void onResolved(unsigned attempt, const boost::system::error_code& error, Tcp::resolver::results_type endpoints);
    void onConnected(unsigned attempt, const boost::system::error_code& error);
    void onLinkUp();
    bool passwordMayGoOut(std::string& why) const;
    void queueProtocolLine(std::string line);
    void setState(RoomState state);
    void giveUp(const std::string& why);
    void readLine();
    void onLine(std::string_view line);
    void writeNext();
    void onWritten(unsigned attempt, const boost::system::error_code& error);
    void scheduleFlood(Clock::duration wait);
    void watch();
    void lose(const std::string& why);
    void quit();
    void finish();
    void note(const std::string& text);

    template <typename Operation>
    void onStream(Operation operation);

    IrcSettings settings_;
    ChatLineSink sink_;
    boost::asio::io_context io_;
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work_;
    boost::asio::ssl::context tls_;
    Tcp::resolver resolver_;
    std::unique_ptr<Stream> stream_;
    boost::asio::steady_timer retryTimer_;
    boost::asio::steady_timer floodTimer_;
    boost::asio::steady_timer watchTimer_;
    boost::asio::steady_timer quitTimer_;

    // The connection's thread only:
    std::optional<IrcSession> session_;
    unsigned attempt_ = 0;  // numbers each connection, so a late handler of an old one is ignored
    std::size_t nickLength_ = 0;  // the server's NICKLEN, learnt on an earlier connection
    bool givenUp_ = false;        // stopped for a reason no retry mends
    bool linkUp_ = false;        // connected, and TLS set up when asked
    bool waitingToRetry_ = false;
    bool writing_ = false;
    bool floodWaiting_ = false;
    bool quitting_ = false;
    IrcReplyQueue protocolLines_;            // go out before any message, unthrottled
    std::string inFlight_;                   // the message being written, put back if that fails
    Clock::time_point writeStarted_;         // of the write in progress
    std::string readBuffer_;
    std::chrono::seconds backOff_{1};
    Clock::time_point lastHeard_;
    Clock::time_point attemptStarted_;
    std::optional<Clock::time_point> joinedAt_;
    bool pingSent_ = false;
    FloodBucket bucket_;

    NoteLimiter notes_;

    // Shared with the caller's thread:
    mutable std::mutex stateMutex_;
    RoomState state_;
    std::mutex queueMutex_;
    std::deque<std::string> queue_;

    std::thread thread_;
    std::promise<void> finished_;
    std::future<void> finishedFuture_;
};

}  // namespace wadapi
