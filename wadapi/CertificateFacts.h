#pragma once
// What the player needs to judge a server's certificate, read from it.

#include "RoomState.h"

#include <openssl/x509.h>

#include <string>

namespace wadapi {

// The certificate's names, validity and SHA-256 fingerprint; pinnedSha256
// is left empty.
ServerCertificate certificateFacts(X509* certificate, std::string server, std::uint16_t port);

}  // namespace wadapi
