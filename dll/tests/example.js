// Answers the last line said in the open chat room with a line of text art,
// and shows the library's version, a text effect and the room's conversation.
const path = require('path');
const ravot = require('./ravot.js').load(path.join(__dirname, 'ravot.dll'));

// A text out, by the rule of ravot.h: size 0 asks for the length, then a
// buffer of that many characters and one for the NUL, two bytes each.
function text(read, ...args) {
  const length = read(...args, null, 0);
  const buffer = Buffer.alloc(2 * (length + 1));
  const written = Math.min(read(...args, buffer, length + 1), length);
  return buffer.toString('utf16le', 0, 2 * written);
}

console.log('ravot.dll ' + text(ravot.ReadLibraryVersion));

// Text effects take any text, emoji included, and give a new one.
console.log(text(ravot.ReverseCharacterOrder, 'a\u{1F600}b'));
const wave = text(ravot.StyleSlashesRound, '\\o/');

// The last line said is "Speaker:<tab>text", as the client shows it.
const last = text(ravot.ReadLastChatLine);
const speaker = text(ravot.ExtractTextBeforeColon, last);
const said = text(ravot.ExtractTextAfterTab, last);
if (speaker !== '') ravot.PostChatLine(`${wave} ${said} too, ${speaker}!`);

console.log(text(ravot.ReadChatRoomText));
