#include <windows.h>
#include "ravot.h"

/* Greets the open chat room with a line of text art and the own screen name,
   and gives the number of members in the room (0 when no room is open). */
int GreetRoom(void)
{
    wchar_t art[32];
    wchar_t name[32];
    wchar_t line[100];
    int members;

    members = CountRoomMembers();
    if (members == 0)
        return 0;

    /* A text effect: the input may be a literal, the result goes into a
       buffer of ours, its size given in characters. */
    StyleSlashesRound(L"\\o/", art, 32);

    /* A text out gives its whole length: when that is the buffer's size or
       more, the text was cut to fit (and still ends with a NUL). */
    if (ReadUserScreenName(name, 32) >= 32)
        lstrcpyW(name, L"someone");

    lstrcpyW(line, art);
    lstrcatW(line, L" hello from ");
    lstrcatW(line, name);
    PostChatLine(line);
    return members;
}
