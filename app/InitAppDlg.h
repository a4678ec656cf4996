#pragma once

#include <QDialog>

// The splash window shown while the main window is built: a frameless dialog
// showing <program folder>/res/splash.png.
class InitAppDlg : public QDialog
{
    Q_OBJECT
public:
    InitAppDlg();
};
