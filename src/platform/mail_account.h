// The program's mail account: server, port, sender and user kept in the preferences, the
// password kept for the session only (mail.h). Signing on asks for what the preferences lack
// (the server, with its port when not the standard one, the sender's address and the user for
// a login) and keeps the answers in the preferences. While tests capture mail nothing is asked.
#pragma once

#include <optional>

#include "platform/mail.h"

namespace zentor::platform {

// The account as the preferences hold it (a port of 0 is the submission port, 587).
MailSettings PreferredMailSettings();
// The account, after asking for what is missing; nothing when the user gave no server or no
// sender's address.
std::optional<MailSettings> MailSignOn();
// Signs on and sends; a sign-on given up is a failed send.
MailResult SendLeagueMail(const MailMessage& message);

}  // namespace zentor::platform
