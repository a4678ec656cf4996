#pragma once

#include <QString>

// The user manual the build puts beside the program, a PDF shown by the
// desktop's own viewer: <program folder>/UserGuid/Lumetrix_Help.pdf, or its
// Chinese edition in UserGuid/zh while the program speaks Chinese and that
// edition is there.
class UserGuideDocument
{
public:
    static QString path();
    // Hands the manual to the desktop; false when the file is not there or
    // the desktop reports a failure. The caller tells the user.
    static bool open();
};
