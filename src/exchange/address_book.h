// The league's address book as its window edits it: members 1..50 of the `AddressBookRecord`,
// who receives what is mailed to the league.
#pragma once

#include <string>
#include <vector>

#include "model/table_records.h"

namespace zentor {

inline constexpr long kAddressBookMembers = 50;

// Entries in use, in entry order (the member list's position → entry table).
std::vector<long> MembersInUse(const AddressBookRecord& book);
// Takes the lowest free entry for a new member ("Noname", no e-mail, no reports); 0 when the
// book is full.
long AddMember(AddressBookRecord& book);
// Clears the entry, and the statistician mark when it was this member.
void DeleteMember(AddressBookRecord& book, long k);
// A member that mail can go to: in use, a trimmed e-mail longer than 6 characters and a trimmed
// name longer than 2.
bool MemberReachable(const AddressBookRecord& book, long k);
// The addresses (trimmed) of the reachable members who receive automatic game reports.
std::vector<std::string> AutoReportRecipients(const AddressBookRecord& book);

}  // namespace zentor
