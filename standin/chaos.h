// A client that misbehaves at random, reproducibly: the world of a soak (rooms
// with members, mail, a conversation, profiles) and, call by call, a draw of
// misbehaviour from a seed. The soak (testing/soak) tells the stand-in:
//   chaos start SEED SENDMS  sets up the world; SENDMS is the caller's send
//                            limit, which the misbehaviour that answers late
//                            measures itself against
//   chaos step CALL          keeps the world whole, then draws this call's
//                            misbehaviour from the seed and CALL alone (so a
//                            restarted client draws the same): misbehaviours of
//                            windows (standin/misbehaviour.h) and events at a
//                            moment of the call (a window closes or opens, mail
//                            arrives or goes, members come and go, the client
//                            is busy, builds windows child by child, ends);
//                            answers the world's sizes (see kSizes below)
//   chaos report             what happened since the last report, a line each:
//                            "met KIND N", "deleted ..." (the mailbox's
//                            deletion log, standin/mail.h), "changed TREE" (a
//                            list the client changed itself), and "got M,M,..."
//                            (the messages that reached the client, in
//                            hexadecimal); events of the call not yet due are
//                            dropped, and misbehaviours not met are withdrawn
#pragma once

namespace standin::chaos {

// The people of the world: members of its rooms, senders of its mail. The own
// screen name is the stand-in's, "Guest Zop".
inline constexpr const char* kScreenNames[] = {"Pal One",   "Pal Two",    "Zop Fan",  "Mary Ann",
                                               "sk8 rat",   "Bo",         "Tab  Guy", "Jo Jo",
                                               "Quiet One", "Late Comer", "PAL ONE",  "Very Long Screen Name Indeed"};
inline constexpr const char* kRooms[] = {"Lobby", "Den"};

// A list never holds more than this while the client keeps the world, and a
// call meets at most kMostGrowth mails or members more than the step answered.
inline constexpr int kMostMails = 40;
inline constexpr int kMostMembers = 30;
inline constexpr int kMostGrowth = 3;

// The words of the step's answer: "members N" (the longest member list) and
// "mails N" (the longest mail list), a line each; "broken" when the client has
// lost a window that only a new start brings back (its MDI area, its toolbar).
inline constexpr char kSizeMembers[] = "members";
inline constexpr char kSizeMails[] = "mails";
inline constexpr char kBroken[] = "broken";

}  // namespace standin::chaos
