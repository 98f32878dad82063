// The control channel's window, and the commands about the stand-in as a whole:
//   ping, reset, quit              ("reset" closes every client window and box,
//                                   forgets the record and every behaviour set)
//   child TAG CAPTION              an empty "AOL Child"
//   close TAG                      closes a window
//   hang MS                        the client stops answering for MS (the driver
//                                  then waits until it no longer answers)
//   record [SEQ], clear            what reached the windows since the last reset
//   windows, window TAG            tracked windows and their handles
//   text TAG, settext TAG HEX      a window's text (bytes in hexadecimal)
//   additem TAG HEX                adds an item to a list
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

// The client stops answering for `ms` as soon as it is back in its message loop:
// a posted message makes it sleep, so every message sent to it meanwhile waits
// (or times out). A message sent before it gets there is still answered.
void HangSoon(DWORD ms);

}  // namespace standin
