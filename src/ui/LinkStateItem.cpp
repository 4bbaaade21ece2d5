/*
 * Shows the chat room's link state on the status line, with a button to trust a server
 * certificate. A timer polls the session's room state every RefreshMs, and refresh() redraws only
 * on a change. The configured address, channel and nick are read from the settings at start and
 * after each reconnect. The trust button asks the player, pins the certificate's fingerprint in
 * the settings, saves them and reconnects.
 */
#include "ui/LinkStateItem.h"

#include "chat/ChatLink.h"
#include "chat/ChatRoomSettings.h"
#include "session/BingoSession.h"
#include "ui/ChatRoomConnector.h"
#include "ui/ControlNames.h"
#include "ui/ElidedLabel.h"
#include "ui/Messages.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>

namespace {

// A fingerprint in pairs, as browsers show one: "AB:CD:…".
QString grouped(const QString& sha256) {
    QStringList pairs;
    // Cut every two characters: "ABCDEF" becomes "AB:CD:EF"; an odd length leaves a single last
    // character.
    for (qsizetype i = 0; i < sha256.size(); i += 2) pairs.append(sha256.mid(i, 2));
    return pairs.join(u':');
}

// A tooltip is shown as rich text when it looks like some; what came from
// the network is kept plain by escaping it then.
QString plainToolTip(const QString& text) {
    if (!Qt::mightBeRichText(text)) return text;
    // Escaped and wrapped in a paragraph with white-space:pre, so markup shows as written and line
    // breaks stay.
    return QStringLiteral("<p style='white-space:pre'>%1</p>").arg(text.toHtmlEscaped());
}

}  // namespace

LinkStateItem::LinkStateItem(BingoSession& session, ChatRoomConnector& connector, QWidget* parent)
    : QWidget(parent),
      session_(session),
      connector_(connector),
      text_(new ElidedLabel(this)),
      trust_(new QPushButton(tr("Trust this certificate…"), this)),
      timer_(new QTimer(this)) {
    setObjectName(QStringLiteral("linkState"));
    text_->setObjectName(QString::fromLatin1(chatroomnames::LinkState));
    trust_->setObjectName(QString::fromLatin1(chatroomnames::TrustCertificate));
    trust_->hide();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(text_, 1);
    row->addWidget(trust_);
    connect(trust_, &QPushButton::clicked, this, &LinkStateItem::trustCertificate);
    connect(timer_, &QTimer::timeout, this, &LinkStateItem::refresh);
    connect(&connector_, &ChatRoomConnector::reconnected, this, [this] {
        readConfiguredRoom();
        refresh();
    });
    readConfiguredRoom();
    // Hidden first: with no room state, refresh then finds nothing to change and the item stays
    // off the line.
    hide();
    refresh();
    timer_->start(RefreshMs);
}

void LinkStateItem::readConfiguredRoom() {
    ChatRoomSettings settings;
    settings.load();
    const std::optional<IrcAddress> address = ReadIrcUrl(settings.effectiveValue(roomkey::IrcUrl));
    // Host and port as "host:port"; both this and the channel are empty when the URL cannot be
    // read.
    configured_ = {address ? QStringLiteral("%1:%2").arg(address->host).arg(address->port) : QString(),
                   address ? address->channel : QString(), settings.effectiveValue(roomkey::Nick)};
    // Forgetting the shown state makes the next refresh redraw with the new configured values,
    // even if the room state is unchanged.
    shown_.reset();
}

void LinkStateItem::refresh() {
    const std::optional<ChatRoomState> state = session_.chat().roomState();
    // Returns when nothing changed: a present state already shown, or no state while already
    // hidden; no state while visible goes on to hide.
    if (state == shown_ && (state || isHidden())) return;
    shown_ = state;
    if (!state) {
        hide();
        return;
    }
    const LinkStateTexts texts = LinkStateText(*state, configured_);
    // The label gives way with "…" when the line is short of room; its
    // accessible name stays the whole text, and a change is told as a value.
    text_->setDetails(plainToolTip(texts.details));
    text_->setAccessibleName(texts.text);
    text_->setAccessibleDescription(texts.details);
    text_->showText(texts.text);
    // The button appears only when the server is untrusted and its certificate is known, which
    // trustCertificate needs.
    trust_->setVisible(state->kind == ChatRoomState::Kind::Untrusted && state->certificate);
    show();
}

void LinkStateItem::trustCertificate() {
    // The state may have moved on while the button was pressed.
    const std::optional<ChatRoomState> state = session_.chat().roomState();
    if (!state || !state->certificate) return;
    const ServerCertificate certificate = *state->certificate;
    if (!askToTrust(certificate)) return;
    // Settings are loaded afresh and saved only after the player says yes; a failed load or save
    // ends with a warning and no reconnect.
    ChatRoomSettings settings;
    if (!settings.load()) {
        ShowMessage(window(), QMessageBox::Warning, settings.error());
        return;
    }
    settings.pinCertificate(certificate.server, certificate.port, certificate.sha256);
    if (!settings.save()) {
        ShowMessage(window(), QMessageBox::Warning, tr("The certificate could not be trusted: %1").arg(settings.error()));
        return;
    }
    // With an environment override the pin is still saved but does not take effect, so the player
    // is told; the reconnect follows anyway.
    if (ChatRoomSettings::environmentOverride(roomkey::PinnedCertificates))
        ShowMessage(window(), QMessageBox::Information,
                    tr("The environment variable %1 sets the trusted certificates, so the one saved now "
                       "counts only once that variable is removed.")
                        .arg(QLatin1String(roomkey::PinnedCertificates)));
    connector_.reconnect();
}

// Every field came from the server: the box shows them as plain text only.
bool LinkStateItem::askToTrust(const ServerCertificate& certificate) {
    const QString server = QStringLiteral("%1:%2").arg(certificate.server).arg(certificate.port);
    // A fingerprint already pinned for this server means the certificate changed: warning icon,
    // and both fingerprints are shown.
    const bool changed = !certificate.pinnedSha256.isEmpty();
    QString text = changed ? tr("The certificate of %1 has changed since you trusted it.\n\n"
                                "Someone may be listening in on the connection. Trust the new certificate "
                                "only if the server's operators told you it would change.")
                                 .arg(server)
                           : tr("The system does not trust the certificate of %1.\n\n"
                                "Trust it only if you know it is the server's own.")
                                 .arg(server);
    text += QStringLiteral("\n\n") + tr("Subject: %1").arg(certificate.subject) + u'\n' +
            tr("Issuer: %1").arg(certificate.issuer) + u'\n' +
            tr("Valid from %1 until %2").arg(certificate.validFrom, certificate.validUntil) + u'\n';
    if (changed)
        text += tr("Fingerprint you trusted (SHA-256): %1").arg(grouped(certificate.pinnedSha256)) + u'\n' +
                tr("Fingerprint now (SHA-256): %1").arg(grouped(certificate.sha256));
    else
        text += tr("Fingerprint (SHA-256): %1").arg(grouped(certificate.sha256));
    text += QStringLiteral("\n\n") + tr("Trust this certificate for %1?").arg(server);

    QMessageBox box(changed ? QMessageBox::Warning : QMessageBox::Question, tr("Trust this certificate?"), text,
                    QMessageBox::Yes | QMessageBox::No, window());
    box.setObjectName(QStringLiteral("trustCertificateBox"));
    // Plain text, so the subject, issuer and dates are never read as markup.
    box.setTextFormat(Qt::PlainText);
    // No is the default button, so pressing Enter declines.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
