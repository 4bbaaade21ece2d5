#pragma once
// Object names of control-array elements, written as the arrays are indexed:
// "Label3(12)", "mnu1(7)".

#include <QString>

inline QString ArrayElementName(const QString& arrayName, int index) {
    return QStringLiteral("%1(%2)").arg(arrayName).arg(index);
}

// The chat room's controls, as automation and screen readers find them.
namespace chatroomnames {
inline constexpr const char* Menu = "mnuChatRoom";          // Settings → "Chat Room…"
inline constexpr const char* Dialog = "ChatRoom";           // the dialog "Chat Room"
inline constexpr const char* LinkState = "lblLinkState";    // the room's state on the status line
inline constexpr const char* TrustCertificate = "btnTrustCertificate";
}  // namespace chatroomnames
