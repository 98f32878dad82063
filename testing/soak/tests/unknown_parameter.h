/* A header like ravot.h with a parameter that no rule of the soak fills: the
   generator must stop and name it. */
/* ---- Chat rooms and keywords ---- */
/* Posts a line. */
RAVOT_FUNCTION(void, PostChatLine, (const wchar_t* text));
/* Does something with a wobble. */
RAVOT_FUNCTION(void, Frobnicate, (const wchar_t* text, int wobble));
