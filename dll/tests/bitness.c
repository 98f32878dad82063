/* What crosses between a caller and the client, whatever the caller's pointer
   size: the client is a 32-bit program, and a 64-bit program calls it through
   the 64-bit ravot.dll. Built for 64-bit Windows (and for 32-bit, so that both
   give the same), linked with ravot.lib, and run by the tests against the
   stand-in client (bitness_tests.cpp), which shows the room "Lobby" with its
   members, a mailbox and the own screen name. The program prints what it read
   as UTF-8 lines that the test compares with what the stand-in holds:
     pointer N          the caller's pointer size in bytes
     members N          the member count
     member NAME        each entry of the member scan, in the list's order
     mails N            the first tab page's count of mails
     sender NAME        its senders, in order, up to the first empty one
     last LINE          the room's last line, read back after ours was said
   It prints what failed; its exit code is the number of failures. */
#include <stdio.h>
#include <windows.h>
#include "ravot.h"

#define ROOM 512

static int failures = 0;

static void Fail(const char* what)
{
    printf("FAILED: %s\n", what);
    fflush(stdout);
    ++failures;
}

static void PrintLine(const char* label, const wchar_t* text)
{
    char bytes[ROOM * 3];
    int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes, (int)sizeof bytes, NULL, NULL);
    if (length == 0)
        bytes[0] = '\0';
    printf("%s %s\n", label, bytes);
}

/* The member scan follows the item data of each entry through the client's
   32-bit records; its names land in a list box of ours. */
static void MemberScan(void)
{
    HWND list = CreateWindowExW(0, L"LISTBOX", L"", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    wchar_t name[ROOM];
    int count, i;

    if (!list) {
        Fail("no list box of our own");
        return;
    }
    ListRoomMembers(list, TRUE);
    printf("members %d\n", CountRoomMembers());
    count = (int)SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (i = 0; i < count; ++i) {
        if (SendMessageW(list, LB_GETTEXTLEN, (WPARAM)i, 0) >= ROOM)
            Fail("a member's name longer than any");
        else if (SendMessageW(list, LB_GETTEXT, (WPARAM)i, (LPARAM)name) != LB_ERR)
            PrintLine("member", name);
    }
    DestroyWindow(list);
}

/* List items read from the client's mail list: the size-0 answer first, then
   the text, up to the first index that has no sender (past the list's end,
   whatever the count said). */
static void MailList(void)
{
    wchar_t sender[ROOM];
    int count = CountFirstTabMail(), i;
    printf("mails %d\n", count);
    for (i = 0; i < count && i < 1000; ++i) {
        int length = ReadFirstTabSender(i, NULL, 0);
        if (length >= ROOM || ReadFirstTabSender(i, sender, ROOM) != length) {
            Fail("a sender read twice gave two lengths");
            return;
        }
        if (length == 0)
            return;
        PrintLine("sender", sender);
    }
}

static void Limits(void)
{
    if (!SetSendLimit(1500) || ReadSendLimit() != 1500)
        Fail("the send limit set is not the one read");
    if (SetSendLimit(99) || ReadSendLimit() != 1500)
        Fail("a send limit below its bound was taken");
    if (!SetClientWindowLimit(8000) || ReadClientWindowLimit() != 8000)
        Fail("the client-window limit set is not the one read");
    if (SetClientWindowLimit(-1) || ReadClientWindowLimit() != 8000)
        Fail("a negative client-window limit was taken");
}

static void TextEffect(void)
{
    wchar_t out[16];
    const wchar_t* text = L"r\x00F8t \x00B7";
    if (ReverseCharacterOrder(text, NULL, 0) != 5 || ReverseCharacterOrder(text, out, 16) != 5 ||
        lstrcmpW(out, L"\x00B7 t\x00F8r") != 0)
        Fail("ReverseCharacterOrder");
    if (ReverseCharacterOrder(text, out, 3) != 5 || lstrcmpW(out, L"\x00B7 ") != 0)
        Fail("ReverseCharacterOrder into a short buffer");
}

int main(void)
{
    printf("pointer %u\n", (unsigned)sizeof(void*));
    Limits();
    TextEffect();
    /* A line into the room, and the room read back. */
    {
        wchar_t last[ROOM];
        PostChatLine(L"from a caller of any size \x00B7 \x00F8");
        if (ReadLastChatLine(last, ROOM) < ROOM)
            PrintLine("last", last);
    }
    MemberScan();
    MailList();
    /* A wait for a window of the client: the Send Instant Message window
       that the keyword opens, then its end. */
    SendInstantMessage(L"Pal One", L"across the sizes");
    fflush(stdout);
    return failures;
}
