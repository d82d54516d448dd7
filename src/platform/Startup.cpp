#include "platform/Startup.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <langinfo.h>
#include <strings.h>
#include <unistd.h>

namespace vcl {

namespace {

bool CharacterSetIsUtf8() {
    const char* codeset = nl_langinfo(CODESET);
    return codeset && (strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "utf8") == 0);
}

// The locale categories a user may set one by one.
constexpr const char* kCategories[] = {
    "LC_CTYPE", "LC_NUMERIC", "LC_TIME",    "LC_COLLATE",   "LC_MONETARY",    "LC_MESSAGES",
    "LC_PAPER", "LC_NAME",    "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION",
};

}  // namespace

void OpenStandardStreams() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1) continue;
        // open() takes the lowest free number: this one.
        const int opened = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != fd) {
            dup2(opened, fd);
            close(opened);
        }
    }
}

void UseUtf8CharacterSet() {
    if (!std::setlocale(LC_ALL, "") || CharacterSetIsUtf8()) return;
    // LC_ALL outranks LC_CTYPE: hand its value on to LANG, which every category then
    // follows as before, and give LC_CTYPE alone the UTF-8 set.
    if (const char* all = std::getenv("LC_ALL"); all && *all) {
        const std::string value = all;
        for (const char* category : kCategories) unsetenv(category);
        setenv("LANG", value.c_str(), 1);
        unsetenv("LC_ALL");
    }
    const char* ctype = std::getenv("LC_CTYPE");
    const std::string previous = ctype ? ctype : "";
    setenv("LC_CTYPE", "C.UTF-8", 1);
    if (std::setlocale(LC_ALL, "") && CharacterSetIsUtf8()) return;
    // No C.UTF-8 on this system: the user's character set stays.
    if (ctype) {
        setenv("LC_CTYPE", previous.c_str(), 1);
    } else {
        unsetenv("LC_CTYPE");
    }
    std::setlocale(LC_ALL, "");
}

}  // namespace vcl
