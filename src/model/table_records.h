// Records of the league tables: schedule, stadiums, record book, playoffs, address book,
// draft and play-by-play phrases.
#pragma once

#include "model/codec.h"
#include "model/types.h"

namespace zentor {

struct ScheduleRecord {
  template <class IO, class Self>
  static constexpr void Fields(IO&, Self&) {}
};
struct ParkRecord {
  template <class IO, class Self>
  static constexpr void Fields(IO&, Self&) {}
};
struct RecordBookEntry {
  template <class IO, class Self>
  static constexpr void Fields(IO&, Self&) {}
};
struct PlayoffRecord {
  template <class IO, class Self>
  static constexpr void Fields(IO&, Self&) {}
};
struct AddressBookRecord {
  template <class IO, class Self>
  static constexpr void Fields(IO&, Self&) {}
};
struct DraftStateRecord {
  template <class IO, class Self>
  static constexpr void Fields(IO&, Self&) {}
};
struct DraftPickRecord {
  template <class IO, class Self>
  static constexpr void Fields(IO&, Self&) {}
};

}  // namespace zentor
