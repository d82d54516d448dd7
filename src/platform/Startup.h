// What the process needs before Qt starts: open standard streams and a UTF-8
// character set.
#pragma once

namespace vcl {

// Opens each of the descriptors 0, 1 and 2 that is closed on /dev/null. A launcher may
// start the program with a stream closed; the next file or connection opened would
// then take its number, and whatever is written to "standard error" would land in it
// (the display connection, for one).
void OpenStandardStreams();

// Window titles and messages are UTF-8. Where the character set is another one
// (LANG=C), LC_CTYPE alone becomes C.UTF-8 before Qt and Xlib read the locale, so that
// the legacy window title property carries Latin-1 as it should; every other
// category keeps its setting.
void UseUtf8CharacterSet();

}  // namespace vcl
