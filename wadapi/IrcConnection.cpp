/*
 * Runs one IRC connection on its own io_context thread: name lookup, TCP connect, optional TLS
 * handshake, then a login session that reads lines and writes protocol replies and queued chat
 * messages. Each network callback carries the attempt number it started under and does nothing
 * once attempt_ has moved on, which is how lose, giveUp and reconnects cancel older work.
 * sendMessage, withdraw and state reach the two message queues and the room state under their
 * mutexes, and hand further work to the io thread with post. Losses retry after a doubling
 * back-off; giveUp stops for good, and stop ends through quit and finish.
 */
#include "IrcConnection.h"

#include "CertificateFacts.h"

#include "IrcEvents.h"
#include "IrcMessage.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/write.hpp>

#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <cstdio>

namespace wadapi {
namespace asio = boost::asio;
namespace {

// lose doubles the retry delay after each loss up to this cap, so 32 s becomes 60 s, not 64.
constexpr std::chrono::seconds MaxBackOff{60};
// A server that has not welcomed us this long after we started is given up.
constexpr std::chrono::seconds LoginTimeout{60};
// Silence after which we ask the server whether it is still there, and after
// which we give it up.
constexpr std::chrono::seconds IdleBeforePing{120};
// Twice the ping wait: a server silent for 120 s is pinged, and one with no line at all for 240 s
// is lost.
constexpr std::chrono::seconds IdleBeforeGivingUp{240};
// watch runs at most every 5 s, or every quarter of the stall limit when that is shorter.
constexpr std::chrono::seconds LongestWatchInterval{5};
// How long QUIT may take to go out before the connection is simply closed.
constexpr std::chrono::milliseconds QuitGrace{500};
// A line the server sends may carry message tags; anything longer is broken.
constexpr std::size_t MaxLineBytes = 16 * 1024;
// Flood tokens a bot's answers leave for its game lines.
constexpr int GameReserve = 1;

// Strips every trailing CR and LF, so "a\r\n" and "a\n\n" both give "a".
std::string withoutLineEnd(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    return std::string(line);
}

// True for literal IPv4 or IPv6 text; such hosts are given no SNI name in onConnected, since SNI
// carries host names only.
bool isAddress(const std::string& host) {
    boost::system::error_code error;
    asio::ip::make_address(host, error);
    return !error;
}

}  // namespace

// The TLS context is built before the connection, even for plain servers: system roots, plus
// caFile when set, with peer verification on. A load failure sets error and returns null.
std::shared_ptr<IrcConnection> IrcConnection::create(const IrcSettings& settings, ChatLineSink sink,
                                                     std::string& error, EventSink events) {
    asio::ssl::context tls(asio::ssl::context::tls_client);
    try {
        tls.set_default_verify_paths();
        if (!settings.caFile.empty()) tls.load_verify_file(settings.caFile);
        tls.set_verify_mode(asio::ssl::verify_peer);
    } catch (const boost::system::system_error& failure) {
        error = "WADAPI_IRC_CA_FILE: cannot load \"" + settings.caFile + "\" (" + failure.code().message() + ")";
        return nullptr;
    }
    return std::make_shared<IrcConnection>(settings, std::move(sink), std::move(tls), std::move(events));
}

IrcConnection::IrcConnection(const IrcSettings& settings, ChatLineSink sink, asio::ssl::context tls,
                             EventSink events)
    : settings_(settings),
      sink_(std::move(sink)),
      events_(std::move(events)),
      work_(io_.get_executor()),
      tls_(std::move(tls)),
      resolver_(io_),
      retryTimer_(io_),
      floodTimer_(io_),
      watchTimer_(io_),
      quitTimer_(io_),
      bucket_(settings.burst, settings.messagesPerSecond, Clock::now()) {
    // A new connection reports Connecting to its server until connect runs.
    state_.kind = RoomState::Kind::Connecting;
    state_.server = settings.server.host;
}

IrcConnection::~IrcConnection() {
    // Only when the last owner was the connection's own thread, which
    // cannot join itself.
    if (thread_.joinable()) thread_.detach();
}

void IrcConnection::start() {
    // The future is taken before the thread exists, so stop can wait on it; the thread fulfils it
    // once run returns.
    finishedFuture_ = finished_.get_future();
    // connect and watch are the first handler run on the io thread, so all connection work starts
    // there.
    asio::post(io_, [this] {
        connect();
        watch();
    });
    // The thread owns a shared_ptr, keeping the connection alive while io_ runs even after every
    // other owner has let go.
    thread_ = std::thread([self = shared_from_this()] {
        self->io_.run();
        self->finished_.set_value();
    });
}

// Callable from any thread: all lines share one new id, only the last is marked as ending the
// message, and the id is returned even when the message is dropped at once, its drop then reported
// as a Dropped event.
std::uint64_t IrcConnection::sendMessage(std::vector<std::string> lines, Urgency urgency) {
    std::uint64_t id = 0;
    std::vector<std::uint64_t> dropped;
    {
        const std::lock_guard lock(queueMutex_);
        id = ++lastId_;
        const bool game = urgency == Urgency::Game;
        std::deque<Queued>& queue = game ? gameQueue_ : queue_;
        // Game lines and other messages each have their own bound.
        const std::size_t bound = game ? MaxQueuedGame : MaxQueued;
        for (std::size_t i = 0; i < lines.size(); ++i)
            queue.push_back({std::move(lines[i]), id, i + 1 == lines.size(), game});
        // The oldest message goes whole: half a message is worse than none.
        while (queue.size() > bound) {
            // Worked: bound 3 holding lines of ids 7, 7, 8 plus one of 9 gives size 4; both lines
            // of 7 go, leaving 8 and 9.
            const std::uint64_t oldest = queue.front().id;
            note("too many messages waiting, dropped: " + withoutLineEnd(queue.front().line));
            while (!queue.empty() && queue.front().id == oldest) queue.pop_front();
            dropped.push_back(oldest);
        }
        // Nothing goes out any more once the connection stopped for good.
        if (givenUp_)
            for (const std::uint64_t gone : dropQueued("stopped, not sent: ")) dropped.push_back(gone);
    }
    // Drops are reported and writing is kicked from the io thread, after queueMutex_ is released.
    asio::post(io_, [this, dropped = std::move(dropped)] {
        reportDropped(dropped);
        writeNext();
    });
    return id;
}

// Removes every still-queued line of the message from both queues; found is false once all its
// lines have left the queues, including one now in flight.
bool IrcConnection::withdraw(std::uint64_t id) {
    const std::lock_guard lock(queueMutex_);
    bool found = false;
    for (std::deque<Queued>* queue : {&gameQueue_, &queue_}) {
        const auto kept = std::remove_if(queue->begin(), queue->end(), [id](const Queued& q) { return q.id == id; });
        found = found || kept != queue->end();
        queue->erase(kept, queue->end());
    }
    return found;
}

RoomState IrcConnection::state() const {
    const std::lock_guard lock(stateMutex_);
    return state_;
}

void IrcConnection::setState(RoomState state) {
    const std::lock_guard lock(stateMutex_);
    state_ = std::move(state);
}

void IrcConnection::stop() {
    // Nothing to stop when start never ran or the thread was already joined or detached.
    if (!thread_.joinable()) return;
    // quit drops queued messages, sends QUIT when linked, and ends the loop through finish within
    // QuitGrace.
    asio::post(io_, [this] { quit(); });
    // After 900 ms the loop is stopped by force; if run still has not returned 50 ms later, the
    // thread is left to finish alone.
    if (finishedFuture_.wait_for(std::chrono::milliseconds(900)) != std::future_status::ready) {
        io_.stop();
        // A name lookup cannot be cut short; the thread ends on its own later.
        if (finishedFuture_.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
            // Detached, the thread still holds its shared_ptr, so the object outlives this call
            // until run returns.
            thread_.detach();
            return;
        }
    }
    thread_.join();
}

// Hands the operation either the TLS stream or its raw TCP layer, as the server setting says, so
// reads and writes are written once for both kinds.
template <typename Operation>
void IrcConnection::onStream(Operation operation) {
    if (settings_.server.tls)
        operation(*stream_);
    else
        operation(stream_->next_layer());
}

// Bumping attempt_ turns every callback of the previous attempt into a no-op; all per-attempt
// state is then reset, while nickLength_ carries over into the new session's login.
void IrcConnection::connect() {
    ++attempt_;
    waitingToRetry_ = false;
    linkUp_ = false;
    writing_ = false;
    pingSent_ = false;
    protocolLines_.clear();
    readBuffer_.clear();
    peerCertificate_.reset();
    certificateChanged_ = false;
    joinedAt_.reset();
    session_.emplace(IrcLogin{settings_.nick, settings_.alternativeNick, settings_.password, settings_.saslPassword,
                              settings_.server.channel, nickLength_});
    attemptStarted_ = Clock::now();
    setState({RoomState::Kind::Connecting, settings_.server.host, {}, {}, {}, {}});
    // A new stream per attempt, so nothing of the old connection is carried into the new one.
    stream_ = std::make_unique<Stream>(io_, tls_);
    note("connecting to " + settings_.server.host + ":" + std::to_string(settings_.server.port) +
         (settings_.server.tls ? " (TLS)" : ""));
    resolver_.async_resolve(settings_.server.host, std::to_string(settings_.server.port),
                            [this, attempt = attempt_](const boost::system::error_code& error,
                                                       Tcp::resolver::results_type endpoints) {
                                onResolved(attempt, error, std::move(endpoints));
                            });
}

void IrcConnection::onResolved(unsigned attempt, const boost::system::error_code& error,
                               Tcp::resolver::results_type endpoints) {
    // A lookup finishing for an abandoned attempt is ignored.
    if (attempt != attempt_) return;
    if (error) return lose("cannot find " + settings_.server.host + ": " + error.message());
    asio::async_connect(stream_->next_layer(), endpoints,
                        [this, attempt](const boost::system::error_code& error, const Tcp::endpoint&) {
                            onConnected(attempt, error);
                        });
}

void IrcConnection::onConnected(unsigned attempt, const boost::system::error_code& error) {
    if (attempt != attempt_) return;
    if (error) return lose("cannot connect: " + error.message());
    boost::system::error_code ignored;
    // A claim is one small write that must not wait for more to send.
    stream_->next_layer().set_option(Tcp::no_delay(true), ignored);
    if (!settings_.server.tls) {
        // Plain TCP: the password check uses the endpoint actually reached, and a refusal is
        // final, since a retry would meet the same verdict.
        if (std::string why; !passwordMayGoOut(why)) return giveUp(why);
        return onLinkUp();
    }
    const std::string& host = settings_.server.host;
    // SNI is set only for host names; hostCheck then matches the certificate against the same
    // host.
    if (!isAddress(host)) SSL_set_tlsext_host_name(stream_->native_handle(), host.c_str());
    stream_->set_verify_callback(
        [this, hostCheck = asio::ssl::host_name_verification(host)](bool preverified,
                                                                     asio::ssl::verify_context& context) mutable {
            return verifyPeer(preverified, context, hostCheck);
        });
    stream_->async_handshake(Stream::client, [this, attempt](const boost::system::error_code& error) {
        if (attempt == attempt_) onHandshake(error);
    });
}

// Called for each certificate of the chain the server shows. The server's
// own is kept for the player to judge. One pinned for this server is
// trusted whatever the system says of it; any other must pass the system's
// checks and carry the server's name, pinned or not.
bool IrcConnection::verifyPeer(bool preverified, asio::ssl::verify_context& context,
                               asio::ssl::host_name_verification& hostCheck) {
    X509_STORE_CTX* store = context.native_handle();
    X509* own = X509_STORE_CTX_get0_cert(store);
    // X509_STORE_CTX_get0_cert gives the server's own certificate on every call; its facts are
    // recorded once per attempt, as connect resets peerCertificate_.
    if (own && !peerCertificate_)
        peerCertificate_ = certificateFacts(own, settings_.server.host, settings_.server.port);
    const auto pinned = settings_.pinnedCertificates.find(pinKey(settings_.server.host, settings_.server.port));
    const bool hasPin = pinned != settings_.pinnedCertificates.end();
    // A pin match accepts at any chain depth, even where OpenSSL rejected the chain; an empty
    // digest never matches.
    if (hasPin && peerCertificate_ && !peerCertificate_->sha256.empty() && peerCertificate_->sha256 == pinned->second)
        return true;
    if (!preverified) {
        // With a pin and a rejected chain, the shown certificate is not the pinned one; the pin is
        // kept beside it so the player can compare.
        if (hasPin && peerCertificate_) {
            certificateChanged_ = true;
            peerCertificate_->pinnedSha256 = pinned->second;
        }
        return false;
    }
    // On a name mismatch the error is set on the store so SSL_get_verify_result later names it in
    // onHandshake.
    if (!hostCheck(preverified, context)) {
        X509_STORE_CTX_set_error(store, X509_V_ERR_HOSTNAME_MISMATCH);
        return false;
    }
    return true;
}

void IrcConnection::onHandshake(const boost::system::error_code& error) {
    if (!error) return onLinkUp();
    const long verdict = SSL_get_verify_result(stream_->native_handle());
    // A failed handshake with verify result OK and no pin mismatch is a plain TLS error, retried
    // like any loss.
    if (verdict == X509_V_OK && !certificateChanged_) return lose("TLS: " + error.message());
    const std::string why = certificateChanged_ ? "certificate changed" : X509_verify_cert_error_string(verdict);
    std::string detail;
    if (peerCertificate_) detail = " (SHA-256 " + peerCertificate_->sha256 + ")";
    lose("TLS: certificate not trusted: " + why + detail);
    // lose has already set Lost and scheduled a retry; the state is then turned into Untrusted
    // with the reason and certificate facts, while that retry still stands.
    RoomState state = this->state();
    state.kind = RoomState::Kind::Untrusted;
    state.reason = why;
    state.certificate = peerCertificate_;
    setState(std::move(state));
}

// A password goes over a plain connection only to this machine, unless the
// player has said it may (a server on the local network, a test server).
bool IrcConnection::passwordMayGoOut(std::string& why) const {
    // With no password at all there is nothing to hold back.
    if (settings_.password.empty() && settings_.saslPassword.empty()) return true;
    if (settings_.allowPlainPassword) return true;
    boost::system::error_code error;
    const Tcp::endpoint peer = stream_->next_layer().remote_endpoint(error);
    // Failing to read the peer address counts as remote, and treatServerAsRemote turns the
    // loopback exemption off.
    const bool loopback = !error && peer.address().is_loopback() && !settings_.treatServerAsRemote;
    if (loopback) return true;
    why = "not sending the password in clear to " + settings_.server.host +
          " (use ircs://, or set WADAPI_IRC_ALLOW_PLAIN_PASSWORD=1)";
    return false;
}

// lastHeard_ restarts here so the idle checks in watch count from the link coming up; the
// session's opening lines are queued before the write and read loops start.
void IrcConnection::onLinkUp() {
    linkUp_ = true;
    lastHeard_ = Clock::now();
    for (std::string& line : session_->opening()) queueProtocolLine(std::move(line));
    writeNext();
    readLine();
}

void IrcConnection::readLine() {
    onStream([this, attempt = attempt_](auto& stream) {
        // The buffer is capped at MaxLineBytes, so read_until fails with not_found when no LF
        // arrives within it; bytes after the line stay in readBuffer_ for the next read.
        asio::async_read_until(stream, asio::dynamic_buffer(readBuffer_, MaxLineBytes), '\n',
                               [this, attempt](const boost::system::error_code& error, std::size_t length) {
                                   if (attempt != attempt_) return;
                                   if (error == asio::error::eof) return lose("the server closed the connection");
                                   if (error == asio::error::not_found) return lose("the server sent a line longer than any IRC line");
                                   if (error) return lose(error.message());
                                   const std::string line = withoutLineEnd(std::string_view(readBuffer_).substr(0, length));
                                   readBuffer_.erase(0, length);
                                   onLine(line);
                                   // onLine may lose or give up, which bumps attempt_; reading
                                   // goes on only within the same attempt.
                                   if (attempt == attempt_) readLine();
                               });
    });
}

void IrcConnection::onLine(std::string_view line) {
    // Any line shows the server is there, so an outstanding ping no longer counts.
    lastHeard_ = Clock::now();
    pingSent_ = false;
    // Read before the session, which may change the nick the line is read by.
    if (events_) readEvents(line);
    const bool wasJoined = session_->joined();
    const std::string nickBefore = session_->nick();
    IrcSession::Reaction reaction = session_->onLine(line);
    for (const std::string& text : reaction.notes) note(text);
    for (std::string& chatLine : reaction.chatLines) sink_(std::move(chatLine));
    for (std::string& reply : reaction.replies) queueProtocolLine(std::move(reply));
    // A nick length learned from the server is kept for the logins of later attempts.
    if (session_->nickLength() > 0) nickLength_ = session_->nickLength();
    if (!linkUp_) return;  // too much to answer: given up
    // A stop reason from the session ends the connection for good rather than retrying.
    if (!session_->stopReason().empty()) return giveUp(session_->stopReason());
    // joinedAt_ lets watch reset the back-off once the channel has been held for settledAfter.
    if (session_->joined() && !wasJoined) joinedAt_ = Clock::now();
    // The state changes only on joining, on a nick change while joined, or on leaving the channel.
    if (session_->joined() && (!wasJoined || session_->nick() != nickBefore))
        setState({RoomState::Kind::InChannel, settings_.server.host, settings_.server.channel, session_->nick(), {}, {}});
    else if (wasJoined && !session_->joined())
        setState({RoomState::Kind::Connecting, settings_.server.host, {}, {}, {}, {}});
    // Sends the replies just queued.
    writeNext();
}

void IrcConnection::readEvents(std::string_view line) {
    const auto message = parseIrcLine(line);
    if (!message) return;
    // A bot mode named by the server is set on our own nick only when the settings say we are a
    // bot.
    if (const auto mode = botModeOf(*message); mode && settings_.bot)
        queueProtocolLine(formatIrcLine("MODE", {session_->nick(), std::string("+") + *mode}));
    ChannelEvents read = channelEventsOf(*message, settings_.server.channel, session_->nick());
    if (read.malformed) note("ignored a malformed line: " + std::string(line.substr(0, 200)));
    for (IrcEvent& event : read.events) {
        // inChannel_ records whether a LinkDown event is owed when the link is lost.
        if (event.kind == IrcEvent::Kind::InChannel) inChannel_ = true;
        if (event.kind == IrcEvent::Kind::LinkDown) inChannel_ = false;
        report(std::move(event));
    }
}

void IrcConnection::report(IrcEvent event) const {
    if (events_) events_(std::move(event));
}

void IrcConnection::reportDropped(const std::vector<std::uint64_t>& ids) {
    // One Dropped event per message id.
    for (const std::uint64_t id : ids) report({IrcEvent::Kind::Dropped, {}, {}, {}, false, false, id});
}

// Empties both queues, saying what was not sent; the ids of the messages
// gone. The caller holds queueMutex_.
std::vector<std::uint64_t> IrcConnection::dropQueued(const char* why) {
    std::vector<std::uint64_t> ids;
    for (std::deque<Queued>* queue : {&gameQueue_, &queue_}) {
        for (const Queued& queued : *queue) {
            note(why + withoutLineEnd(queued.line));
            // Only a message's last line carries its id out, so each dropped message is reported
            // once however many lines it had.
            if (queued.last) ids.push_back(queued.id);
        }
        queue->clear();
    }
    return ids;
}

// Game lines before answers; both wait for the flood budget. When a bot
// sends game lines, answers leave one token in the bucket, so the next game
// line never waits behind an answer that went just before it.
std::optional<IrcConnection::Queued> IrcConnection::nextMessage() {
    const std::lock_guard lock(queueMutex_);
    // The game queue is served whenever it holds anything.
    const bool game = !gameQueue_.empty();
    std::deque<Queued>& queue = game ? gameQueue_ : queue_;
    if (queue.empty()) return std::nullopt;
    // Worked: a bot with 1.5 tokens sends a game line (needs 1) at once, while an answer needs 2
    // and waits (2 - 1.5) / rate seconds.
    const int reserve = game || !settings_.bot ? 0 : GameReserve;
    if (!bucket_.take(Clock::now(), reserve)) {
        // A single flood timer runs at a time; a second request while one waits is ignored.
        scheduleFlood(bucket_.waitTime(Clock::now(), reserve));
        return std::nullopt;
    }
    Queued next = std::move(queue.front());
    queue.pop_front();
    return next;
}

void IrcConnection::queueProtocolLine(std::string line) {
    // A refused push is treated as a lost link.
    if (!protocolLines_.push(std::move(line))) lose("the server does not read what we send");
}

void IrcConnection::writeNext() {
    // One write at a time; onWritten calls back here when it completes.
    if (!linkUp_ || writing_) return;
    std::string line;
    // Protocol lines go first, even while quitting; chat messages only after registration and
    // never during a quit.
    if (auto reply = protocolLines_.pop()) {
        line = std::move(*reply);
    } else if (session_->registered() && !quitting_) {
        inFlight_ = nextMessage();
        if (!inFlight_) return;
        line = inFlight_->line;
    } else {
        return;
    }
    writing_ = true;
    writeStarted_ = Clock::now();
    // The handler shares ownership of the bytes, keeping them alive until async_write completes.
    auto bytes = std::make_shared<std::string>(std::move(line));
    onStream([this, bytes, attempt = attempt_](auto& stream) {
        asio::async_write(stream, asio::buffer(*bytes),
                          [this, bytes, attempt](const boost::system::error_code& error, std::size_t) {
                              onWritten(attempt, error);
                          });
    });
}

void IrcConnection::onWritten(unsigned attempt, const boost::system::error_code& error) {
    if (attempt != attempt_) return;
    writing_ = false;
    if (error) return lose("cannot send: " + error.message());
    // Written is reported once per message, after its last line, and never for id 0.
    if (inFlight_ && inFlight_->id != 0 && inFlight_->last) report({IrcEvent::Kind::Written, {}, {}, {}, false, false, inFlight_->id});
    inFlight_.reset();
    // Once the protocol lines, including QUIT, are out, the quit finishes without waiting for
    // QuitGrace.
    if (quitting_ && protocolLines_.empty()) return finish();
    writeNext();
}

void IrcConnection::scheduleFlood(Clock::duration wait) {
    if (floodWaiting_) return;
    floodWaiting_ = true;
    floodTimer_.expires_after(wait);
    floodTimer_.async_wait([this](const boost::system::error_code& error) {
        // A cancelled wait, as finish causes, writes nothing.
        floodWaiting_ = false;
        if (!error) writeNext();
    });
}

void IrcConnection::watch() {
    // Worked: a stall limit of 8 s gives a 2 s interval; 60 s gives the 5 s ceiling.
    const auto interval = std::min<Clock::duration>(LongestWatchInterval, settings_.stallLimit / 4);
    watchTimer_.expires_after(interval);
    watchTimer_.async_wait([this](const boost::system::error_code& error) {
        if (error) return;
        const auto now = Clock::now();
        // After giveUp the watch stops re-arming, since nothing will reconnect.
        if (givenUp_) return;
        // Once the channel has been held for settledAfter, the back-off returns to 1 s.
        if (joinedAt_ && now - *joinedAt_ >= settings_.settledAfter) backOff_ = std::chrono::seconds(1);
        if (linkUp_ && writing_ && now - writeStarted_ > settings_.stallLimit) {
            lose("the server has not read what we sent for " + std::to_string(
                std::chrono::duration_cast<std::chrono::seconds>(settings_.stallLimit).count()) + " s");
        } else if (!waitingToRetry_ && !session_->registered() && now - attemptStarted_ > LoginTimeout) {
            lose("no welcome from the server within a minute");
        } else if (linkUp_ && session_->registered()) {
            if (now - lastHeard_ > IdleBeforeGivingUp) {
                lose("the server stopped answering");
            } else if (now - lastHeard_ > IdleBeforePing && !pingSent_) {
                pingSent_ = true;
                queueProtocolLine("PING :still-there\r\n");
                writeNext();
            }
        }
        watch();
    });
}

// While quitting, a loss just ends the loop. Otherwise the in-flight line returns to the head of
// its queue, a retry is scheduled after backOff_, and backOff_ then doubles.
void IrcConnection::lose(const std::string& why) {
    if (quitting_) return finish();
    ++attempt_;
    if (inFlight_) {
        const std::lock_guard lock(queueMutex_);
        (inFlight_->game ? gameQueue_ : queue_).push_front(std::move(*inFlight_));
        inFlight_.reset();
    }
    if (inChannel_) {
        inChannel_ = false;
        // Tells the event sink our own nick has left the channel with the link.
        report({IrcEvent::Kind::LinkDown, settings_.nick});
    }
    boost::system::error_code ignored;
    stream_->next_layer().close(ignored);
    resolver_.cancel();
    linkUp_ = false;
    writing_ = false;
    waitingToRetry_ = true;
    protocolLines_.clear();
    joinedAt_.reset();
    note(why + "; trying again in " + std::to_string(backOff_.count()) + " s");
    setState({RoomState::Kind::Lost, settings_.server.host, {}, {}, why, Clock::now() + backOff_});
    retryTimer_.expires_after(backOff_);
    retryTimer_.async_wait([this](const boost::system::error_code& error) {
        if (!error) connect();
    });
    backOff_ = std::min(backOff_ * 2, MaxBackOff);
}

// Stops trying: what went wrong would go wrong again on every try.
void IrcConnection::giveUp(const std::string& why) {
    // attempt_ is bumped so pending callbacks stop; no retry is scheduled, and the set givenUp_
    // both ends watch and makes sendMessage drop later messages at once.
    ++attempt_;
    givenUp_ = true;
    boost::system::error_code ignored;
    stream_->next_layer().close(ignored);
    resolver_.cancel();
    linkUp_ = false;
    writing_ = false;
    protocolLines_.clear();
    note("stopped: " + why);
    setState({RoomState::Kind::Stopped, settings_.server.host, {}, {}, why, {}});
    std::vector<std::uint64_t> dropped;
    // The in-flight message is reported dropped along with everything queued.
    if (inFlight_ && inFlight_->id != 0) dropped.push_back(inFlight_->id);
    inFlight_.reset();
    {
        const std::lock_guard lock(queueMutex_);
        for (const std::uint64_t id : dropQueued("stopped, not sent: ")) dropped.push_back(id);
    }
    reportDropped(dropped);
}

// Queued messages are dropped and reported first; then, when linked, QUIT goes ahead of anything
// else, and finish follows from onWritten, the grace timer, or lose, whichever comes first.
void IrcConnection::quit() {
    quitting_ = true;
    std::vector<std::uint64_t> dropped;
    {
        const std::lock_guard lock(queueMutex_);
        dropped = dropQueued("closing, not sent: ");
    }
    reportDropped(dropped);
    if (!linkUp_) return finish();
    protocolLines_.push(IrcSession::quitLine());
    quitTimer_.expires_after(QuitGrace);
    quitTimer_.async_wait([this](const boost::system::error_code& error) {
        if (!error) finish();
    });
    writeNext();
}

// Cancels every timer and the lookup, closes the socket and releases the work guard; io_.stop then
// returns run in the thread, which fulfils finished_ for stop.
void IrcConnection::finish() {
    retryTimer_.cancel();
    floodTimer_.cancel();
    watchTimer_.cancel();
    quitTimer_.cancel();
    resolver_.cancel();
    boost::system::error_code ignored;
    if (stream_) stream_->next_layer().close(ignored);
    work_.reset();
    io_.stop();
}

void IrcConnection::note(const std::string& text) {
    // Only what notes_.admit returns is printed, so notes it withholds never reach stderr.
    if (const auto admitted = notes_.admit(text, Clock::now()))
        std::fprintf(stderr, "wadapi: irc: %s\n", admitted->c_str());
}

}  // namespace wadapi
