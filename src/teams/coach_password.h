// The computer-coach password of a team. The coach record keeps 12 characters for it; they
// hold a salted one-way digest of the password, never the password itself. A record written
// by an older version may still hold the password as plain text: it is compared as it stands
// and replaced by its digest once the password has been entered correctly.
#pragma once

#include <string>
#include <string_view>

#include "model/team_records.h"

namespace zentor {

// True when the record's password field holds a digest.
bool IsCoachPasswordDigest(const CoachRecord& coach);

// The 12 characters stored for `password` (trimmed) with the given 3-character salt. Exposed
// for tests; SetCoachPassword draws the salt.
std::string CoachPasswordDigest(std::string_view password, std::string_view salt);

// True when `typed`, trimmed, is the record's password (a digest, or older plain text).
bool CoachPasswordMatches(const CoachRecord& coach, std::string_view typed);

// Stores the digest of `typed` (trimmed) under a fresh salt and marks the password set.
void SetCoachPassword(CoachRecord& coach, std::string_view typed);

// No password: the field emptied and the mark cleared.
void ClearCoachPassword(CoachRecord& coach);

// The check of the password dialog, on the team in slot `TeamSlot`: `PasswordOk` "Y" when
// `typed` is its password, "N" otherwise. A correct entry of a password still held as plain
// text replaces it by its digest, in memory and in the team's coach record on file (only that
// field, and only when the file still holds the same text). Returns PasswordOk == "Y".
bool CheckCoachPassword(std::string_view typed);

}  // namespace zentor
