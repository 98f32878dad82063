// The room's conversation read for callers, against the stand-in's rooms: what
// several people said, the last line of it, and no text without a room or
// from a client that does not answer.
#include <gtest/gtest.h>

#include "client/client.h"
#include "testing/fixture.h"
#include "text/transforms.h"

namespace {

class RoomText : public WithStandin {
 protected:
  void Say(const std::string& room, const std::string& speaker, const std::string& bytes) {
    client.Command({"say", room, speaker, standin::Hex(bytes)});
  }
  // The last line is the speaker's, and the library's splitters take the
  // speaker and the text from it.
  void ExpectLastLineSaidBy(const std::wstring& speaker, const std::wstring& text) {
    const std::wstring last = ravot::ReadLastChatLine();
    EXPECT_EQ(last, speaker + L":\t" + text);
    EXPECT_EQ(ravot::ExtractTextBeforeColon(last), speaker);
    EXPECT_EQ(ravot::ExtractTextAfterTab(last), text);
  }
};

TEST_F(RoomText, TheConversationOfSeveralPeopleAndItsLastLineWithItsSpeaker) {
  client.Option("screenname", "Guest Zop");
  client.OpenRoom("Lobby", {"Pal One", "Pal Two", "Guest Zop"});
  Say("Lobby", "Pal One", "hi all, caf\xE9 at six?");
  ravot::PostChatLine(L"count me in");
  Say("Lobby", "Pal Two", "see you there");
  EXPECT_EQ(ravot::ReadChatRoomText(),
            L"Pal One:\thi all, caf\u00E9 at six?\r\nGuest Zop:\tcount me in\r\nPal Two:\tsee you there");
  ExpectLastLineSaidBy(L"Pal Two", L"see you there");
}

// A colon or a tab in what was said stays in the text: the speaker ends at the
// first colon, the text begins after the first tab.
TEST_F(RoomText, AColonOrATabInTheTextStaysInTheText) {
  client.OpenRoom("Lobby");
  Say("Lobby", "Pal One", "first");
  Say("Lobby", "Pal Two", "at 10:30:\tbring \"tea\"\t:)");
  ExpectLastLineSaidBy(L"Pal Two", L"at 10:30:\tbring \"tea\"\t:)");
}

// Line breaks that end the conversation are no line of their own; a carriage
// return or a line feed alone ends a line too.
TEST_F(RoomText, TheLastLineIsTheLastOneSaidWhateverBreaksFollowIt) {
  client.OpenRoom("Lobby");
  const std::pair<const char*, const wchar_t*> views[] = {
      {"Pal One:\thi\r\nPal Two:\tbye\r\n", L"Pal Two:\tbye"},
      {"Pal One:\thi\r\nPal Two:\tbye\r\n\r\n", L"Pal Two:\tbye"},
      {"Pal One:\thi\rPal Two:\tbye", L"Pal Two:\tbye"},
      {"Pal One:\thi\nPal Two:\tbye\n", L"Pal Two:\tbye"},
      {"Pal One:\thi", L"Pal One:\thi"},
      {"Pal One:\t\r\n", L"Pal One:\t"},  // an empty line said is a line
      {"\r\n\r\n", L""},
      {"", L""},
  };
  for (const auto& [view, last] : views) {
    SCOPED_TRACE(testing::PrintToString(std::string(view)));
    client.SetText("room:Lobby/view", view);
    EXPECT_EQ(ravot::ReadChatRoomText(), ravot::FromWindows1252(view));
    EXPECT_EQ(ravot::ReadLastChatLine(), last);
  }
}

// The front-most room is read, as LocateChatRoom finds it; with no room open
// both give an empty text and send nothing.
TEST_F(RoomText, TheFrontMostRoomIsReadAndNoRoomGivesAnEmptyText) {
  EXPECT_EQ(ravot::ReadChatRoomText(), L"");
  EXPECT_EQ(ravot::ReadLastChatLine(), L"");
  client.OpenRoom("Back Room");
  Say("Back Room", "Pal One", "behind");
  client.OpenRoom("Front Room");
  EXPECT_EQ(ravot::ReadChatRoomText(), L"");
  EXPECT_EQ(ravot::ReadLastChatLine(), L"");
  Say("Front Room", "Pal Two", "in front");
  EXPECT_EQ(ravot::ReadLastChatLine(), L"Pal Two:\tin front");
  client.Command({"nearroom", "No Icons"});  // front-most, but no room
  EXPECT_EQ(ravot::ReadLastChatLine(), L"Pal Two:\tin front");
}

TEST_F(RoomText, AHungClientGivesAnEmptyTextWithinTheSendLimit) {
  client.OpenRoom("Lobby");
  Say("Lobby", "Pal One", "hello");
  constexpr long kHangMs = ravot::limits::kSendMilliseconds + 600;
  for (auto read : {ravot::ReadChatRoomText, ravot::ReadLastChatLine}) {
    client.Hang(kHangMs);
    const double start = ravot::MonotonicSeconds();
    EXPECT_EQ(read(), L"");
    EXPECT_LT(ravot::MonotonicSeconds() - start, ravot::limits::kSendMilliseconds / 1000.0 + 0.5);
    EXPECT_EQ(ravot::ReadLastChatLine(), L"Pal One:\thello") << "awake again";
  }
}

}  // namespace
