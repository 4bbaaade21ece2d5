#pragma once
// One IRC connection kept up on a thread of its own: it connects (TLS when
// asked), logs in, joins the channel, answers the server, and when the
// connection is lost connects again after 1, 2, 4 … 60 seconds; the wait
// starts again from 1 s only once the room has stayed in the channel for a
// minute. Messages handed to it wait in a bounded queue while the link is
// down and go out in order once it is back, spread out by flood control.
// Everything it keeps is bounded: a server that does not read what we send
// (its replies pile up, or one write does not finish for a minute) is left
// and tried again. Nothing here blocks the caller's thread. A bot may also
// take the channel's typed events and send messages of two kinds: game
// lines, which always go out first, and answers, which take the flood
// budget the game leaves.

#include "FloodBucket.h"
#include "IrcEvent.h"
#include "IrcReplyQueue.h"
#include "IrcSession.h"
#include "NoteLimiter.h"
#include "RoomState.h"
#include "Settings.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/steady_timer.hpp>

#include <atomic>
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
    // Receives each channel event on the connection's thread.
    using EventSink = std::function<void(IrcEvent)>;
    enum class Urgency { Game, Answer };

    // Messages kept while the link is down; the oldest go first when full.
    static constexpr std::size_t MaxQueued = 100;
    // Game lines come at the game's pace, which waits for each call to be
    // written; this bound is only a guard.
    static constexpr std::size_t MaxQueuedGame = 1000;


    // Fails (with the reason in `error`) only when the TLS settings cannot
    // be used; the network is not touched until start().
    static std::shared_ptr<IrcConnection> create(const IrcSettings& settings, ChatLineSink sink,
                                                 std::string& error, EventSink events = {});
    ~IrcConnection();

    void start();
    // Queues the PRIVMSG lines (see IrcSession::messageLines) of one
    // message; callable from any thread. An IrcEvent::Written with the id
    // returned says when its last line has been written to the server, an
    // IrcEvent::Dropped that it never will be (the queue overflowed and the
    // oldest message went, or the connection stopped for good).
    std::uint64_t sendMessage(std::vector<std::string> lines, Urgency urgency);
    // Takes back a message that has not been written yet (a call the link
    // lost before it left); false when it is gone already.
    bool withdraw(std::uint64_t id);
    // Says QUIT when connected and ends the thread; returns within a second.
    void stop();
    // What the connection is doing; callable from any thread.
    RoomState state() const;

    // create() builds the TLS context and reports what is wrong with it.
    IrcConnection(const IrcSettings& settings, ChatLineSink sink, boost::asio::ssl::context tls,
                  EventSink events = {});

private:
    using Tcp = boost::asio::ip::tcp;
    using Stream = boost::asio::ssl::stream<Tcp::socket>;
    using Clock = std::chrono::steady_clock;
    // A line waiting to go out; id is nonzero on the lines of a message
    // whose writing is reported, which is reported after its last line.
    struct Queued {
        std::string line;
        std::uint64_t id = 0;
        bool last = false;
        bool game = false;
    };

    void connect();
    void onResolved(unsigned attempt, const boost::system::error_code& error, Tcp::resolver::results_type endpoints);
    void onConnected(unsigned attempt, const boost::system::error_code& error);
    void onLinkUp();
    bool passwordMayGoOut(std::string& why) const;
    bool verifyPeer(bool preverified, boost::asio::ssl::verify_context& context,
                    boost::asio::ssl::host_name_verification& hostCheck);
    void onHandshake(const boost::system::error_code& error);
    void queueProtocolLine(std::string line);
    void setState(RoomState state);
    void giveUp(const std::string& why);
    void readLine();
    void onLine(std::string_view line);
    void readEvents(std::string_view line);
    void report(IrcEvent event) const;
    void reportDropped(const std::vector<std::uint64_t>& ids);
    std::vector<std::uint64_t> dropQueued(const char* why);
    std::optional<Queued> nextMessage();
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
    EventSink events_;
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
    std::atomic<bool> givenUp_ = false;  // stopped for a reason no retry mends
    bool linkUp_ = false;        // connected, and TLS set up when asked
    bool waitingToRetry_ = false;
    bool writing_ = false;
    bool floodWaiting_ = false;
    bool quitting_ = false;
    bool inChannel_ = false;
    IrcReplyQueue protocolLines_;            // go out before any message, unthrottled
    std::optional<Queued> inFlight_;         // the message being written, put back if that fails
    Clock::time_point writeStarted_;         // of the write in progress
    std::string readBuffer_;
    std::optional<ServerCertificate> peerCertificate_;  // the server's, as shown on this connection
    bool certificateChanged_ = false;                   // not the one pinned for the server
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
    std::deque<Queued> queue_;
    std::deque<Queued> gameQueue_;
    std::uint64_t lastId_ = 0;

    std::thread thread_;
    std::promise<void> finished_;
    std::future<void> finishedFuture_;
};

}  // namespace wadapi
