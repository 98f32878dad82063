// The control channel's window, and the commands about the stand-in as a whole:
//   ping, reset, quit              ("reset" closes every client window and box,
//                                   forgets the record and every behaviour set)
//   child TAG CAPTION              an empty "AOL Child"
//   userbox TEXT                   the client's message box, showing soon ("box")
//   close TAG                      closes a window
//   hang MS                        the client answers, then stops answering for MS
//   record [SEQ], clear            what reached the windows since the last reset
//   windows, window TAG            tracked windows and their handles
//   text TAG, settext TAG HEX      a window's text (bytes in hexadecimal)
//   additem TAG HEX                adds an item to a list
//   selection TAG                  a list's selected item (-1: none) and the
//                                  item at the top of its view: "SEL\tTOP"
//   select TAG INDEX TOP           selects and scrolls a list, as the user does
//   visible TAG                    "1" or "0"
//   option screenname NAME         the user who is signed on
//   openlater MS TAG CAPTION [CLASS]  after MS opens an empty "AOL Child" (with a
//                                  child of CLASS in it, when given); "openedat"
//                                  answers when the last one was complete, in
//                                  seconds on the performance counter
#pragma once
#include <windows.h>

namespace standin {

void CreateControlWindow();

// Gives the sender of the message being handled its answer now, then keeps the
// client busy for `ms` inside that message: every message sent to it meanwhile
// waits (or times out), from the first one on. (A client that posts itself a
// hang instead would still answer the questions sent before it gets to that
// post.)
void AnswerThenStayBusy(LRESULT answer, DWORD ms);

}  // namespace standin
