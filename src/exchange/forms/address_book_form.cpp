/*
 * Edits the shared address book and the user's own preferences in memory while the window is open.
 * Member fields are stored when they lose focus, and the list is then rebuilt from the record.
 * Save writes the book and the preferences to disk; Cancel reloads the book and puts back the two
 * preference texts noted at activation. The selection is an entry number of the record, not a list
 * position, and entries_ translates between them. While showing_ is set, text put in by the form
 * is not taken for the user's typing.
 */
#include "exchange/forms/address_book_form.h"

#include "exchange/address_book.h"
#include "league/forms/main_menu.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/settings_files.h"
#include "platform/messages.h"

namespace zentor {

using namespace platform;

namespace {

constexpr const char* kTitle = "Zentor Address Book";

// Returns a reference, so whatever the handlers assign is at once visible to other users of the
// league state, before Save.
AddressBookRecord& Book() {
  return zentor::State().tables.AddressBook[1];
}

// Tells StoreText which of the member's three texts a box belongs to.
enum Field { kName, kEmail, kAddress };

}  // namespace

// The Form base builds the controls from this table before the reference members in the header
// look them up by name. A control renamed here must be renamed there too.
FBADDRESSBOOK::FBADDRESSBOOK()
    : Form(
          row::Window("FBADDRESSBOOK", kTitle, 8520, 5820),
          {
              row::Label("FolderLabel", {240, 120, 8040, 270}),
              row::Label("LeagueNameLabel", {240, 525, 1560, 270}, "League Name:"),
              row::TextBox("LeagueNameText", {1800, 480, 6480, 330}).MaxLength(40),
              row::Label("MembersLabel", {240, 960, 2640, 270}, "Members:"),
              row::ListBox("MemberList", {240, 1230, 2640, 3630}).On(kClick),
              row::Frame("MemberFrame", {3120, 900, 5160, 2640}, "Member"),
              row::Label("NameLabel", {150, 330, 1500, 270}, "Name:").In("MemberFrame"),
              row::TextBox("NameText", {1680, 300, 3330, 330}).MaxLength(70).In("MemberFrame").On(kLostFocus),
              row::Label("EmailLabel", {150, 750, 1500, 270}, "E-mail:").In("MemberFrame"),
              row::TextBox("EmailText", {1680, 720, 3330, 330})
                  .MaxLength(70)
                  .In("MemberFrame")
                  .On(kLostFocus),
              row::Label("AddressLabel", {150, 1170, 1500, 270}, "Internet Address:").In("MemberFrame"),
              row::TextBox("AddressText", {1680, 1140, 3330, 330})
                  .MaxLength(25)
                  .In("MemberFrame")
                  .On(kLostFocus),
              row::CheckBox("StatisticianCheck", {150, 1620, 4800, 300}, "League Statistician")
                  .In("MemberFrame")
                  .On(kLostFocus),
              row::CheckBox("AutoReportCheck", {150, 2010, 4800, 300}, "Send Automatic Game Reports")
                  .In("MemberFrame")
                  .On(kLostFocus),
              row::Frame("YouFrame", {3120, 3660, 5160, 1200}, "You"),
              row::Label("ScreenNameLabel", {150, 330, 1500, 270}, "Screen Name:").In("YouFrame"),
              row::TextBox("ScreenNameText", {1680, 300, 3330, 330})
                  .MaxLength(25)
                  .In("YouFrame")
                  .On(kLostFocus),
              row::Label("OwnAddressLabel", {150, 750, 1500, 270}, "Your Address:").In("YouFrame"),
              row::TextBox("OwnAddressText", {1680, 720, 3330, 330}).MaxLength(25).In("YouFrame").On(kChange),
              row::CommandButton("AddCommand", {240, 5100, 1560, 420}, "&Add Member").On(kClick),
              row::CommandButton("DeleteCommand", {1920, 5100, 1560, 420}, "&Delete Member").On(kClick),
              row::CommandButton("SaveCommand", {5040, 5100, 1560, 420}, "&Save Changes").On(kClick),
              row::CommandButton("CancelCommand", {6720, 5100, 1560, 420}, "&Cancel").Cancel().On(kClick),
          }) {
  SetIcon(MainMenuIcon());
  MemberList.On(kClick, [this] { MemberList_Click(); });
  AddCommand.On(kClick, [this] { AddCommand_Click(); });
  DeleteCommand.On(kClick, [this] { DeleteCommand_Click(); });
  SaveCommand.On(kClick, [this] { SaveCommand_Click(); });
  CancelCommand.On(kClick, [this] { CancelCommand_Click(); });
  NameText.On(kLostFocus, [this] { NameText_LostFocus(); });
  EmailText.On(kLostFocus, [this] { EmailText_LostFocus(); });
  AddressText.On(kLostFocus, [this] { AddressText_LostFocus(); });
  AutoReportCheck.On(kLostFocus, [this] { AutoReportCheck_LostFocus(); });
  StatisticianCheck.On(kLostFocus, [this] { StatisticianCheck_LostFocus(); });
  ScreenNameText.On(kLostFocus, [this] { ScreenNameText_LostFocus(); });
  OwnAddressText.On(kChange, [this] { OwnAddressText_Change(); });
}

// Each activation starts from the stored book with no member selected, so the load has to come
// before the list is built.
void FBADDRESSBOOK::Form_Activate() {
  selected_ = 0;
  FolderLabel.SetCaption("League folder: " + zentor::State().sel.LeagueFolder);
  LoadAddressBook();
  const PrefsRecord& prefs = zentor::State().settings.PrefsRec;
  // Cancel does not reload the preferences, so their values must be noted here, before the user
  // can change them.
  screenNameAtStart_ = prefs.MyScreenName.str();
  ownAddressAtStart_ = prefs.MyIpAddress.str();
  BuildMemberList();
  ShowMember();
}

void FBADDRESSBOOK::BuildMemberList() {
  const AddressBookRecord& book = Book();
  LeagueNameText.SetText(book.AddressBookLeagueName.str());
  MemberList.Clear();
  // The list is filled from entries_ in the same order, which keeps position and entry in step.
  // With entries 1, 3 and 7 in use, position 1 is entry 3.
  entries_ = MembersInUse(book);
  for (long k : entries_) MemberList.AddItem(book.MemberNames[k].str());
  ScreenNameText.SetText(zentor::State().settings.PrefsRec.MyScreenName.str());
}

void FBADDRESSBOOK::ShowMember() {
  // Filling the boxes must not count as editing: OwnAddressText_Change, ScreenNameText_LostFocus
  // and StoreText all return early while this is set.
  showing_ = true;
  // Blanking first means that nothing of the former member stays on screen when no entry is
  // selected.
  NameText.SetText("");
  EmailText.SetText("");
  AddressText.SetText("");
  StatisticianCheck.SetValue(0);
  AutoReportCheck.SetValue(0);
  if (selected_ > 0) {
    const AddressBookRecord& book = Book();
    const PrefsRecord& prefs = zentor::State().settings.PrefsRec;
    NameText.SetText(Trim(book.MemberNames[selected_].str()));
    EmailText.SetText(Trim(book.MemberEmails[selected_].str()));
    AddressText.SetText(Trim(book.MemberAddresses[selected_].str()));
    ScreenNameText.SetText(prefs.MyScreenName.str());
    OwnAddressText.SetText(prefs.MyIpAddress.str());
    StatisticianCheck.SetValue(book.StatisticianMember == selected_ ? 1 : 0);
    AutoReportCheck.SetValue(book.MemberAutoReport[selected_] == 1 ? 1 : 0);
  } else {
    // The user's own name and address do not depend on the selected member, so they are shown in
    // this case as well.
    const PrefsRecord& prefs = zentor::State().settings.PrefsRec;
    ScreenNameText.SetText(prefs.MyScreenName.str());
    OwnAddressText.SetText(prefs.MyIpAddress.str());
  }
  showing_ = false;
}

void FBADDRESSBOOK::MemberList_Click() {
  const int position = MemberList.ListIndex();
  // The position is -1 when no line is selected, and it must not be used as an index then.
  if (position < 0 || position >= static_cast<int>(entries_.size())) return;
  selected_ = entries_[position];
  ShowMember();
}

void FBADDRESSBOOK::AddCommand_Click() {
  const long k = AddMember(Book());
  if (k == 0) {
    Message("The address book is full: it holds " + std::to_string(kAddressBookMembers) + " members.",
            kTitle);
    return;
  }
  // Selecting the new entry at once lets the next edits go to it. It exists only in memory until
  // Save, and Cancel drops it.
  selected_ = k;
  ShowMember();
  BuildMemberList();
}

void FBADDRESSBOOK::DeleteCommand_Click() {
  if (selected_ == 0) {
    Message("Choose a member in the list first.", kTitle);
    return;
  }
  const std::string name = Trim(Book().MemberNames[selected_].str());
  if (!AskYesNo("Delete " + name + " from the address book?", kTitle)) return;
  DeleteMember(Book(), selected_);
  // The entry is free now, so the selection must be cleared; otherwise a box losing focus later
  // would write into an unused entry.
  selected_ = 0;
  BuildMemberList();
  ShowMember();
}

// Stores one box into the selected entry and rebuilds the list, because a changed name must appear
// there too.
void FBADDRESSBOOK::StoreText(TextBox& box, int field) {
  if (selected_ == 0 || showing_) return;
  AddressBookRecord& book = Book();
  const std::string text = Trim(box.Text());
  if (field == kName) book.MemberNames[selected_] = text;
  if (field == kEmail) book.MemberEmails[selected_] = text;
  if (field == kAddress) book.MemberAddresses[selected_] = text;
  // BuildMemberList does not assign the selection itself, but a list click raised during the
  // refill would; the copy restores the entry being edited.
  const long keep = selected_;
  BuildMemberList();
  selected_ = keep;
}

void FBADDRESSBOOK::NameText_LostFocus() {
  StoreText(NameText, kName);
}

void FBADDRESSBOOK::EmailText_LostFocus() {
  StoreText(EmailText, kEmail);
}

void FBADDRESSBOOK::AddressText_LostFocus() {
  StoreText(AddressText, kAddress);
}

void FBADDRESSBOOK::AutoReportCheck_LostFocus() {
  if (selected_ == 0) return;
  Book().MemberAutoReport[selected_] = AutoReportCheck.Value() == 1 ? 1 : 0;
}

void FBADDRESSBOOK::StatisticianCheck_LostFocus() {
  if (selected_ == 0) return;
  AddressBookRecord& book = Book();
  if (StatisticianCheck.Value() == 1) {
    // The book holds a single statistician number, so checking the box for one member takes the
    // role from whoever had it.
    book.StatisticianMember = static_cast<Byte>(selected_);
  } else if (book.StatisticianMember == selected_) {
    book.StatisticianMember = 0;
  }
}

void FBADDRESSBOOK::ScreenNameText_LostFocus() {
  if (showing_) return;
  zentor::State().settings.PrefsRec.MyScreenName = Trim(ScreenNameText.Text());
}

// Stored at every change, not when focus leaves, so the preference follows the text as it is
// typed.
void FBADDRESSBOOK::OwnAddressText_Change() {
  if (showing_) return;
  zentor::State().settings.PrefsRec.MyIpAddress = Trim(OwnAddressText.Text());
}

void FBADDRESSBOOK::SaveCommand_Click() {
  PrefsRecord& prefs = zentor::State().settings.PrefsRec;
  // Both texts are read from their boxes again, so a screen name still being edited is saved even
  // if its lost-focus handler has not run.
  prefs.MyIpAddress = Trim(OwnAddressText.Text());
  prefs.MyScreenName = Trim(ScreenNameText.Text());
  // Record text keeps no trailing blanks.
  Book().AddressBookLeagueName = LeagueNameText.Text();
  SavePreferences();
  SaveAddressBook();
  Hide();
}

void FBADDRESSBOOK::CancelCommand_Click() {
  // Edits are dropped in memory too, not only left unsaved on disk.
  LoadAddressBook();
  PrefsRecord& prefs = zentor::State().settings.PrefsRec;
  prefs.MyScreenName = screenNameAtStart_;
  prefs.MyIpAddress = ownAddressAtStart_;
  Hide();
}

}  // namespace zentor
