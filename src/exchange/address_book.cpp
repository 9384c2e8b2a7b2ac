/*
 * These functions work directly on the caller's record, and none of them saves it. MemberInUse
 * alone decides whether an entry is taken. Entry numbers stay fixed: deleting leaves a gap that
 * the next added member fills.
 */
#include "exchange/address_book.h"

#include "model/arith.h"

namespace zentor {

std::vector<long> MembersInUse(const AddressBookRecord& book) {
  std::vector<long> entries;
  for (long k = 1; k <= kAddressBookMembers; ++k) {
    if (book.MemberInUse[k] != 0) entries.push_back(k);
  }
  return entries;
}

long AddMember(AddressBookRecord& book) {
  for (long k = 1; k <= kAddressBookMembers; ++k) {
    if (book.MemberInUse[k] != 0) continue;
    book.MemberInUse[k] = 1;
    book.MemberNames[k] = "Noname";
    book.MemberEmails[k] = "";
    book.MemberAutoReport[k] = 0;
    return k;
  }
  return 0;
}

void DeleteMember(AddressBookRecord& book, long k) {
  if (k < 1 || k > kAddressBookMembers) return;
  book.MemberInUse[k] = 0;
  book.MemberNames[k] = "";
  book.MemberEmails[k] = "";
  // AddMember does not reset the internet address, so it has to be blanked here or the next member
  // in this entry would inherit it.
  book.MemberAddresses[k] = "";
  book.MemberAutoReport[k] = 0;
  if (book.StatisticianMember == k) book.StatisticianMember = 0;
}

bool MemberReachable(const AddressBookRecord& book, long k) {
  return book.MemberInUse[k] != 0 && Trim(book.MemberEmails[k].str()).size() > 6 &&
         Trim(book.MemberNames[k].str()).size() > 2;
}

std::vector<std::string> AutoReportRecipients(const AddressBookRecord& book) {
  std::vector<std::string> to;
  for (long k = 1; k <= kAddressBookMembers; ++k) {
    if (MemberReachable(book, k) && book.MemberAutoReport[k] == 1)
      to.push_back(Trim(book.MemberEmails[k].str()));
  }
  return to;
}

}  // namespace zentor
