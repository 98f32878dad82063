// The open chat room's conversation, read for callers that answer what is said
// there. The room is the one LocateChatRoom finds; its first "RICHCNTL" is the
// view of what was said, one line a message, "Speaker:\ttext", as the client
// shows it. Both read through the one reader of the client's texts (capped,
// empty when the client does not answer) and give an empty text when no room
// is open.
#pragma once
#include <string>
#include <string_view>

namespace ravot {

// The whole conversation, as the client shows it.
std::wstring ReadChatRoomText();

// The last line said, exactly as the client shows it ("Pal Two:\tsee you
// there"), so that ExtractTextBeforeColon gives the speaker and
// ExtractTextAfterTab what was said (a colon or a tab in the text stays in the
// text). Lines end at a carriage return or a line feed; line breaks that end
// the conversation are no line of their own. Empty when nothing was said.
std::wstring ReadLastChatLine();
// The same, of a conversation already read.
std::wstring LastChatLineOf(std::wstring_view conversation);

}  // namespace ravot
