// The member scan, the count, the listings and the own screen name, against the
// stand-in client in its own process: the names come out of its memory.
#include <gtest/gtest.h>

#include "client/client.h"
#include "members/member_scan.h"
#include "members/members.h"
#include "members/tests/member_test_support.h"
#include "testing/fixture.h"
#include "testing/own_control.h"
#include "testing/without_client.h"

namespace {

using testkit::OwnComboBox;
using testkit::OwnListBox;
using membertest::Sent;
using Names = std::vector<std::wstring>;
using testkit::MessagesAre;

// The system's services, with every process opened and every read noted.
struct Noting {
  static inline std::vector<DWORD> accesses, processIds;
  static inline std::vector<BOOL> inherits;
  static inline int reads = 0;
  static inline bool refuse = false;
  static inline bool partialNames = false;  // a name read copies its bytes, then says it failed half-way
  static inline bool failBlocks = false;    // a read of more than one record fails

  static HANDLE WINAPI Open(DWORD access, BOOL inherit, DWORD processId) {
    accesses.push_back(access);
    inherits.push_back(inherit);
    processIds.push_back(processId);
    return refuse ? nullptr : OpenProcess(access, inherit, processId);
  }
  static BOOL WINAPI Read(HANDLE process, LPCVOID address, LPVOID buffer, SIZE_T size, SIZE_T* copied) {
    ++reads;
    if (failBlocks && size > ravot::kScreenNameBytes) return FALSE;
    const BOOL read = ReadProcessMemory(process, address, buffer, size, copied);
    if (!partialNames || size != ravot::kScreenNameBytes) return read;
    if (copied) *copied = size / 2;
    return FALSE;
  }
  static ravot::MemberServices Services() {
    accesses.clear();
    inherits.clear();
    processIds.clear();
    reads = 0;
    refuse = false;
    partialNames = false;
    failBlocks = false;
    return {Open, Read, ravot::ReadUserScreenName};
  }
};

class MemberList : public WithStandin {
 protected:
  // Every name the scan visits, in order, with a check that the indexes run 0, 1, ...
  Names Scanned(const ravot::MemberServices& services = ravot::SystemMemberServices()) {
    Names names;
    ravot::ScanRoomMembers(services, [&](int index, const std::wstring& name) {
      EXPECT_EQ(index, static_cast<int>(names.size()));
      names.push_back(name);
      return ravot::ScanStep::Next;
    });
    return names;
  }
  DWORD StandinProcessId() {
    DWORD id = 0;
    GetWindowThreadProcessId(ravot::FindClientFrame(), &id);
    return id;
  }
};

TEST_F(MemberList, OwnNameIsLeftOutOnlyWhereAnEntryMatchesItExactly) {
  struct Case {
    std::vector<std::string> members;
    bool includeOwnName;
    Names listed;
  };
  const Case cases[] = {
      {{"Pal One", "Guest Zop", "Pal Three"}, false, {L"Pal One", L"Pal Three"}},
      {{"Pal One", "Guest Zop", "Pal Three"}, true, {L"Pal One", L"Guest Zop", L"Pal Three"}},
      {{"GUEST ZOP", "Guest Zop", "guest zop", "Guest Zop "}, false, {L"GUEST ZOP", L"guest zop", L"Guest Zop "}},
  };
  for (const auto& c : cases) {
    client.Reset();
    client.OpenRoom("Lobby", c.members);
    client.Command({"welcome"});  // "Welcome, Guest Zop!"
    OwnListBox list;
    ravot::ListRoomMembers(list.get(), c.includeOwnName);
    EXPECT_EQ(list.Items(), c.listed);
  }
  // One count, then one item data question an entry, nothing else.
  EXPECT_TRUE(MessagesAre(Sent(client, "room:Lobby"), {{"room:Lobby/list", LB_GETCOUNT},
                                                       {"room:Lobby/list", LB_GETITEMDATA, 0},
                                                       {"room:Lobby/list", LB_GETITEMDATA, 1},
                                                       {"room:Lobby/list", LB_GETITEMDATA, 2},
                                                       {"room:Lobby/list", LB_GETITEMDATA, 3}}));
}

TEST_F(MemberList, NamesComeOutOfTheClientsMemoryWholeAndUpToSixteenBytes) {
  client.OpenRoom("Lobby", {"Fifteen Chars15", "Sixteen Chars 16", "Seventeen Chars17",
                            "Zo\xC3\xAB \xC3\x98rsted \xE2\x82\xAC", "A"});
  // An entry whose item data or whose name record cannot be read has an empty name.
  for (const char* kind : {"item", "name"}) client.Command({"badmember", "Lobby", kind});
  client.Command({"member", "Lobby", "After Them"});
  const Names expected = {
      L"Fifteen Chars15", L"Sixteen Chars 16", L"Seventeen Chars1", L"Zo\u00EB \u00D8rsted \u20AC", L"A", L"", L"",
      L"After Them"};
  EXPECT_EQ(Scanned(), expected);
  // Without a welcome window the own name is not known: every name is listed,
  // the empty ones too.
  OwnListBox list;
  ravot::ListRoomMembers(list.get(), false);
  EXPECT_EQ(list.Items(), expected);
}

// The bytes of a read that failed are not taken, even where some were copied
// (a read that runs into memory that cannot be read).
TEST_F(MemberList, ANameReadThatFailsPartWayGivesAnEmptyName) {
  client.OpenRoom("Lobby", {"Pal One", "Pal Two"});
  const ravot::MemberServices services = Noting::Services();
  Noting::partialNames = true;
  EXPECT_EQ(Scanned(services), (Names{L"", L""}));
  EXPECT_EQ(Noting::reads, 4);
}

// A listing reads the records of many entries at once where they lie close
// together, as the client's do, and each on its own where such a read fails:
// the names are those the scan reads entry by entry.
TEST_F(MemberList, AListingReadsRecordsInBlocksAndEachOnItsOwnWhereABlockFails) {
  client.OpenRoom("Lobby");
  client.Command({"members", "Lobby", "70"});
  client.Command({"badmember", "Lobby", "name"});
  const Names scanned = Scanned();
  ASSERT_EQ(scanned.size(), 71u);
  for (bool failBlocks : {false, true}) {
    SCOPED_TRACE(failBlocks ? "blocks fail" : "blocks read");
    const ravot::MemberServices services = Noting::Services();
    Noting::failBlocks = failBlocks;
    OwnListBox list;
    ravot::ListRoomMembersThrough(services, list.get(), true);
    EXPECT_EQ(list.Items(), scanned);
    if (failBlocks)
      EXPECT_GE(Noting::reads, 2 * 71);
    else
      EXPECT_LT(Noting::reads, 71);
  }
}

TEST_F(MemberList, ListingAddsToWhatTheListHoldsEveryTime) {
  client.OpenRoom("Lobby", {"Pal One", "Pal Two"});
  OwnListBox list;
  list.Add(L"Kept");
  ravot::ListRoomMembers(list.get(), true);
  ravot::ListRoomMembers(list.get(), true);
  EXPECT_EQ(list.Items(), (Names{L"Kept", L"Pal One", L"Pal Two", L"Pal One", L"Pal Two"}));
  EXPECT_EQ(ravot::CountRoomMembers(), 2);
}

TEST_F(MemberList, ComboBoxShowsItsFirstItemAfterwards) {
  for (DWORD style : {CBS_DROPDOWN, CBS_SIMPLE, CBS_DROPDOWNLIST}) {
    SCOPED_TRACE(style);
    const bool editable = style != CBS_DROPDOWNLIST;
    client.Reset();
    client.Command({"welcome"});
    client.OpenRoom("Lobby", {"Pal One", "Guest Zop"});
    OwnComboBox combo(style);
    ravot::ListRoomMembersInComboBox(combo.get(), true);
    EXPECT_EQ(combo.Items(), (Names{L"Pal One", L"Guest Zop"}));
    EXPECT_EQ(combo.Shown(), L"Pal One");

    // Alone in the room, leaving the own name out: nothing is added, and an
    // empty combo box keeps what its edit field showed...
    client.Reset();
    client.Command({"welcome"});
    client.OpenRoom("Lobby", {"Guest Zop"});
    OwnComboBox alone(style);
    if (editable) SetWindowTextW(alone.get(), L"typed");
    ravot::ListRoomMembersInComboBox(alone.get(), false);
    EXPECT_TRUE(alone.Items().empty());
    EXPECT_EQ(alone.Shown(), editable ? L"typed" : L"");
    // ...while one that held items shows the first of them.
    alone.Add(L"Earlier");
    ravot::ListRoomMembersInComboBox(alone.get(), false);
    EXPECT_EQ(alone.Items(), Names{L"Earlier"});
    EXPECT_EQ(alone.Shown(), L"Earlier");
  }
}

TEST_F(MemberList, WithoutARoomNothingIsSentNothingOpenedAndTheControlsAreLeftAlone) {
  client.Command({"welcome"});
  client.Command({"nearroom", "Almost"});  // a member list, in a window that is no chat room
  const ravot::MemberServices services = Noting::Services();
  EXPECT_EQ(Scanned(services), Names{});
  EXPECT_TRUE(Noting::accesses.empty());
  EXPECT_EQ(ravot::CountRoomMembers(), 0);
  OwnListBox list;
  ravot::ListRoomMembers(list.get(), true);
  EXPECT_TRUE(list.Items().empty());
  OwnComboBox combo(CBS_DROPDOWN);
  combo.Add(L"Earlier");
  SetWindowTextW(combo.get(), L"typed");
  ravot::ListRoomMembersInComboBox(combo.get(), true);
  EXPECT_EQ(combo.Items(), Names{L"Earlier"});
  EXPECT_EQ(combo.Shown(), L"typed");
  EXPECT_TRUE(Sent(client).empty());  // nothing reached any window of the client
}

TEST_F(MemberList, ReadUserScreenNameTakesTheFrontMostCaptionThatBeginsWithWelcome) {
  struct Case {
    std::vector<std::string> captions;  // from the back to the front
    std::wstring name;
  };
  const Case cases[] = {
      {{}, L""},
      {{"Welcome, Guest Zop!"}, L"Guest Zop"},
      {{"Welcome, Two  Words!", "Lobby"}, L"Two  Words"},
      {{"Welcome, Real One!", "welcome, Lower Case!", "Hello. Welcome, Later!", "Welcome,Tight!"}, L"Real One"},
      {{"Welcome, Back!", "Welcome, Front!"}, L"Front"},
      {{"Welcome, A!b!"}, L"A"},
      {{"Welcome, No Bang"}, L"No Bang"},
      {{"Welcome, !"}, L""},
      {{"Welcome, Zo\xC3\xAB \xE2\x82\xAC!"}, L"Zo\u00EB \u20AC"},
  };
  for (const auto& c : cases) {
    client.Reset();
    for (const auto& caption : c.captions) client.Command({"welcome", caption});
    EXPECT_EQ(ravot::ReadUserScreenName(), c.name) << (c.captions.empty() ? "" : c.captions.back());
  }
}

TEST_F(MemberList, ScanOpensTheClientForReadingOnlyAndAVisitorMayStopIt) {
  client.OpenRoom("Lobby", {"Pal One", "Pal Two", "Pal Three"});
  const ravot::MemberServices services = Noting::Services();
  Names visited;
  ravot::ScanRoomMembers(services, [&](int index, const std::wstring& name) {
    visited.push_back(name);
    return index == 1 ? ravot::ScanStep::Stop : ravot::ScanStep::Next;
  });
  EXPECT_EQ(visited, (Names{L"Pal One", L"Pal Two"}));
  EXPECT_EQ(Noting::accesses, std::vector<DWORD>{PROCESS_VM_READ});
  EXPECT_EQ(Noting::inherits, std::vector<BOOL>{FALSE});
  EXPECT_EQ(Noting::processIds, std::vector<DWORD>{StandinProcessId()});
  EXPECT_TRUE(MessagesAre(Sent(client, "room:Lobby"), {{"room:Lobby/list", LB_GETCOUNT},
                                                       {"room:Lobby/list", LB_GETITEMDATA, 0},
                                                       {"room:Lobby/list", LB_GETITEMDATA, 1}}));
  EXPECT_EQ(ravot::OpenScopedHandles(), 0);

  // A process that cannot be opened: nothing is visited or asked.
  client.ClearRecord();
  ravot::MemberServices refused = Noting::Services();
  Noting::refuse = true;
  OwnListBox list;
  ravot::ListRoomMembersThrough(refused, list.get(), true);
  EXPECT_EQ(Noting::accesses.size(), 1u);
  EXPECT_EQ(Noting::reads, 0);
  EXPECT_TRUE(list.Items().empty());
  EXPECT_TRUE(Sent(client, "room:Lobby").empty());
}

TEST_F(MemberList, ScanEndsAtTheFirstQuestionTheClientDoesNotAnswer) {
  client.OpenRoom("Lobby", {"Pal One", "Pal Two", "Pal Three"});
  constexpr long kBusyMs = ravot::limits::kSendMilliseconds + 600;
  client.Misbehave("room:Lobby/list", "hang-after", {LB_GETCOUNT, kBusyMs});
  OwnListBox list;
  ravot::ListRoomMembers(list.get(), true);
  EXPECT_TRUE(list.Items().empty());
  // The question that timed out may reach the client late (or, under Wine,
  // never); nothing was asked after it.
  auto sent = Sent(client, "room:Lobby");
  std::erase_if(sent, [](const auto& r) { return r.message == LB_GETITEMDATA && r.wParam == 0; });
  EXPECT_TRUE(MessagesAre(sent, {{"room:Lobby/list", LB_GETCOUNT}}));
}

// A count answered far beyond any room (0x7FFFFFFF) is no count: the scan ends
// at the first entry the list answers it lacks, or at the cap if that comes
// first, and no empty names stand for entries the list never had.
TEST_F(MemberList, AHugeCountEndsTheScanAtTheListsLastEntryOrAtTheCap) {
  struct Case {
    int cap;
    Names names;
  };
  const Case cases[] = {{40, {L"Pal One", L"Pal Two"}}, {1, {L"Pal One"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cap);
    client.Reset();
    client.OpenRoom("Lobby", {"Pal One", "Pal Two"});
    client.Misbehave("room:Lobby/list", "huge-count");
    ravot::limits::MostListItemsLimit cap(c.cap);
    int visits = 0;
    ravot::ScanRoomMembers(ravot::SystemMemberServices(), [&](int, const std::wstring&) {
      // Without an end the scan would go on for days: the test stops it.
      return ++visits < c.cap + 10 ? ravot::ScanStep::Next : ravot::ScanStep::Stop;
    });
    EXPECT_EQ(visits, static_cast<int>(c.names.size()));
    OwnListBox list;
    ravot::ListRoomMembers(list.get(), true);
    EXPECT_EQ(list.Items(), c.names);
  }
}

// Members come and go while the scans run: entries vanish under the scan (their
// records freed), indexes run past the end, new ones appear anywhere.
TEST_F(MemberList, MembersComingAndGoingDuringTheScanCrashNothing) {
  client.OpenRoom("Lobby");
  client.Command({"members", "Lobby", "300"});
  client.Command({"churn", "Lobby", "1"});
  const double start = ravot::MonotonicSeconds();
  int scans = 0;
  while (ravot::MonotonicSeconds() - start < 3) {
    for (const auto& name : Scanned()) EXPECT_LE(name.size(), 16u);
    ++scans;
  }
  EXPECT_GT(std::stoi(client.Command({"churn", "Lobby", "0"})), scans);  // the list changed under every scan
  EXPECT_EQ(Scanned().size(), static_cast<size_t>(ravot::CountRoomMembers()));
  EXPECT_EQ(ravot::OpenScopedHandles(), 0);
}

// GetProcessHandleCount answers 0 under Wine; a handle left open shows instead
// in the values of the next new handles (the lowest free slots are reused, and
// a handle left open holds one of them).
TEST_F(MemberList, ThousandScansLeaveNoHandleOpen) {
  client.Command({"welcome"});
  client.OpenRoom("Lobby", {"Pal One", "Guest Zop", "Pal Three"});
  auto nextHandles = [] {
    std::vector<HANDLE> events(16);
    for (auto& event : events) event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    for (HANDLE event : events) CloseHandle(event);
    return events;
  };
  const std::vector<HANDLE> before = nextHandles();
  OwnListBox list;
  for (int i = 0; i < 1000; ++i) {
    switch (i % 4) {
      case 0:
        ravot::ScanRoomMembers(ravot::SystemMemberServices(),
                               [](int, const std::wstring&) { return ravot::ScanStep::Stop; });
        break;
      case 1:
        ravot::MarkRoomMember(L"GUEST ZOP");  // the own name: scanned to the end, nothing marked
        break;
      case 2: ravot::MarkRoomMember(L"Nobody"); break;
      default: ravot::ListRoomMembers(list.get(), false); break;
    }
  }
  EXPECT_EQ(nextHandles(), before);
  EXPECT_EQ(ravot::OpenScopedHandles(), 0);
  EXPECT_TRUE(client.Record("room:Lobby/list", {LB_SETCURSEL, WM_LBUTTONDBLCLK}).empty());
  EXPECT_EQ(list.Items().size(), 250u * 2);
}

TEST_F(MemberList, WithoutClientEverythingReturnsAtOnce) {
  OwnListBox list;
  OwnComboBox combo(CBS_DROPDOWN);
  combo.Add(L"Earlier");
  SetWindowTextW(combo.get(), L"typed");
  testkit::ExpectEachReturnsAtOnceWithoutClient(
      client, {
                  {"CountRoomMembers", [] { EXPECT_EQ(ravot::CountRoomMembers(), 0); }},
                  {"ReadUserScreenName", [] { EXPECT_EQ(ravot::ReadUserScreenName(), L""); }},
                  {"ListRoomMembers",
                   [&] {
                     ravot::ListRoomMembers(list.get(), true);
                     EXPECT_TRUE(list.Items().empty());
                   }},
                  {"ListRoomMembersInComboBox",
                   [&] {
                     ravot::ListRoomMembersInComboBox(combo.get(), true);
                     EXPECT_EQ(combo.Shown(), L"typed");
                   }},
                  {"ScanRoomMembers", [&] { EXPECT_EQ(Scanned(), Names{}); }},
              });
}

}  // namespace
