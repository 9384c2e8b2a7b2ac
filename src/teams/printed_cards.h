// Printed player cards: what each card says and where it goes on the label sheet. The card
// screen prints them through the platform printer.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zentor {

// Card sizes as the preference stores them.
inline constexpr long kSmallCards = 0;
inline constexpr long kLargeCards = 1;
// The stored choice; anything but 0 or 1 counts as large cards.
long CardSizeChoiceOf(long stored);

// Small cards: ten to a landscape page, five to a row. Column 1..5 and row 1..2 of card n
// (numbered from 1 over the selected players).
long SmallCardColumn(long n);
long SmallCardRow(long n);
// Large cards: four to a portrait page, odd ones on the left; row 1..2 of card n.
long LargeCardColumn(long n);
long LargeCardRow(long n);

// The photo file a card prints: a picture file of the photo folder holding more than 50 bytes
// with a picture extension. Empty when there is none.
std::filesystem::path CardPhotoFile(const std::filesystem::path& photo_folder, std::string_view photo_name);

// The text of one card for player `player` of slot `slot`, statistics set 1 (real life) or 2
// (computer season).
struct PlayerCardText {
  std::string name;
  std::vector<std::string> ratings;
  // Statistics blocks, each a heading line and a line of figures; the blocks after the
  // interceptions are `optional` (printed only while the card has room).
  struct Block {
    std::string heading;
    std::string figures;
    bool optional = false;
  };
  std::vector<Block> blocks;
  std::string positions;
  std::string team;
};
PlayerCardText CardTextOf(long player, long slot, long set, bool large);

// A card prints its later statistics blocks only while fewer lines than this are on it.
inline constexpr int kCardLineLimit = 10;

}  // namespace zentor
