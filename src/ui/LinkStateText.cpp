/*
 * Builds the status-line text and tooltip for a chat room state: shortText picks one translated
 * sentence for each state kind, and LinkStateText puts that sentence first in the tooltip. For
 * network rooms it then adds server, channel, nick and reason lines, and takes each missing field
 * from the configured room. The LinkState struct gives every string here one translation context.
 */
#include "ui/LinkStateText.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The texts' context in the translations: lupdate reads it from the class of tr().
struct LinkState {
    Q_DECLARE_TR_FUNCTIONS(LinkState)
};

QString shortText(const ChatRoomState& state) {
    using Kind = ChatRoomState::Kind;
    switch (state.kind) {
    case Kind::Demo:
        return LinkState::tr("Demo room");
    case Kind::File:
        return LinkState::tr("Reading a chat file");
    case Kind::Connecting:
        return LinkState::tr("Connecting to %1…").arg(state.server);
    case Kind::InChannel:
        return LinkState::tr("In %1 as %2").arg(state.channel, state.nick);
    case Kind::Lost:
        // %n is filled with retrySeconds, which also picks the plural form, and %1 then takes the
        // reason; with 1 second and reason "timeout" the text is "Connection lost (timeout) —
        // trying again in 1 s".
        return LinkState::tr("Connection lost (%1) — trying again in %n s", nullptr, state.retrySeconds).arg(state.reason);
    case Kind::Untrusted:
        return LinkState::tr("Certificate not trusted: %1").arg(state.reason);
    case Kind::Stopped:
        return LinkState::tr("Stopped: %1").arg(state.reason);
    }
    // A kind value outside the listed cases gives an empty short text.
    return {};
}

// Demo and file rooms have no server, so their tooltip is only the short text.
bool isNetworkRoom(ChatRoomState::Kind kind) {
    return kind != ChatRoomState::Kind::Demo && kind != ChatRoomState::Kind::File;
}

}  // namespace

LinkStateTexts LinkStateText(const ChatRoomState& state, const ConfiguredRoom& configured) {
    LinkStateTexts texts{shortText(state), {}};
    QStringList lines{texts.text};
    if (isNetworkRoom(state.kind)) {
        // A known certificate overrides both sources: host "chat" with port 6697 shows as
        // "chat:6697".
        QString server = state.server.isEmpty() ? configured.server : state.server;
        if (state.certificate)
            server = QStringLiteral("%1:%2").arg(state.certificate->server).arg(state.certificate->port);
        const QString channel = state.channel.isEmpty() ? configured.channel : state.channel;
        const QString nick = state.nick.isEmpty() ? configured.nick : state.nick;
        const std::pair<QString, QString> facts[] = {{LinkState::tr("Server: %1"), server},
                                                     {LinkState::tr("Channel: %1"), channel},
                                                     {LinkState::tr("Nick: %1"), nick},
                                                     {LinkState::tr("Reason: %1"), state.reason}};
        // A fact that is known neither from the state nor from the settings gets no line; the
        // reason is never taken from the settings.
        for (const auto& [label, value] : facts)
            if (!value.isEmpty()) lines.append(label.arg(value));
    }
    // The short text stays the first line, so the tooltip repeats it above the facts.
    texts.details = lines.join(u'\n');
    return texts;
}
